/*
 * Checks that baked textures tile, can be reproduced and report mistakes with their line. The
 * layer test calls the functions from ReadLayer directly, while the others send YAML through the
 * bakery and read the PNG files. The Textures fixture keeps both folders for a whole test, so its
 * ledger carries over from one Bake to the next. An unchanged source whose output still exists is
 * therefore not baked again.
 */
#include <algorithm>

#include "bake/common/Bakery.h"
#include "bake/texture/Shade.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

class Textures : public ::testing::Test {
protected:
    /// Gives the errors.
    std::string Bake(std::string_view yaml, const std::string& name = "A") {
        art.Write("Textures/" + name + ".texture.yaml", yaml);
        return Join(bake::Bake({.artFolder = art.Path(), .outFolder = out.Path()}).errors, "\n");
    }
    std::string Baked(const std::string& name = "A") const { return Files::Read(out / ("Textures/" + name + ".png")); }

    TempFolder art;
    TempFolder out;
};

TEST(TextureLayers, EveryKindRepeatsWithoutASeam) {
    for (const char* layer : {
             "{noise: [3, 5], amount: 0.5, octaves: 4}",
             "{noise: 4, amount: 0.5, blotch: 0.4}",
             "{waves: 5, amount: 0.4, sharp: 0.5, axis: y}",
             "{speckle: 24, amount: -0.5, size: 3, share: 1}",
             "{cracks: 3, amount: -0.6, width: 3, coverage: 1}",
             "{bricks: [3, 7], grain: {noise: [2, 9], amount: 0.4}}",
             "{planks: [2, 5], vary: 0.3}",
             "{panels: 3, rivets: {count: 4, inset: 4, radius: 3}}",
             "{shingles: [5, 6], round: 0.5}",
         }) {
        // The layer comes back as a function of uv, so it can be sampled outside the 0 to 1 square
        // without drawing a bitmap.
        const bake::Layer factor = bake::ReadLayer(Data::FromYaml(layer, "layer"), 64, 1);
        float worst = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // The half moves the sample to the middle of the pixel.
                const Vec2 uv = (Vec2(x, y) + 0.5f) / 64.f;
                // One step along either axis, and one back along both to reach negative
                // coordinates.
                for (const Vec2& period : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, -1)}) {
                    worst = std::max(worst, std::abs(factor(uv) - factor(uv + period)));
                }
            }
        }
        EXPECT_LT(worst, 1e-3f) << layer;
    }
}

TEST_F(Textures, TheSameSourceGivesTheSameBytes) {
    const std::string source = "layers: [{bricks: [4, 12]}, {noise: 8, octaves: 3}, {speckle: 40}]\nlevels: [0.7, 1]";
    ASSERT_EQ(Bake(source), "");
    const std::string first = Baked();
    // Another seed must change the picture. It goes to a texture of its own so that A stays as it
    // is.
    ASSERT_EQ(Bake("seed: 2\n" + source, "B"), "");
    // Emptying the file ensures that the comparison below cannot pass on the old bytes. The file
    // still exists, so this alone would not cause a new bake. The comment added to the source
    // does, because it changes the fingerprint.
    out.Write("Textures/A.png", "");
    ASSERT_EQ(Bake(source + " # again"), "");
    EXPECT_EQ(Baked(), first);
    EXPECT_NE(Baked("B"), first);

    const Bitmap bitmap = Bitmap::FromPng(first, "A");
    EXPECT_EQ(bitmap.size, IVec2(256));
    std::vector<uint8_t> values;
    for (const Pixel pixel : bitmap.pixels) values.push_back(pixel.g);
    std::ranges::sort(values);
    // Of 65536 sorted values this is number 1310, at two hundredths, where the lower level of 0.7
    // must have been reached: 0.7 * 255 = 178.5.
    EXPECT_NEAR(values[values.size() / 50], 0.7f * 255, 3) << "the darkest hundredth may lie below";
    EXPECT_EQ(values.back(), 255);
}

TEST_F(Textures, AWrongSourceNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"size: 256\nlayers:\n  - {noise: 4, amout: 0.1}", "amout"},
        {"size: 256\nlayers:\n  - {noise: many}", "'many'"},
        {"size: 256\nlayers:\n  - {bricks: [4, 0]}", "whole numbers from 1"},
        {"size: 256\nlayers:\n  - {speckle: 9, amount: 3}", "'amount' must be from -1 to 1"},
        {"size: 256\nlayers:\n  - {bricks: 4, stagger: often}", "'often'"},
        {"size: 256\nlayers:\n  - {panels: 2, rivets: {count: 1}}", "'count'"},
        {"size: 256\nlayers:\n  - {ripples: 4}", "needs one of"},
        {"size: 256\nlayers: []\nlevels: [1, 0.5]", "'levels'"},
        {"size: 256\nlayers: []\ncolour: red", "colour"},
        {"layers: []\n\nsize: 300", "power of two"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(Bake(yaml), ::testing::AllOf(HasSubstr("A.texture.yaml:3"), HasSubstr(message))) << yaml;
    }
}

}  // namespace
}  // namespace qm::test
