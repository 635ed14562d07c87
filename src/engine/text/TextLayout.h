// Sets a UTF-8 text in a box: tags, fallback between faces, shaping, direction, line breaks and shrinking.
// A layout is in canvas units and needs no video. GlyphQuads.h turns one into something to draw.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/text/Fonts.h"

namespace qm {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    FontFamily family = FontFamily::Display;
    /// The height of an em.
    float size = 32;
    bool bold = false;
    TextAlign align = TextAlign::TopLeft;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    bool wrap = true;
    /// Lowers the size, down to `minSize`, until the text fits the box.
    bool shrink = false;
    float minSize = 12;
    /// Whether `<b>` and `<color=...>` are tags. Anything that is no well-formed tag is shown as it stands.
    bool rich = true;

    auto operator<=>(const TextStyle&) const = default;
};

struct PlacedGlyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    /// Its origin, on the baseline.
    Vec2 position;
    /// What a tag gave it.
    std::optional<Color> color;
};

/// A place between two characters.
struct Caret {
    /// In bytes, into the text as it was given.
    size_t offset = 0;
    /// The foot of the caret, which is `TextLayout::lineHeight` tall.
    Vec2 position;
};

/// Positions count from the box's bottom left corner, y up. What does not fit reaches beyond the box.
struct TextLayout {
    /// The first caret at or after a byte.
    const Caret& CaretAt(size_t offset) const;
    const Caret& CaretNear(Vec2 point) const;

    /// Line by line, each from left to right.
    std::vector<PlacedGlyph> glyphs;
    /// In the order of the text, the last at its end. Never empty.
    std::vector<Caret> carets;
    /// The widest line, and all lines together.
    Vec2 size;
    /// After shrinking.
    float fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
    /// Whether `size` is within the box.
    bool fits = true;
};

/// Recent layouts are remembered: asking again gives the same object. A side of the box may be `kInfinity`, to measure.
std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace qm
