// A run of text between two line feeds, shaped and ready to be broken into lines. Lengths are ems.
#pragma once

#include <span>

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

namespace qm {

class Paragraph {
public:
    struct Glyph {
        FontFace* face = nullptr;
        unsigned index = 0;
        /// The first of the characters that it stands for.
        size_t character = 0;
        Vec2 offset;
        float advance = 0;
    };

    /// The characters from `first` up to `end` show; the blanks from there up to `next` hang over the edge.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        size_t next = 0;
        float width = 0;
        bool splitsWord = false;
    };

    /// `text` outlives this.
    Paragraph(std::span<const Character> text, FontFamily family, bool bold);

    /// At least one line, and at least one character on each if there are any.
    std::vector<Line> Break(float width) const;
    /// From left to right.
    std::vector<Glyph> GlyphsOf(const Line& line) const;

    std::span<const Character> Text() const { return text; }
    bool IsRightToLeft() const { return rightToLeft; }
    bool IsRightToLeft(size_t character) const { return levels[character] % 2 == 1; }

private:
    void FindBreaks();
    void FindDirections();
    std::vector<Glyph> Shape(size_t first, size_t end) const;
    Line NextLine(size_t first, float width) const;
    Line LineOf(size_t first, size_t next) const;

    std::span<const Character> text;
    bool rightToLeft = false;
    /// The paragraph on one line.
    std::vector<Glyph> glyphs;
    // One for each character.
    std::vector<uint32_t> codes;
    std::vector<FontFace*> faces;
    std::vector<signed char> levels;
    std::vector<float> advances;
    std::vector<char> breaks;
};

}  // namespace qm
