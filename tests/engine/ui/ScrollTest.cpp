/*
 * Drives a scroll view and a recycling list with drags, flings, the wheel, the scrollbar and
 * direct jumps, and checks offsets and item areas. The offset is 0 at the top and grows downwards,
 * while screen y grows upwards, so a finger moving up raises it. Pull leaves the pointer down, so
 * those tests can look at the view while it is held and send the Up themselves.
 */
#include "UiTest.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiTweens.h"

namespace qm::test {
namespace {

class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Show("It: {extends: Prefabs/UI/Kit/ScrollView, children: {/content: {Rect: {size: 3000}}}}");
        view = The<ScrollView>("It");
    }

    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, ItFollowsTheFingerAndCoastsOnlyWhenFlung) {
    Pull({500, 100}, {500, 300});
    // Holding still before letting go uses up the speed, so the content stays exactly where the
    // finger left it, at 200.
    Pass(0.5f);
    Do(PointerAction::Up, {500, 300});
    Pass(1);
    EXPECT_EQ(view->Content().AnchoredPosition().y, 200);

    Drag({500, 100}, {500, 200});
    Pass(0.2f);
    EXPECT_GT(view->Offset(), 400);
    // A press on coasting content stops it at once.
    Click(Vec2(500, 100));
    const double caught = view->Offset();
    Pass(1);
    EXPECT_EQ(view->Offset(), caught);
}

TEST_F(ScrollViewTest, ItGivesAtTheEndsAndSpringsBack) {
    Pull({500, 700}, {500, 300});
    // The finger pulls 400 past the top, but the content gives between 50 and 200.
    EXPECT_THAT(view->Offset(), ::testing::AllOf(::testing::Lt(-50), ::testing::Gt(-200)));
    Do(PointerAction::Up, {500, 300});
    Pass(1.5f);
    EXPECT_EQ(view->Offset(), 0);

    view->ScrollTo(9999);
    // Shrinking the content to 1000 in a view 800 high leaves 200 as the furthest offset, so the
    // view has to come back from far beyond.
    view->Content().SetHeight(1000);
    Pass(1.5f);
    EXPECT_EQ(view->Offset(), 200);
}

TEST_F(ScrollViewTest, WheelBarAndContentPositionAgree) {
    Scrollbar& bar = The<Scrollbar>("scrollbar");
    Input::Push(PointerEvent{PointerAction::Wheel, kMousePointer, {500, 400}, {0, -100}});
    Pass(1);
    EXPECT_NEAR(bar.Value(), 0, 1e-5f);
    bar.SetValue(0.75f);
    // The bar reads 1 at the top and 0 at the end. The range is 3000 - 800 = 2200, so 0.75 means
    // 550, and 1100 reads as 0.5.
    EXPECT_EQ(view->Offset(), 550);
    TweenAnchoredY(view->Content(), 1100, 0.1f);
    Pass(0.2f);
    EXPECT_EQ(bar.Value(), 0.5f);
    Drag(CenterOf("handle"), {990, 2000});
    EXPECT_EQ(view->Offset(), 0);
}

class RecyclingListTest : public UiTest {
protected:
    /// Items are 300 x 88, 8 apart, and named after their index.
    RecyclingList& ShowList(int count, std::string_view kind = "RecyclingList", int lanes = 1) {
        Show(
            Format("It: {{extends: Prefabs/UI/Kit/{}, with: {{lanes: {}}}, children: {{/item: {{Rect: {{size: [300, "
                   "88]}}}}}}}}",
                   kind, lanes));
        RecyclingList& list = The<RecyclingList>("It");
        list.Show<Object>(canvas.Get(), count, [this](Object& item, int index) {
            item.SetName(std::to_string(index));
            ++fills;
        });
        return list;
    }

    int fills = 0;
};

TEST_F(RecyclingListTest, ItStaysExactFarDownWithAFewItems) {
    // Rows are 96 apart, so the second index lies about 192 billion down, where a float could not
    // hold a quarter pixel. The next row's top must still be exactly 800 - 96 + 30.25 = 734.25.
    for (const int index : {199'000, 2'000'000'000}) {
        RecyclingList& list = ShowList(index < 200'000 ? 200'000 : RecyclingList::kEndless);
        list.JumpTo(index);
        Pull({500, 100}, {500, 130.25f});
        EXPECT_TRUE(Covers(*list.ItemAt(index + 1), {0, 646.25f}, {976, 734.25f}));
        EXPECT_EQ(HitAt({500, 700}), std::to_string(index + 1));
        EXPECT_LE(Find("content").ChildCount(), 11);
        Do(PointerAction::Up, {500, 130.25f});

        list.JumpTo(list.Count() - 1);
        EXPECT_TRUE(Covers(*list.ItemAt(list.Count() - 1), {0, 0}, {976, 88}));
    }
}

TEST_F(RecyclingListTest, ItFillsWhatComesIntoViewAndEverythingOnANewCount) {
    RecyclingList& list = ShowList(100);
    Step(3);
    // 800 / 96 is a little over 8, so nine rows show, and further frames do not fill them again.
    // Jumping by two rows brings in just rows 9 and 10.
    EXPECT_EQ(std::exchange(fills, 0), 9);
    list.JumpTo(2);
    EXPECT_EQ(std::exchange(fills, 0), 2);
    list.SetCount(3);
    EXPECT_EQ(fills, 3);
    EXPECT_EQ(list.Offset(), 0);
    // Three rows end well above this point, so the list itself is hit.
    EXPECT_EQ(HitAt({500, 100}), "It");
    list.SetCount(0);
    EXPECT_THAT(list.Items(), IsEmpty());
}

TEST_F(RecyclingListTest, GridsAndSidewaysListsPlaceTheirCells) {
    RecyclingList& grid = ShowList(1000, "RecyclingList", 0);
    grid.JumpTo(301);
    EXPECT_EQ(grid.Lanes(), 3);
    // Lanes 0 lets the list count them: three of 300 with gaps take 916 of 976, leaving 30 at each
    // side. Item 304 is the second in the row below 301's, so it starts at 30 + 308 = 338.
    EXPECT_TRUE(Covers(*grid.ItemAt(304), {338, 616}, {638, 704}));

    RecyclingList& row = ShowList(1000, "SideRecyclingList");
    row.JumpTo(10);
    Pull({500, 400}, {400, 400});
    EXPECT_TRUE(Covers(*row.ItemAt(11), {208, 24}, {508, 800}));
}

TEST_F(RecyclingListTest, ASnapKeepsToItsSpeedAndEndsOnTheRow) {
    RecyclingList& list = ShowList(200'000);
    list.locked = true;
    list.JumpTo(150'000);
    const double start = list.Offset();
    list.SnapTo(149'950, 2500, 0.5f);
    Drag({500, 100}, {500, 700});  // seven frames, and no hold on a locked list
    // At 2500 a second each frame moves 25. The way is 50 rows of 96, or 4800, so the snap is
    // still at full speed here.
    EXPECT_NEAR(start - list.Offset(), 7 * 25, 0.01);
    Pass(4);
    EXPECT_FALSE(list.IsSnapping());
    EXPECT_TRUE(Covers(*list.ItemAt(149'950), {0, 712}, {976, 800}));
}

}  // namespace
}  // namespace qm::test
