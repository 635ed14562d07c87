/*
 * Draws overlays on a windowless 64 x 64 screen and checks them by reading single pixels back. A
 * test fills a DrawList, hands it over with SubmitOverlay() and compares ScreenAt() with a flat
 * colour; Step() ends the frame and with it the list, so a later look needs a new submission.
 * Tests on picture files rewrite a file in another colour after it was first drawn, so the colour
 * on the screen tells whether the card's old copy or the file was used.
 */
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
    // ScreenAt() counts y from the bottom while bitmap rows run from the top, so (8, 56) is
    // screenshot row 63 - 56 = 7, inside the upper left quarter that texel (0, 0) fills.
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlue));

    texture->Update(Bitmap({1, 1}, Pixel::From(kRed)), {0, 0});
    texture->Update(Bitmap({1, 1}, Pixel::From(kGreen.WithAlpha(0.5f))), {1, 1});
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kRed));
    // Green at half alpha blends over the black screen to half the green, and the screen's own
    // alpha stays 1.
    EXPECT_TRUE(Shows(ScreenAt(56, 8), {0, 0.5f, 0, 1}));

    Step();
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlack)) << "a list lasts for one frame";
}

/// Draws the whole of `texture` over the screen.
void Cover(Renderer& renderer, const Asset<Texture>& texture) {
    DrawList list;
    list.AddRect(texture, kScreen, kWhite);
    renderer.SubmitOverlay(list);
}

TEST_F(OverlayTest, APictureFromAFileKeepsItsPixelsOnlyUntilTheCardHasThem) {
    Bitmap picture({2, 2}, Pixel::From(kBlue));
    // One clear pixel gives AlphaAt() two different answers to find: 0 at (1, 1) and 1 at (0, 1).
    picture.At(1, 1) = {};
    files.Write("Blue.png", picture.ToPng());
    const Asset<Texture> page = Resources::Require<TexturePage>("Blue");
    EXPECT_FALSE(page->HoldsPixels()) << "a page is read when first drawn";
    for (const Asset<Texture>& texture : {Resources::Require<Texture>("Blue"), page}) {
        EXPECT_EQ(texture->Size(), IVec2(2));
        Cover(renderer, texture);
        EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlue));
        EXPECT_FALSE(texture->HoldsPixels());
        EXPECT_EQ(texture->AlphaAt({1, 1}), 0);
        EXPECT_EQ(texture->AlphaAt({0, 1}), 1);
        EXPECT_FALSE(texture->HoldsPixels()) << "hit tests keep alpha alone";
        // The texture holds no pixels at this point, yet Pixels() must still give the whole
        // picture. The drawing in the next frame must again end with none held.
        EXPECT_EQ(texture->Pixels().pixels, picture.pixels);
        Step();
        Cover(renderer, texture);
        EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlue));
        EXPECT_FALSE(texture->HoldsPixels());
        Step();
    }

    const Asset<Texture> patched = Resources::Require<Texture>("Blue");
    patched->Update(Bitmap({1, 1}, Pixel::From(kRed)), {0, 0});
    Cover(renderer, patched);
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kRed));
    EXPECT_TRUE(patched->HoldsPixels()) << "a patched picture is no longer the file's";
    Step();

    // Both handles outlive the restart. The page can be read again from its file, which is now
    // green, but the red patch exists in no file and has to come from the pixels that the texture
    // kept.
    RestartWorld();
    App::Current().screenSize = {64, 64};
    files.Write("Blue.png", Bitmap({2, 2}, Pixel::From(kGreen)).ToPng());
    // The fixture took its `renderer` before the restart, and ScreenAt() reads through that one.
    // So the system is fetched again and its screenshot read directly, with rows counted from the
    // top.
    Renderer& again = SystemOf<Renderer>();
    again.StartWindowless();
    Cover(again, page);
    EXPECT_TRUE(Shows(again.Screenshot().At(8, 8), kGreen)) << "a new context reads the file again";
    Cover(again, patched);
    EXPECT_TRUE(Shows(again.Screenshot().At(8, 8), kRed));
}

TEST_F(OverlayTest, PagesNotDrawnInThisFrameGiveUpTheCardsCopy) {
    files.Write("Shown.png", Bitmap({2, 2}, Pixel::From(kBlue)).ToPng());
    files.Write("Hidden.png", Bitmap({2, 2}, Pixel::From(kBlue)).ToPng());
    const Asset<Texture> shown = Resources::Require<TexturePage>("Shown");
    const Asset<Texture> hidden = Resources::Require<TexturePage>("Hidden");
    Cover(renderer, hidden);
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlue));
    Step();
    Cover(renderer, shown);
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlue));

    files.Write("Shown.png", Bitmap({2, 2}, Pixel::From(kGreen)).ToPng());
    files.Write("Hidden.png", Bitmap({2, 2}, Pixel::From(kGreen)).ToPng());
    TexturePage::LetGoOfUndrawn();
    Step();
    Cover(renderer, shown);
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlue)) << "drawn in that frame, it kept its copy";
    // Both lists now belong to one frame. The later one covers the whole screen, so the pixel
    // shows `hidden` and not `shown`.
    Cover(renderer, hidden);
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kGreen)) << "read again from the file";
}

TEST_F(OverlayTest, PagesNotDrawnSinceACountGiveUpTheCardsCopyEvenInTheSameFrame) {
    files.Write("Before.png", Bitmap({2, 2}, Pixel::From(kBlue)).ToPng());
    files.Write("After.png", Bitmap({2, 2}, Pixel::From(kBlue)).ToPng());
    const Asset<Texture> before = Resources::Require<TexturePage>("Before");
    const Asset<Texture> after = Resources::Require<TexturePage>("After");
    // As the last frame of one scene draws and the next is placed, both in one frame.
    before->Bind();
    // The count parts two draws that share a frame: `before` was bound ahead of it and must be
    // read again, `after` was bound behind it and keeps its blue copy.
    const uint64_t count = TexturePage::DrawsSoFar();
    after->Bind();

    files.Write("Before.png", Bitmap({2, 2}, Pixel::From(kGreen)).ToPng());
    files.Write("After.png", Bitmap({2, 2}, Pixel::From(kGreen)).ToPng());
    TexturePage::LetGoOfUndrawnSince(count);
    Step();
    Cover(renderer, after);
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kBlue)) << "drawn since, it kept its copy";
    Cover(renderer, before);
    EXPECT_TRUE(Shows(ScreenAt(8, 56), kGreen)) << "drawn only before, it is read again from the file";
}

TEST_F(OverlayTest, MasksAndNestedClipsLimitWhatIsDrawn) {
    DrawList list;
    Bitmap lowerHalf({1, 2});
    lowerHalf.At(0, 1) = Pixel::From(kWhite);
    // The mask spans x 0 to 32 over the full height, but only the lower row of its texture is
    // white, so the red gets through where x and y are both below 32.
    list.PushMask({.texture = MakeAsset<Texture>(lowerHalf, Filter::Nearest),
                   .topLeft = {0, 64},
                   .across = {32, 0},
                   .down = {0, -64}});
    list.AddRect(nullptr, kScreen, kRed);
    list.PopMask();
    list.PushClip({{0, 0}, {64, 16}});
    // Nested clips intersect: the first allows y below 16 and the second x from 16 on, which
    // leaves x 16 to 64 and y 0 to 16 for the glow.
    list.PushClip({{16, 0}, {64, 64}});
    Geometry glow;
    // The two vectors reach from the centre to the sides, so this quad would fill the screen if
    // nothing clipped it.
    glow.AddQuad({32, 32, 0}, kRight * 32.f, kUp * 32.f, kBlue);
    list.Add(nullptr, glow.vertices, glow.indices, Blend::Additive);
    renderer.SubmitOverlay(list);

    EXPECT_TRUE(Shows(ScreenAt(8, 8), kRed));
    // Inside both the masked red and the clipped blue, additive blending sums them to magenta.
    EXPECT_TRUE(Shows(ScreenAt(24, 8), {1, 0, 1, 1}));
    EXPECT_TRUE(Shows(ScreenAt(48, 8), kBlue));
    EXPECT_TRUE(Shows(ScreenAt(8, 48), kBlack));
    EXPECT_TRUE(Shows(ScreenAt(48, 24), kBlack));
}

}  // namespace
}  // namespace qm::test
