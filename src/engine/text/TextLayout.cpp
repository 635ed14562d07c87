/*
 * Turns a text, a style and a box into placed glyphs and carets, and remembers the results.
 * LayOutText asks its cache first and builds a Typesetter on a miss. That one reads the tags and
 * splits the text into paragraphs, then Set chooses the font size, measures the block and places
 * line after line. Paragraphs measure in ems, so one shaping serves every size that is tried.
 * Measuring has to come before placing, because NextFoot aligns each line within the whole block.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/text/Paragraph.h"

namespace qm {
namespace {

// In ems, and the same in every face, so that a label does not jump when its language changes.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineAboveFoot = 0.27f;  // centres capitals in the line
constexpr float kArabicLinePitch = 1.5f;     // its letters reach further up and down

constexpr float kSlack = 0.01f;  // lets a box of the measured size hold the text, whatever the rounding

/// Where the characters of a line begin and end, counting from the line's left.
struct Extent {
    // Starts inverted: `left` beyond `right` marks a character that no glyph was credited to.
    float left = kInfinity;
    float right = -kInfinity;
};

class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
        : style(style), box(box), characters(ReadMarkup(text, style.rich)) {
        const std::span all(characters);
        size_t first = 0;
        // Runs one step past the end to close the last paragraph. An empty text therefore gives
        // one empty paragraph, and a text that ends in a line feed gets an empty one after it.
        for (size_t i = 0; i <= all.size(); ++i) {
            if (i < all.size() && all[i].code != '\n') continue;
            paragraphs.emplace_back(all.subspan(first, i - first), style.family, style.bold);
            paragraphEnds.push_back(i < all.size() ? all[i].offset : text.size());
            first = i + 1;
        }
        // Matches U+0600 to U+06FF. A single such letter widens the pitch of all lines.
        const bool hasArabic = std::ranges::any_of(all, [](const Character& c) { return c.code >> 8 == 0x06; });
        pitch = (hasArabic ? kArabicLinePitch : kLineHeight) * style.lineSpacing;
    }

    // Good for one call, as it moves the layout out.
    TextLayout Set() {
        const float fontSize = std::max(style.shrink ? LargestFittingSize() : style.size, 0.f);
        const Block block = Measure(fontSize);
        // NextFoot reads these three and counts in `lineCount`, so they are set before any line is
        // placed.
        layout = {.size = block.size, .fontSize = fontSize, .lineHeight = kLineHeight * fontSize};
        layout.fits = Holds(block.size);
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            // Each line overwrites it, so the caret at the paragraph's end stands after the last
            // line.
            Vec2 end;
            for (const Paragraph::Line& line : paragraphs[i].Break(WidthInEms(fontSize))) {
                end = SetLine(paragraphs[i], line);
            }
            layout.carets.push_back({paragraphEnds[i], end});
        }
        return std::move(layout);
    }

private:
    struct Block {
        Vec2 size;
        bool splitsWord = false;
    };

    float WidthInEms(float fontSize) const {
        // A box 320 wide at size 32 allows about 10 ems. Size 0 counts as unlimited, which avoids
        // dividing by it.
        return style.wrap && fontSize > 0 ? (box.x + kSlack) / fontSize : kInfinity;
    }
    bool Holds(Vec2 size) const { return size.x <= box.x + kSlack && size.y <= box.y + kSlack; }

    Block Measure(float fontSize) const {
        // The first line is kLineHeight tall and each further one adds the pitch: three lines at a
        // pitch of 1.5 come to 1.2 - 1.5 + 3 * 1.5 = 4.2 ems.
        Block block{{0, kLineHeight - pitch}};
        for (const Paragraph& paragraph : paragraphs) {
            for (const Paragraph::Line& line : paragraph.Break(WidthInEms(fontSize))) {
                block.size = {std::max(block.size.x, line.width), block.size.y + pitch};
                block.splitsWord |= line.splitsWord;
            }
        }
        block.size *= fontSize;
        return block;
    }

    /// A smaller text reads better than a split word.
    bool FitsAt(float fontSize) const {
        const Block block = Measure(fontSize);
        return Holds(block.size) && !block.splitsWord;
    }

    // Halves the gap between a size taken to fit and one too large: between 12 and 32 it tries 22,
    // then 17 or 27. The lower end itself is not tried, so the text may still overflow at the
    // result; Set records that in `fits`.
    float LargestFittingSize() const {
        if (style.minSize >= style.size || FitsAt(style.size)) return style.size;
        int fitting = std::max(FloorToInt(style.minSize), 0);
        for (int tooLarge = CeilToInt(style.size); tooLarge - fitting > 1;) {
            const int middle = fitting + (tooLarge - fitting) / 2;
            (FitsAt(static_cast<float>(middle)) ? fitting : tooLarge) = middle;
        }
        // The search began at a rounded-down size: a `minSize` of 12.5 starts it at 12, and 12.5
        // must come back if nothing larger fits.
        return std::max(static_cast<float>(fitting), style.minSize);
    }

    /// The bottom left corner of the next line.
    Vec2 NextFoot(float width) {
        // The alignments are numbered in rows of three from the top left. Right is 5, which gives
        // row 1 and column 2: half of the spare height goes above the block, and all of the spare
        // width to the left of the line.
        const auto anchor = std::div(static_cast<int>(style.align), 3);
        // An unlimited side takes the block's own length, so the margins stay finite.
        const Vec2 room(std::isinf(box.x) ? layout.size.x : box.x, std::isinf(box.y) ? layout.size.y : box.y);
        const Vec2 margin = (room - Vec2(width, layout.size.y)) * Vec2(anchor.rem, anchor.quot) / 2.f;
        // Also counts the line, so each call lands one pitch lower.
        const float drop = pitch * layout.fontSize * static_cast<float>(layout.lineCount++);
        return {margin.x, room.y - margin.y - layout.lineHeight - drop};
    }

    /// Gives the place of the caret after the line.
    Vec2 SetLine(const Paragraph& paragraph, const Paragraph::Line& line) {
        const Vec2 foot = NextFoot(line.width * layout.fontSize);
        // Covers the hanging blanks too, which have no glyphs here but still need carets.
        std::vector<Extent> extents(line.next - line.first);
        float pen = 0;
        for (const Paragraph::Glyph& glyph : paragraph.GlyphsOf(line)) {
            const Vec2 position = foot + (Vec2(pen, kBaselineAboveFoot) + glyph.offset) * layout.fontSize;
            layout.glyphs.push_back({glyph.face, glyph.index, position, paragraph.Text()[glyph.character].color});
            Extent& extent = extents[glyph.character - line.first];
            // Several glyphs can share a character, so its extent grows to hold them all.
            extent = {std::min(extent.left, pen), std::max(extent.right, pen + glyph.advance)};
            pen += glyph.advance;
        }

        // A character without a glyph of its own, as in a ligature, has its caret where the last one ended.
        float after = paragraph.IsRightToLeft() ? pen : 0;
        for (size_t i = line.first; i < line.next; ++i) {
            auto [before, end] = extents[i - line.first];
            if (before > end) before = end = after;
            // From here on `before` is the side where reading starts, which is the right one in
            // right-to-left text.
            if (paragraph.IsRightToLeft(i)) std::swap(before, end);
            layout.carets.push_back({paragraph.Text()[i].offset, foot + Vec2(before * layout.fontSize, 0)});
            after = end;
        }
        return foot + Vec2(after * layout.fontSize, 0);
    }

    const TextStyle& style;
    const Vec2 box;
    // Has to stay in place while `paragraphs` is in use, since those keep spans into it.
    const std::vector<Character> characters;
    std::vector<Paragraph> paragraphs;
    std::vector<size_t> paragraphEnds;
    float pitch = 0;
    TextLayout layout;
};

/// NaN cannot be a key of the cache.
float Ordered(float value) { return std::isnan(value) ? 0 : value; }

}  // namespace

const Caret& TextLayout::CaretAt(size_t offset) const {
    // Relies on offsets in rising order, which Set ensures by adding carets in the order of the
    // text, with each paragraph's end after its lines.
    const auto caret = std::ranges::lower_bound(carets, offset, {}, &Caret::offset);
    return caret != carets.end() ? *caret : carets.back();
}

const Caret& TextLayout::CaretNear(Vec2 point) const {
    // Pairs compare their first part first: the nearest line wins, and the horizontal distance
    // only decides within it.
    return *std::ranges::min_element(carets, {}, [&](const Caret& caret) {
        return std::pair(std::abs(caret.position.y + lineHeight / 2 - point.y), std::abs(caret.position.x - point.x));
    });
}

std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    using Key = std::tuple<std::string, TextStyle, float, float, CjkLanguage>;
    constexpr size_t kMostUnused = 512;
    static std::map<Key, std::shared_ptr<const TextLayout>, std::less<>> cache;
    static size_t sweepAt = kMostUnused;

    TextStyle sound = style;
    for (float* number : {&sound.size, &sound.minSize, &sound.lineSpacing, &box.x, &box.y}) *number = Ordered(*number);
    // Holds a view of the text, which the transparent std::less compares with the stored strings,
    // so a hit copies no text.
    const std::tuple key(text, sound, box.x, box.y, Fonts::GetCjkLanguage());
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;

    // Drops the layouts that only the cache still holds. The mark then moves on: with 300 still in
    // use, the next sweep comes at 812 entries. If it stayed put, a cache full of layouts in use
    // would be swept at every miss.
    if (cache.size() >= sweepAt) {
        std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
        sweepAt = cache.size() + kMostUnused;
    }
    return cache[Key(key)] = std::make_shared<const TextLayout>(Typesetter(text, sound, box).Set());
}

}  // namespace qm
