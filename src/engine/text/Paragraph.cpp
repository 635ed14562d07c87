/*
 * Shapes a run of characters once at a fixed size, then answers for any width where its lines
 * break and which glyphs they hold. The constructor picks the faces and finds the direction before
 * it shapes, since Shape reads both. Break only adds up stored advances, so trying many widths is
 * cheap. GlyphsOf shapes again when a line is just a part of the run.
 */
#include "engine/text/Paragraph.h"

#include <algorithm>
#include <numeric>

#include <fribidi.h>
#include <linebreak.h>
#include <raqm.h>

#include "engine/text/FontFace.h"

namespace qm {
namespace {

/// Shaping happens once, unhinted and large, and serves every size.
constexpr int kShapingSize = 256;
// Shaped lengths are in 64ths of a pixel: an advance of 8192 is 8192 / 16384, or half an em.
constexpr float kEmsPerUnit = 1.f / (kShapingSize * 64);

bool IsBlank(uint32_t code) { return code == ' ' || code == 0x3000 || IsInvisible(code); }

/// A mark or a joiner only does its work in the face of the letter before it.
bool StaysInFace(uint32_t code, const FontFace& face) {
    return IsInvisible(code) || (fribidi_get_bidi_type(code) == FRIBIDI_TYPE_NSM && face.Has(code));
}

/// Breaks that Unicode allows but that read badly in a short label: inside a Korean word, and before a small kana.
bool StayTogether(char32_t first, char32_t second) {
    constexpr std::u32string_view kNeverFirst = U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    const auto isHangul = [](char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; };
    return (isHangul(first) && isHangul(second)) || kNeverFirst.find(second) != std::u32string_view::npos;
}

}  // namespace

Paragraph::Paragraph(std::span<const Character> text, FontFamily family, bool bold)
    : text(text), levels(text.size()), advances(text.size()), breaks(text.size()) {
    if (text.empty()) return;
    for (const Character& character : text) {
        // A tab is shaped and measured as a space, while `text` keeps the tab.
        const uint32_t code = character.code == '\t' ? U' ' : character.code;
        const bool stays = !faces.empty() && StaysInFace(code, *faces.back());
        faces.push_back(stays ? faces.back() : &Fonts::FaceFor(code, family, bold || character.bold));
        codes.push_back(code);
    }
    FindBreaks();
    FindDirections();
    glyphs = Shape(0, codes.size());
    // A ligature's whole advance goes to its first character and the others keep 0, which NextLine
    // relies on.
    for (const Glyph& glyph : glyphs) advances[glyph.character] += glyph.advance;
}

void Paragraph::FindBreaks() {
    [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    // An entry of `breaks` is about the gap after its character, so the first of a pair closes it.
    // This has to follow the library call, which fills the whole array.
    for (size_t i = 1; i < codes.size(); ++i) {
        if (StayTogether(codes[i - 1], codes[i])) breaks[i - 1] = LINEBREAK_NOBREAK;
    }
}

void Paragraph::FindDirections() {
    const auto count = static_cast<FriBidiStrIndex>(codes.size());
    std::vector<FriBidiCharType> types(codes.size());
    fribidi_get_bidi_types(codes.data(), count, types.data());
    // Starts neutral, so that the first strong letter decides.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), nullptr, count, &direction, levels.data()) > 0) {
        rightToLeft = FRIBIDI_IS_RTL(direction);
    }
}

std::vector<Paragraph::Glyph> Paragraph::Shape(size_t first, size_t end) const {
    // A line of nothing but blanks arrives here empty.
    if (first == end) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
    raqm_set_text(shaper.get(), &codes[first], end - first);
    // The paragraph's direction, or a line that happens to begin with a Latin word would be turned round.
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // Positions count from the start of the slice, as do the clusters read back below.
    for (size_t i = first; i < end; ++i) {
        raqm_set_freetype_face_range(shaper.get(), faces[i]->SizedTo(kShapingSize), i - first, 1);
    }
    size_t count = 0;
    // On failure the count stays 0, and the result is empty.
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

    std::vector<Glyph> result;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        const size_t character = first + glyph.cluster;
        // Dropped here, it takes no width even if its face gives it an advance.
        if (IsInvisible(codes[character])) continue;
        result.push_back({faces[character], glyph.index, character, Vec2(glyph.x_offset, glyph.y_offset) * kEmsPerUnit,
                          static_cast<float>(glyph.x_advance) * kEmsPerUnit});
    }
    return result;
}

std::vector<Paragraph::Glyph> Paragraph::GlyphsOf(const Line& line) const {
    // A part is shaped anew, because letters at a cut may join differently and the visual order is
    // settled line by line.
    return line.end - line.first == codes.size() ? glyphs : Shape(line.first, line.end);
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
    std::vector<Line> lines{NextLine(0, width)};
    while (lines.back().next < codes.size()) lines.push_back(NextLine(lines.back().next, width));
    return lines;
}

// With five advances of 0.5 for "ab cd" and a width of 2, the sum passes the edge at "d". The last
// break lies after the blank, so `next` is 3, and LineOf trims `end` to 2.
Paragraph::Line Paragraph::NextLine(size_t first, float width) const {
    size_t lastBreak = first;
    float used = 0;
    for (size_t i = first; i < codes.size(); ++i) {
        used += advances[i];
        // Blanks may pass the edge, and a character without an advance stays with the one before
        // it. Without `i > first`, a character wider than the line would keep Break from ever
        // moving on.
        if (used > width && i > first && advances[i] > 0 && !IsBlank(codes[i])) {
            Line line = LineOf(first, lastBreak > first ? lastBreak : i);
            line.splitsWord = lastBreak == first;
            return line;
        }
        // A mandatory break is only a chance here, like an allowed one.
        if (breaks[i] <= LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    return LineOf(first, codes.size());
}

Paragraph::Line Paragraph::LineOf(size_t first, size_t next) const {
    size_t end = next;
    // Blanks at the very end were typed there, and the caret follows them.
    while (next < codes.size() && end > first && IsBlank(codes[end - 1])) --end;
    // Hanging blanks are left out, so they do not shift an aligned line.
    const auto shown = std::span(advances).subspan(first, end - first);
    return {first, end, next, std::accumulate(shown.begin(), shown.end(), 0.f)};
}

}  // namespace qm
