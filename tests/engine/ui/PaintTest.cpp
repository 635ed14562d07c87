/*
 * Renders small scenes without a window and compares the picture with a coarse sketch of bright
 * and dark samples. Show builds the scene, Sketch or Middle takes a screenshot, and the expected
 * text reads like the picture, row by row from the top. A black image behind the tested node keeps
 * whatever it does not paint dark.
 */
#include "UiTest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"

namespace qm::test {
namespace {

/// A mesh of its own: the triangle above the diagonal from the top left to the bottom right.
class Wedge : public Graphic {
public:
    static void Describe(Fields<Wedge>&) {}

    void Paint(Painter& painter) const override {
        const Area& area = painter.GetArea();
        // Top left, top right, bottom right: the wedge takes its corners from the painter's area
        // and so follows the size of its Rect.
        const PaintVertex corners[] = {{.position = {area.min.x, area.max.y}, .color = GetColor()},
                                       {.position = area.max, .color = GetColor()},
                                       {.position = {area.max.x, area.min.y}, .color = GetColor()}};
        painter.Polygon(corners);
    }
};
QM_COMPONENT(Wedge);

class PaintTest : public UiTest {
protected:
    // The size has to be set before the renderer starts, so that pictures come out 128 x 128.
    PaintTest() {
        App::Current().screenSize = IVec2(kSide);
        SystemOf<Renderer>().StartWindowless();
    }

    /// Four rows of four samples from the top down: "#" where it is bright.
    static std::string Sketch() {
        const Bitmap picture = SystemOf<Renderer>().Screenshot();
        std::string sketch;
        // Samples sit in the middle of each 32 pixel cell, at 16, 48, 80 and 112, away from edges
        // that fall on quarters of the picture.
        for (int y = kSide / 8; y < kSide; y += kSide / 4) {
            if (!sketch.empty()) sketch += ' ';
            for (int x = kSide / 8; x < kSide; x += kSide / 4) sketch += picture.At(x, y).r > 128 ? '#' : '.';
        }
        return sketch;
    }
    static Pixel Middle() { return SystemOf<Renderer>().Screenshot().At(kSide / 2, kSide / 2); }

    static constexpr int kSide = 128;
};

TEST_F(PaintTest, FillsMasksAndGradientsShowTheRightParts) {
    const std::pair<const char*, const char*> cases[] = {
        {"Image: {fill: 0.25}", "#... #... #... #..."},
        {"Image: {fill: 0.5, fillFrom: Top, sprite: Sprites/Kit#Cut}", "#### #### .... ...."},
        {"Image: {fill: 0.25, fillFrom: Clockwise}", "..## ..## .... ...."},
        {"Image: {fill: 0.75, fillFrom: Anticlockwise}", "##.. ##.. #### ####"},
        {"Image: {fill: 0.25, fillFrom: Clockwise, fillAngle: 180}", ".... .... ##.. ##.."},
        {"Image: {gradient: Black}", "#### #### .... ...."},
        {"Image: {sprite: Sprites/Kit#White, keepAspect: true}, Rect: {size: [128, 64]}", ".... .##. .##. ...."},
        {"Image: {sprite: Sprites/Kit#Circle, crop: true}, Rect: {size: [40, 128]}", ".##. .##. .##. .##."},
        {"Mask: {}, Rect: {anchor: TopRight, size: 64}, children: [{Image: {}, Rect: {size: 999}}]",
         "..## ..## .... ...."},
        {"Mask: {sprite: Sprites/Kit#Circle}, children: [{Image: {}}]", ".##. #### #### .##."},
        {"CanvasGroup: {alpha: 0.4}, children: [{Image: {}}]", ".... .... .... ...."},
        {"Wedge: {}", "#### .### ..## ...#"},
        {"Mask: {sprite: Sprites/Kit#Circle}, children: [{Wedge: {}}]", ".##. .### ..## ...."},
    };
    for (const auto& [node, expected] : cases) {
        Show(Format("Back: {{Image: {{color: Black}}}}, It: {{{}}}", node));
        EXPECT_EQ(Sketch(), expected) << node;
    }
}

TEST_F(PaintTest, ARawImageShowsItsTextureUpright) {
    Bitmap corners({2, 2}, Pixel::From(kBlack));
    // White at the top left and bottom right tells upright from flipped: upside down, the bright
    // blocks would be top right and bottom left. Nearest filtering keeps the edges between the
    // four texels hard.
    corners.At(0, 0) = Pixel::From(kWhite);
    corners.At(1, 1) = Pixel::From(kWhite);
    const auto texture = MakeAsset<Texture>(corners, Filter::Nearest);
    const std::pair<const char*, const char*> cases[] = {
        {"RawImage: {}", "##.. ##.. ..## ..##"},
        {"RawImage: {keepAspect: true}, Rect: {size: [128, 64]}", ".... .#.. ..#. ...."},
    };
    for (const auto& [node, expected] : cases) {
        Show(Format("Back: {{Image: {{color: Black}}}}, It: {{{}}}", node));
        The<RawImage>("It").texture = texture;
        // The texture is assigned after Show, so another frame is taken before the picture.
        Step();
        EXPECT_EQ(Sketch(), expected) << node;
    }
}

TEST_F(PaintTest, AButtonLooksHoveredPressedAndDisabled) {
    Show("It: {extends: Prefabs/UI/Kit/SecondaryButton}");
    const Pixel plain = Middle();
    Do(PointerAction::Move, Vec2(64));
    Pass(0.1f);
    EXPECT_GT(Middle().b, plain.b + 20);
    Do(PointerAction::Down, Vec2(64));
    Pass(0.1f);
    EXPECT_LT(Middle().b, plain.b - 20);
    // The pointer is still down here, and the disabled look must win over the pressed one. Equal
    // blue and red mean the tint is gone.
    The<Button>("It").interactable = false;
    Step();
    EXPECT_EQ(Middle().b, Middle().r);
}

TEST_F(PaintTest, AWorldCanvasIsSeenThroughTheCameraAndTakesNoHits) {
    // At distance 1 a 90 degree view is 2 units high, and 200 x 0.01 is 2 as well, so the canvas
    // just fills the square picture. The 150 x 50 mask then covers three samples of the top row.
    Make("{tag: MainCamera, position: [10, 0, -1], Camera: {fieldOfView: 90}}");
    Make(R"({position: [10, 0, 0], scale: 0.01, Canvas: {space: World}, Rect: {size: 200}, Image: {color: Black},
        children: [{Rect: {anchor: TopLeft, size: [150, 50]}, Mask: {}, children: [{Image: {}, Rect: {size: 999}}]}]})");
    Step();
    EXPECT_EQ(Sketch(), "###. .... .... ....");
    EXPECT_EQ(HitAt({10, 0}), "nothing");
}

}  // namespace
}  // namespace qm::test
