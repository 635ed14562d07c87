/*
 * Checks where rectangles, rows, columns and grids end up, by comparing world areas with numbers
 * worked out by hand. Coordinates start at the bottom left of the screen and y grows upwards, so
 * an area is given as its lower left and upper right corners. After a change of screen size or a
 * move between parents, a Step may be needed before the areas are read.
 */
#include "UiTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace qm::test {
namespace {

using RectTest = UiTest;
using LayoutTest = UiTest;

TEST_F(RectTest, AnchorsPlaceItAndFollowTheScreen) {
    struct Case {
        const char* rect;
        Area at1000x800;
        Area at600x400;
    };
    for (const auto& [rect, large, small] : {
             Case{"{size: 100}", {{450, 350}, {550, 450}}, {{250, 150}, {350, 250}}},
             Case{"{anchor: TopRight, at: [-10, -20], size: [50, 30]}",
                  {{940, 750}, {990, 780}},
                  {{540, 350}, {590, 380}}},
             Case{"{anchor: BottomEdge, size: 40, margin: [10, 99]}", {{10, 0}, {990, 40}}, {{10, 0}, {590, 40}}},
             Case{"{anchor: Fill, margin: [1, 2, 3, 4]}", {{1, 4}, {997, 798}}, {{1, 4}, {597, 398}}},
             Case{"{anchor: Fill, anchorMax: [0.5, 0.25], pivot: 0}", {{0, 0}, {500, 200}}, {{0, 0}, {300, 100}}},
         }) {
        App::Current().screenSize = {1000, 800};
        // The parent has no Rect and the child is inactive, and the area must come out right all
        // the same.
        Show(Format("Bare: {{children: {{It: {{active: false, Rect: {}}}}}}}", rect));
        EXPECT_TRUE(Covers(Find("It"), large.min, large.max)) << rect;
        App::Current().screenSize = {600, 400};
        Step();
        EXPECT_TRUE(Covers(Find("It"), small.min, small.max)) << rect;
    }
}

TEST_F(RectTest, AnchoredLocalAndWorldPositionsAreOneThing) {
    Show("Box: {Rect: {size: 200}, children: {It: {active: false, Rect: {anchor: TopLeft, size: 10}}}}");
    Rect& rect = The<Rect>("It");
    // The anchor is the box's top left corner, (-100, 100) from its centre, so (5, -5) from there
    // is (-95, 95) locally.
    rect.SetAnchoredPosition({5, -5});
    EXPECT_TRUE(Near(Find("It").LocalPosition(), {-95, 95, 0}));
    Find("It").SetLocalPosition(kZero);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, -100));
    Find("It").SetPosition({400, 500, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 0));
    // The box grows around its centre (500, 400), which moves its corner to (300, 600), and the
    // anchored child goes along.
    The<Rect>("Box").SetSize(Vec2(400));
    EXPECT_TRUE(Near(Find("It").Position(), {300, 600, 0}));
}

TEST_F(RectTest, ANewParentOrACopyKeepsWhatWasAskedFor) {
    Show("Small: {Rect: {size: 200}, children: {It: {Rect: {anchor: TopLeft, size: 10}}}}, Large: {Rect: {size: 600}}");
    // Large has its top left corner at (200, 700), so staying in place turns the anchored position
    // into (200, -200). Keep::Local then carries that offset over to Small's corner (400, 500),
    // giving (600, 300).
    Find("It").SetParent(Find("Large"), Keep::World);
    Step();
    EXPECT_TRUE(Covers(Find("It"), {400, 490}, {410, 500}));
    Find("It").SetParent(Find("Small"), Keep::Local);
    EXPECT_TRUE(Covers(Find("It"), {600, 290}, {610, 300}));
    EXPECT_TRUE(Covers(Duplicate(Find("It"), {.parent = Find("Large")}), {400, 490}, {410, 500}));
    EXPECT_TRUE(Covers(Duplicate(Find("It"), {.parent = Find("Large"), .position = Vec3(7, 17, 0)}), {7, 7}, {17, 17}));

    Object& bare = Make("children: {Inner: {Rect: {anchor: Fill, margin: 10}}}");
    bare.SetParent(Find("Small"), Keep::Local);
    Step();
    EXPECT_TRUE(Covers(Find("Inner"), {410, 310}, {590, 490}));
}

TEST_F(RectTest, TheScalerFitsTheReferenceSizeOrMatchesOneSide) {
    App::Current().screenSize = {960, 720};
    Object& root = Make("extends: Prefabs/UI/Kit/Canvas");
    // Fitting takes the smaller of 960 / 1920 = 0.5 and 720 / 1080, so the canvas is 1440 high.
    // Matching the height alone scales by 2/3 and gives 1440 x 1080.
    EXPECT_EQ(root.Get<Canvas>()->Size(), Vec2(1920, 1440));
    root.Get<CanvasScaler>()->SetMatch(1);
    EXPECT_TRUE(Near({root.Get<Canvas>()->Size(), 0}, {1440, 1080, 0}));
    EXPECT_TRUE(Covers(root, {0, 0}, {960, 720}));
}

TEST_F(LayoutTest, ARowSharesOutWhatIsLeftAndSkipsWhatIsHidden) {
    // Of the 500, padding takes 20, two gaps 40, A 100 and C 50, which leaves 290 for B. The
    // hidden child costs neither room nor a gap, and the ignored one keeps its own anchors.
    Show(R"(Row: {Rect: {anchor: BottomLeft, size: [500, 100]}, RowLayout: {padding: 10, spacing: 20}, children: {
        A: {Rect: {size: [100, 40]}}, Hidden: {active: false}, Free: {LayoutItem: {ignore: true}},
        B: {Rect: {size: 60}, LayoutItem: {grow: true}}, C: {Rect: {size: [50, 80], pivot: 1}}}})");
    EXPECT_TRUE(Covers(Find("A"), {10, 30}, {110, 70}));
    EXPECT_TRUE(Covers(Find("B"), {130, 20}, {420, 80}));
    EXPECT_TRUE(Covers(Find("C"), {440, 10}, {490, 90}));
    EXPECT_TRUE(Covers(Find("Free"), {0, 0}, {500, 100}));
}

TEST_F(LayoutTest, NestedFitsSettleInOneFrame) {
    // Three cells need 320 of the 330, so the fourth starts a second line and the grid is 110
    // high. With the gap of 5 the note starts 115 below the top, at 685.
    Show(
        R"(Column: {Rect: {anchor: TopLeft, size: [330, 1]}, ColumnLayout: {stretch: true, fit: true, spacing: 5}, children: {
        Grid: {GridLayout: {cell: [100, 50], spacing: 10, fit: true}, children: {"Cell${index}": {repeat: 4}}},
        Note: {Text: {text: "Long enough to need a second line here", size: 30}, FitContent: {height: true}}}})");
    EXPECT_TRUE(Covers(Find("Cell3"), {220, 750}, {320, 800}));
    EXPECT_TRUE(Covers(Find("Cell4"), {0, 690}, {100, 740}));
    EXPECT_EQ(The<Text>("Note").Layout()->lineCount, 2);
    EXPECT_EQ(The<Text>("Note").Layout()->fontSize, 30);
    EXPECT_EQ(The<Rect>("Column").Height(), 115 + The<Rect>("Note").Height());
    EXPECT_EQ(WorldAreaOf(Find("Note")).max.y, 685);
}

}  // namespace
}  // namespace qm::test
