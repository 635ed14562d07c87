/*
 * Lays out text and turns the layouts into textured quads. Lay() gives a layout with its glyphs,
 * carets and size; caret offsets count bytes of the text, and y grows upwards, so the first line
 * has the largest y. Layouts are cached and shared, and GlyphQuads places their glyphs in a shared
 * texture that is replaced when it is full. Many expectations compare two layouts with each other,
 * so they do not depend on the measures of a font.
 */
#include <algorithm>
#include <set>

#include "engine/render/Texture.h"
#include "engine/text/GlyphQuads.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

constexpr Vec2 kUnbounded{kInfinity};

// Returns a copy and lets go of the shared layout, so the cache alone decides how long that one
// lives.
TextLayout Lay(std::string_view text, const TextStyle& style = {}, Vec2 box = kUnbounded) {
    return *LayOutText(text, style, box);
}

/// The caret before the first place where `piece` stands in `text`.
Vec2 Before(const TextLayout& layout, std::string_view text, std::string_view piece) {
    return layout.CaretAt(text.find(piece)).position;
}

std::vector<unsigned> GlyphIndices(const TextLayout& layout) {
    std::vector<unsigned> indices;
    for (const PlacedGlyph& glyph : layout.glyphs) indices.push_back(glyph.index);
    return indices;
}

TEST(Text, TagsNestAndAnythingElseIsShown) {
    const TextLayout layout = Lay("a<color=#ff0000>a<color=Black><b>a</b></color>a</color>a");
    std::vector<std::optional<Color>> colors;
    for (const PlacedGlyph& glyph : layout.glyphs) colors.push_back(glyph.color);
    const Color red{1, 0, 0};
    // A closing tag brings back the colour around it, and glyphs outside of the tags have none of
    // their own.
    ASSERT_THAT(colors, ElementsAre(std::nullopt, red, kBlack, red, std::nullopt));
    EXPECT_EQ(layout.glyphs[2].face, Lay("a", {.bold = true}).glyphs[0].face);
    EXPECT_NE(layout.glyphs[2].face, layout.glyphs[3].face);

    for (const std::string_view text : {"a<3", "<u>a", "</b>", "</color>", "<color=nope>", "<color=#fff"}) {
        // A tag that is understood takes up no caret. One caret for each character and one for the
        // end therefore mean that the text is shown as it stands.
        EXPECT_EQ(Lay(text).carets.size(), text.size() + 1) << text;
    }
    EXPECT_EQ(Lay("<b>", {.rich = false}).glyphs.size(), 3);
    EXPECT_EQ(Lay("1<Color=#25FF00>+2</Color>").glyphs[1].color, Color::FromBytes(0x25, 0xff, 0x00))
        << "tag names in any case";
    EXPECT_EQ(Lay("<B>a</B>").glyphs.size(), 1);
}

TEST(Text, AlignsInItsBox) {
    const Vec2 box(400, 200);
    const Vec2 spare = box - Lay("Go").size;
    const std::pair<TextAlign, Vec2> cases[] = {
        {TextAlign::TopLeft, {0, 1}}, {TextAlign::Center, {0.5f, 0.5f}}, {TextAlign::BottomRight, {1, 0}}};
    for (const auto& [align, share] : cases) {
        // `share` is the part of the spare room left of and below the text; the top is y = 1.
        EXPECT_LT(distance(Lay("Go", {.align = align}, box).carets[0].position, spare * share), 0.01f);
    }
}

TEST(Text, BreaksLinesWhereTheScriptAllows) {
    const std::string text = "one two three";
    const TextLayout wrapped = Lay(text, {}, {Lay("one two").size.x, 500});
    EXPECT_EQ(wrapped.lineCount, 2);
    // The box is exactly as wide as "one two", so the space after it must not count towards the
    // width.
    EXPECT_EQ(Before(wrapped, text, "three").x, 0);
    EXPECT_EQ(Lay(text, {.wrap = false}, {50, 500}).lineCount, 1);
    // "\r\n" is one line break, and the "\n" after it makes an empty second line.
    EXPECT_EQ(Lay("a\r\n\nb").lineCount, 3);
    // With no width at all a line still takes one character, so the layout comes to an end.
    EXPECT_EQ(Lay("word", {}, {0, 0}).lineCount, 4);
    // The spacing stretches the distance between lines and not the first line: 1 + 2 = 3 heights.
    EXPECT_FLOAT_EQ(Lay("a\nb", {.lineSpacing = 2}).size.y, 3 * Lay("a").size.y);

    // Four characters fit, but the fifth may not begin a line.
    for (const auto& [cjk, second] : {std::pair("战斗开始。", "始"), {"敵のタワー", "ワ"}, {"일일 보상을", "보"}}) {
        // At size 10 four wide characters take 40 of the 41 units. The character before the
        // forbidden one moves down with it; the Korean text breaks at its space instead.
        EXPECT_EQ(Before(Lay(cjk, {.size = 10}, {41, 100}), cjk, second).x, 0) << cjk;
    }
}

TEST(Text, ShrinksNoMoreThanItMust) {
    const TextStyle style{.size = 60, .shrink = true, .minSize = 14};
    const Vec2 box(220, 90);
    const TextLayout layout = Lay("Collect your daily reward", style, box);
    EXPECT_TRUE(layout.fits);
    // One size larger must fail without shrinking, so the size found is within 1 of the largest
    // that fits.
    EXPECT_FALSE(Lay("Collect your daily reward", {.size = layout.fontSize + 1}, box).fits);
    EXPECT_EQ(Lay("Go", style, box).fontSize, 60);
    // The height would allow a split word at size 60, so only the wish to keep it whole makes the
    // text smaller.
    EXPECT_EQ(Lay("Tournament", style, {220, 900}).lineCount, 1) << "rather than split the word";

    const TextLayout cramped = Lay("Collect your daily reward", style, {30, 10});
    // Shrinking stops at `minSize`, and `fits` then tells the caller that the text runs over.
    EXPECT_EQ(cramped.fontSize, 14);
    EXPECT_FALSE(cramped.fits);
}

TEST(Text, FallsBackForEveryScript) {
    for (const char* text :
         {"Größe ação ¿qué?", "Оружие", "武器商店", "ゾンビを倒せ", "전투 시작", "ضرر 50%", "★ ∞ ×2"}) {
        EXPECT_TRUE(Fonts::CanShow(text)) << text;
        // Glyph 0 is what a font shows for a character it lacks.
        EXPECT_THAT(GlyphIndices(Lay(text)), ::testing::Each(::testing::Ne(0u))) << text;
    }
    EXPECT_FALSE(Fonts::CanShow("a\U0010FFFD"));
    EXPECT_NE(Lay("a").glyphs[0].face, Lay("a", {.family = FontFamily::Plain}).glyphs[0].face);

    Fonts::SetCjkLanguage(CjkLanguage::Japanese);
    const auto japanese = GlyphIndices(Lay("直"));
    Fonts::SetCjkLanguage(CjkLanguage::Chinese);
    // The same text and style must give another glyph after the language changes, so a layout
    // cached for Japanese may not be handed out here.
    EXPECT_NE(GlyphIndices(Lay("直")), japanese);

    const TempFolder empty;
    EXPECT_THAT(ErrorOf([&] { Fonts::CheckInstalled(empty.Path()); }), HasSubstr("install the package fonts-play"));
}

TEST(Text, ArabicJoinsAndRunsFromTheRight) {
    // Two letters side by side take their joined shapes, and neither looks like the letter
    // standing alone.
    EXPECT_THAT(GlyphIndices(Lay("عع")), ::testing::Each(::testing::Ne(Lay("ع").glyphs[0].index)));
    // A colour tag between two letters must not break their joining.
    EXPECT_EQ(GlyphIndices(Lay("ع<color=#f00>ع</color>")), GlyphIndices(Lay("عع")));

    const std::string text = "سلاح 125 جديد Wasp هنا";
    const TextLayout line = Lay(text);
    EXPECT_NEAR(line.carets[0].position.x, line.size.x, 0.1f);
    // The text starts at the right edge, but the digits inside it still run from left to right,
    // and the word after them follows on their left.
    EXPECT_LT(Before(line, text, "1").x, Before(line, text, "5").x);
    EXPECT_LT(Before(line, text, "جديد").x, Before(line, text, "1").x);

    const TextLayout wrapped = Lay(text, {}, {Lay("سلاح 125 جديد").size.x + 1, 500});
    ASSERT_EQ(wrapped.lineCount, 2);
    // Lines are broken in reading order and only then arranged from the right, so the words read
    // first stand on the upper line.
    EXPECT_GT(Before(wrapped, text, "سلاح").y, Before(wrapped, text, "W").y);
    EXPECT_LT(Before(wrapped, text, "هنا").x, Before(wrapped, text, "W").x)
        << "the second line too runs from the right";
}

TEST(Text, CaretsStandBetweenCharacters) {
    const TextLayout layout = Lay("aя武 \nb");
    std::vector<size_t> offsets;
    for (const Caret& caret : layout.carets) {
        offsets.push_back(caret.offset);
        // A point slightly off a caret must lead back to the same one, also at the line break,
        // where offsets 7 and 8 lie on different lines.
        EXPECT_EQ(layout.CaretNear(caret.position + Vec2(1, 10)).offset, caret.offset);
    }
    // The characters take 1, 2, 3, 1, 1 and 1 bytes, and a caret stands only at their borders.
    EXPECT_THAT(offsets, ElementsAre(0, 1, 3, 6, 7, 8, 9));
    // An offset past the end gives the last caret; an empty text has one at 0.
    EXPECT_EQ(Lay("").CaretAt(5).offset, 0);
}

TEST(Text, InvalidUtf8IsHarmless) {
    for (const char* text : {"\x80", "\xE6\xAD", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"}) {
        EXPECT_FALSE(Fonts::CanShow(text));
        // The broken bytes may not swallow the x behind them, even where they announce a longer
        // character.
        EXPECT_EQ(Lay(text + std::string("x")).glyphs.back().index, Lay("x").glyphs[0].index);
    }
}

TEST(Text, ALayoutInUseStaysCached) {
    const auto held = LayOutText("held", {}, kUnbounded);
    // Only a weak pointer is kept, so nothing but the cache can keep this layout alive.
    const std::weak_ptr dropped = LayOutText("dropped", {}, kUnbounded);
    // So many other layouts push an unused one out, while the one still held must be found again
    // as the same object.
    for (int i = 0; i < 1100; ++i) Lay(std::to_string(i));
    EXPECT_EQ(LayOutText("held", {}, kUnbounded), held);
    EXPECT_TRUE(dropped.expired());
}

TEST(GlyphQuads, MapPixelForPixelOntoTheirGlyphs) {
    const float scale = 2.f / 3;
    // The odd box and the scale of 2/3 would put centred glyphs between pixels, so the quads have
    // to be moved onto whole ones.
    const GlyphQuads built = GlyphQuads::From(Lay("T T", {.size = 40, .align = TextAlign::Center}, {301, 77}), scale);
    // The space takes up room but gets no quad.
    ASSERT_EQ(built.quads.size(), 2);
    const Bitmap& page = built.texture->Pixels();
    for (const GlyphQuad& quad : built.quads) {
        EXPECT_LT(distance(quad.area.min * scale, glm::round(quad.area.min * scale)), 0.01f);
        // One pixel on the screen for one in the texture keeps glyphs sharp. The size in uv may be
        // negative, as the rows of the texture run downwards.
        EXPECT_LT(distance(quad.area.Size() * scale, glm::abs(quad.uv.Size()) * Vec2(page.size)), 0.01f);
        const auto alphaAt = [&](Vec2 share) {
            const IVec2 pixel = (quad.uv.min + quad.uv.Size() * share) * Vec2(page.size);
            return page.At(pixel.x, pixel.y).a;
        };
        // A point high on the left hits the bar of the T, and one low on the left misses its stem,
        // so a flipped glyph would fail.
        EXPECT_GT(alphaAt({0.25f, 0.9f}), 200);
        EXPECT_EQ(alphaAt({0.25f, 0.1f}), 0);
    }
}

TEST(GlyphQuads, ATweenedScaleSoonStopsAddingGlyphs) {
    const TextLayout layout = Lay("VICTORY", {.size = 80});
    std::set<std::pair<float, float>> places;
    for (int step = 0; step < 2000; ++step) {
        const Vec2 uv = GlyphQuads::From(layout, static_cast<float>(step + 10) / 200).quads.at(0).uv.min;
        places.emplace(uv.x, uv.y);
    }
    // The 2000 scales from 0.05 to about 10 must share fewer than 80 places for the first letter,
    // or an animated scale would fill the texture.
    EXPECT_LT(places.size(), 80);
}

TEST(GlyphQuads, AFullTextureIsReplacedAndNothingIsLost) {
    const GlyphQuads early = GlyphQuads::From(Lay("early"), 1);
    EXPECT_FALSE(early.IsStale());
    std::string many;
    // Ends in bytes 0x80 to 0xBB, which are valid last bytes in UTF-8, so this makes 60 different
    // characters.
    for (int i = 0; i < 60; ++i) many += {'\xE6', '\xAD', static_cast<char>(0x80 + i)};
    const GlyphQuads huge = GlyphQuads::From(Lay(many, {.size = 256}), 1);
    EXPECT_EQ(huge.quads.size(), 60);
    EXPECT_FALSE(huge.IsStale());
    // Quads made before the replacement point into the old texture; IsStale() tells their owner to
    // build them again. The huge text must come out whole and on the new one.
    EXPECT_TRUE(early.IsStale());
}

}  // namespace
}  // namespace qm::test
