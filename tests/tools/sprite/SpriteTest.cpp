// Sources go through the bakers and come back as the game would load them.
#include "bake/common/Bakery.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Bakes from art straight into files, the folder from which the tests then load through Resources.
// Sources stay in art between the bakes of a test, so later calls add to them or replace one of
// the same name.
class Sprites : public WorldTest {
protected:
    /// Gives the errors.
    std::string Bake(std::string_view file, std::string_view source) {
        art.Write(file, source);
        return Join(bake::Bake({art.Path(), files.Path()}).errors, "\n");
    }

    static Pixel At(const Sprite& sprite, Vec2 point) {
        // Takes a point in fractions of the sprite, with y pointing up, and finds the texture
        // pixel that contains it. Points a little outside 0 to 1 land in the border around the
        // sprite's place in the atlas.
        const IVec2 pixel = glm::floor(sprite.UvAt(point) * Vec2(sprite.texture->Size()));
        return sprite.texture->Pixels().At(pixel.x, pixel.y);
    }
    static Pixel At(std::string_view path, Vec2 point) { return At(*Resources::Require<Sprite>(path), point); }

    TempFolder art;
};

TEST_F(Sprites, AnAtlasKeepsNamesSizesBordersAndWhichWayIsUp) {
    ASSERT_EQ(Bake("Ui.atlas.yaml", R"(
defaults: {size: [20, 10], density: 2}
sprites:
  Top: {border: [1, 2, 3, 4], svg: <rect width="20" height="5" fill="red"/>}
  7: <rect width="20" height="10" fill="blue"/>
)"),
              "");
    const Asset<SpriteAtlas> atlas = Resources::Require<SpriteAtlas>("Ui");
    const Asset<Sprite> top = atlas->Find("Top");
    EXPECT_EQ(top, Resources::Require<Sprite>("Ui#Top"));
    // The size stays in the source's units, whatever the density.
    EXPECT_EQ(top->size, Vec2(20, 10));
    EXPECT_EQ(top->border, (SpriteBorder{1, 2, 3, 4}));
    // The red rectangle fills the upper 5 of 10 units in SVG, where y points down. In sprite
    // coordinates that is y above 0.5.
    EXPECT_EQ(top->AlphaAt({0.5f, 0.8f}), 1);
    EXPECT_EQ(top->AlphaAt({0.5f, 0.2f}), 0);
    EXPECT_EQ(top->AlphaAt({1.01f, 0.8f}), 0);
    EXPECT_FALSE(atlas->Find("Other"));
    EXPECT_FALSE(Resources::Exists<Sprite>("Ui#Other"));

    // Clear pixels next to the shape keep its red with zero alpha, or filtering would mix another
    // colour into the edge.
    EXPECT_EQ(At(*top, {0.5f, 0.4f}), (Pixel{255, 0, 0, 0})) << "colour bleeds into clear pixels";
    // Each point lies one unit outside: 0.05 of the width of 20, or 0.1 of the height of 10.
    for (const Vec2& outside : {Vec2(-0.05f, 0.5f), Vec2(1.05f, 0.5f), Vec2(0.5f, -0.1f), Vec2(0.5f, 1.1f)}) {
        EXPECT_EQ(At("Ui#7", outside), kBlue) << "edges are repeated";
    }
}

TEST_F(Sprites, AnAtlasHasAsManyPagesAsItNeeds) {
    ASSERT_EQ(Bake("None.atlas.yaml", "sprites: {}"), "");
    EXPECT_TRUE(Resources::Require<SpriteAtlas>("None")->Sprites().empty());
    // Side by side the two need a width of 2048, and stacked a height of 2048, even without any
    // space between them. The test expects that to be too much for one page. A view of 1 lets the
    // unit rectangle fill either shape.
    ASSERT_EQ(Bake("Big.atlas.yaml", R"(
defaults: {view: 1, samples: 1}
sprites:
  Wide: {size: [2040, 8], svg: <rect width="1" height="1" fill="red"/>}
  Tall: {size: [8, 2040], svg: <rect width="1" height="1" fill="blue"/>}
)"),
              "");
    EXPECT_NE(Resources::Require<Sprite>("Big#Wide")->texture, Resources::Require<Sprite>("Big#Tall")->texture);
    EXPECT_EQ(At("Big#Wide", Vec2(0.5f)), kRed);
    EXPECT_EQ(At("Big#Tall", Vec2(0.5f)), kBlue);
}

TEST_F(Sprites, PartsTakeValuesRepeatAndNest) {
    art.Write("Shared.parts.yaml", R"(Box: <rect width="10" height="10" fill="$color"/>)");
    // Boxes of 10 units fill a row of 50. Pair puts red ones at 0 and 20, and the others stand at
    // 10 and 40, which leaves 30 to 40 clear. The choice ${blue|blue} and the range ${40..40} have
    // one possible outcome, so the picture is fixed.
    ASSERT_EQ(Bake("Row.sprite.yaml", R"yaml(
include: [Shared]
parts: {Pair: <$shape repeat="2" step="translate(20 0)"/>}
size: [50, 10]
with: {color: red, shape: Box}
svg: '<Pair/><Box at="10 0" color="${blue|blue}"/><Box at="${40..40} 0" color="down(#f00 0.3, #00f 0.7)"/>'
)yaml"),
              "");
    // The last two points test the gradient, which is pure red above its 0.3 stop and pure blue
    // below its 0.7 stop.
    const std::pair<Vec2, Pixel> cases[] = {
        {{0.1f, 0.5f}, kRed}, {{0.3f, 0.5f}, kBlue}, {{0.5f, 0.5f}, kRed}, {{0.9f, 0.9f}, kRed}, {{0.9f, 0.1f}, kBlue}};
    for (const auto& [point, pixel] : cases) EXPECT_EQ(At("Row", point), pixel) << point.x;
    EXPECT_EQ(At("Row", {0.7f, 0.5f}).a, 0);
}

TEST_F(Sprites, EffectsLandWhereTheyShould) {
    // In a view of 50, the red square from 20 to 30 covers 0.4 to 0.6 of the sprite in both
    // directions.
    ASSERT_EQ(Bake("Fx.atlas.yaml", R"(
defaults: {size: 100, view: 50, svg: <rect x="20" y="20" width="10" height="10" fill="red"/>}
sprites:
  Outline: {outline: {color: "#00f", width: 3}}
  Shadow: {shadow: {color: "#00f", offset: [0, 10]}}
  Glow: {glow: {color: "#00f", blur: 8}}
  Cut: {cut: <rect width="25" height="50"/>}
  Inside: {inside: <rect width="25" height="50" fill="blue"/>}
)"),
              "");
    EXPECT_EQ(At("Fx#Outline", {0.5f, 0.5f}), kRed);
    // An outline of 3 units adds 0.06, so it ends at 0.66, between this point and the next.
    EXPECT_EQ(At("Fx#Outline", {0.65f, 0.5f}), kBlue);
    EXPECT_EQ(At("Fx#Outline", {0.68f, 0.5f}).a, 0);
    // The offset of 10 points down as in SVG, which puts the shadow at 0.2 to 0.4 in sprite
    // coordinates.
    EXPECT_EQ(At("Fx#Shadow", {0.5f, 0.3f}), kBlue);
    EXPECT_GT(At("Fx#Glow", {0.62f, 0.5f}).a, At("Fx#Glow", {0.68f, 0.5f}).a);
    // The cut covers the left half of the view, so the square loses what lies left of 0.5.
    EXPECT_EQ(At("Fx#Cut", {0.45f, 0.5f}).a, 0);
    EXPECT_EQ(At("Fx#Cut", {0.55f, 0.5f}), kRed);
    EXPECT_EQ(At("Fx#Inside", {0.45f, 0.5f}), kBlue);
    // The blue rectangle reaches this far, but it may show only where the sprite already had
    // something.
    EXPECT_EQ(At("Fx#Inside", {0.2f, 0.5f}).a, 0);
}

TEST_F(Sprites, PlainSvgAndFlags) {
    ASSERT_EQ(Bake("Dot.svg", R"(<svg width="6" height="4"><rect width="6" height="4" fill="blue"/></svg>)"), "");
    EXPECT_EQ(Resources::Require<Sprite>("Dot")->size, Vec2(6, 4));
    EXPECT_EQ(At("Dot", Vec2(0.5f)), kBlue);

    ASSERT_EQ(Bake("Japan.sprite.yaml", "{size: 64, flag: JP}"), "");
    const Pixel disc = At("Japan", Vec2(0.5f));
    // The exact shade of the disc is left open, as long as it is clearly red.
    EXPECT_GT(disc.r, disc.b + 100);
}

TEST_F(Sprites, AWrongSourceNamesItsLine) {
    // In the third case the space before #000 starts a YAML comment and cuts the text short. A
    // border of 5 on both sides needs 10 units, but the sprite has 8.
    const std::pair<const char*, const char*> cases[] = {
        {"<Missing/>", "there is no part 'Missing'"},
        {"<g id=\"$nothing\"/>", "there is no value 'nothing'"},
        {"<g fill=\"down(#fff, #000)\"/>", "as a comment"},
        {"{flag: QQ}", "no flag for 'QQ'"},
        {"{svg: '', border: 5}", "borders overlap"},
        {"{svg: '', size: [3000, 1]}", "too large"},
        {"{svg: '', colour: red}", "colour"},
    };
    for (const auto& [sprite, message] : cases) {
        const std::string errors = Bake("Bad.atlas.yaml", Format("defaults: {{size: 8}}\nsprites:\n  Bad: {}", sprite));
        EXPECT_THAT(errors, HasSubstr("Bad.atlas.yaml:3"));
        EXPECT_THAT(errors, HasSubstr(message));
    }
    EXPECT_THAT(Bake("Loop.sprite.yaml", "{size: 8, parts: {Loop: <Loop/>}, svg: <Loop/>}"),
                HasSubstr("contains itself"));
}

}  // namespace
}  // namespace qm::test
