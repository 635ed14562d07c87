#include "RenderTest.h"

namespace qm::test {
namespace {

using OverlayTest = RenderTest;
constexpr Area kScreen{{0, 0}, {64, 64}};

TEST_F(OverlayTest, ShowsATextureUprightAndFollowsItsUpdates) {
    const auto texture = MakeAsset<Texture>(Bitmap({2, 2}, Pixel::From(kBlue)), Filter::Nearest);
    DrawList list;
    list.AddRect(texture, kScreen, kWhite);
    renderer.SubmitOverlay(list);
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlue));

    texture->Update(Bitmap({1, 1}, Pixel::From(kRed)), {0, 0});
    texture->Update(Bitmap({1, 1}, Pixel::From(kGreen.WithAlpha(0.5f))), {1, 1});
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kRed));
    EXPECT_TRUE(Shows(ScreenAt(56, 8), {0, 0.5f, 0, 1}));

    Step();
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlack)) << "a list lasts for one frame";
}

TEST_F(OverlayTest, MasksAndNestedClipsLimitWhatIsDrawn) {
    DrawList list;
    Bitmap lowerHalf({1, 2});
    lowerHalf.At(0, 1) = Pixel::From(kWhite);
    list.PushMask({.texture = MakeAsset<Texture>(lowerHalf, Filter::Nearest),
                   .topLeft = {0, 64},
                   .across = {32, 0},
                   .down = {0, -64}});
    list.AddRect(nullptr, kScreen, kRed);
    list.PopMask();
    list.PushClip({{0, 0}, {64, 16}});
    list.PushClip({{16, 0}, {64, 64}});
    Geometry glow;
    glow.AddQuad({32, 32, 0}, kRight * 32.f, kUp * 32.f, kBlue);
    list.Add(nullptr, glow.vertices, glow.indices, Blend::Additive);
    renderer.SubmitOverlay(list);

    EXPECT_TRUE(Shows(ScreenAt(8, 8), kRed));
    EXPECT_TRUE(Shows(ScreenAt(24, 8), {1, 0, 1, 1}));
    EXPECT_TRUE(Shows(ScreenAt(48, 8), kBlue));
    EXPECT_TRUE(Shows(ScreenAt(8, 48), kBlack));
    EXPECT_TRUE(Shows(ScreenAt(48, 24), kBlack));
}

}  // namespace
}  // namespace qm::test
