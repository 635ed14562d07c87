/*
 * Sends pointer events to small listening components and compares the order in which their
 * handlers run. Each handler notes its object's name and the event in one shared list; Heard joins
 * and empties that list, so every check sees what happened since the one before. Handlers can sit
 * on a parent of the graphic that was hit. Do sends a single event, and its last argument tells
 * fingers apart.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"

namespace qm::test {
namespace {

using enum PointerAction;

// Shared by the whole file because the scene creates the listeners, which leaves the test no place
// to hand them a list. The fixture clears it so nothing is left over from an earlier test.
std::vector<std::string> heard;

struct Listener : Component {
    void Note(std::string_view what) const { heard.push_back(Format("{} {}", Owner().Name(), what)); }
};
struct Pressable : Listener, PressHandler, ClickHandler {
    void OnPointerDown(const Pointer&) override { Note("down"); }
    void OnPointerUp(const Pointer&) override { Note("up"); }
    void OnPointerClick(const Pointer&) override { Note("click"); }
};
struct Hoverable : Listener, HoverHandler {
    void OnPointerEnter(const Pointer&) override { Note("enter"); }
    void OnPointerExit(const Pointer&) override { Note("exit"); }
};
struct Movable : Listener, DragHandler, DropHandler {
    void OnBeginDrag(const Pointer&) override { Note("begin"); }
    // Moves are summed, not noted, so the expected text does not depend on how many steps a drag
    // is cut into.
    void OnDrag(const Pointer& pointer) override { travelled += pointer.delta; }
    void OnEndDrag(const Pointer&) override { Note("end"); }
    void OnDrop(const Pointer& pointer) override { Note("gets " + pointer.dragged->Name()); }

    Vec2 travelled;
};
QM_COMPONENT(Pressable);
QM_COMPONENT(Hoverable);
QM_COMPONENT(Movable);

class PointerTest : public UiTest {
protected:
    PointerTest() { heard.clear(); }
    static std::string Heard() { return Join(std::exchange(heard, {}), ", "); }
    /// A covers the left half of the screen and B the right.
    void ShowHalves(std::string_view a, std::string_view b) {
        Show(
            Format("A: {{Rect: {{anchor: LeftEdge, size: 500}}, Image: {{}}, {}}}, "
                   "B: {{Rect: {{anchor: RightEdge, size: 500}}, Image: {{}}, {}}}",
                   a, b));
    }

    static constexpr Vec2 kOnA{100, 400};
    static constexpr Vec2 kOnB{900, 400};
};

TEST_F(PointerTest, TheTopmostGraphicThatIsThereTakesTheHit) {
    // The tested point is 45 right of and 45 above the screen's centre, about 63.6 away. A square
    // of 100 reaches 50 each way and holds it; turned by 45 degrees it does not, since 45 + 45
    // exceeds 70.7. A circle of 100 misses it and one of 140, with radius 70, holds it.
    const std::pair<const char*, const char*> cases[] = {
        {"Image: {color: Clear}", "Front"},
        {"Image: {takesHits: false}", "Back"},
        {"Text: {text: Hello}", "Back"},
        {"Image: {enabled: false}", "Back"},
        {"Image: {}, active: false", "Back"},
        {"Image: {}, scale: [1, 0, 1]", "Back"},
        {"Image: {}, CanvasGroup: {alpha: 0}", "Back"},
        {"Image: {}, CanvasGroup: {interactable: false}", "Front"},
        {"CanvasGroup: {blocksHits: false}, children: [{Image: {}}]", "Back"},
        {"Image: {}, Canvas: {order: -1}", "Back"},
        {"Image: {}, Rect: {size: 100}", "Front"},
        {"Image: {}, Rect: {size: 100}, rotation: [0, 0, 45]", "Back"},
        {"Image: {sprite: Sprites/Kit#Circle, hitAlpha: 0.1}, Rect: {size: 100}", "Back"},
        {"Image: {sprite: Sprites/Kit#Circle, hitAlpha: 0.1}, Rect: {size: 140}", "Front"},
        {"Mask: {}, Rect: {size: 80}, children: [{Image: {}, Rect: {size: 200}}]", "Back"},
        {"Mask: {sprite: Sprites/Kit#Circle}, Rect: {size: 100}, children: [{Image: {}}]", "Back"},
        {"Mask: {}, Rect: {size: 80}, children: {Free: {Canvas: {}, Image: {}, Rect: {size: 200}}}", "Free"},
    };
    for (const auto& [front, expected] : cases) {
        Show(Format("Back: {{Image: {{}}}}, Front: {{{}}}", front));
        EXPECT_EQ(HitAt({545, 445}), expected) << front;
    }
}

TEST_F(PointerTest, AClickBubblesUpAndNeedsBothEndsOnOneObject) {
    ShowHalves("Pressable: {}, children: [{Image: {}}]", "Pressable: {}");
    Click(kOnA);
    EXPECT_EQ(Heard(), "A down, A up, A click");
    EXPECT_EQ(Ui::Selected(), &Find("A"));
    // Released over another object, the press ends with an up and no click. Cancel does the same
    // on the object itself.
    Drag(kOnA, kOnB);
    EXPECT_EQ(Heard(), "A down, A up");
    Do(Down, kOnB, 0);
    Do(Cancel, kOnB, 0);
    EXPECT_EQ(Heard(), "B down, B up");
}

TEST_F(PointerTest, ADragAboveTakesThePressOverButALittleSlipDoesNot) {
    ShowHalves("Movable: {}, children: {Inner: {Image: {}, Pressable: {}}}", "Movable: {}");
    // A slip of 4 each way still counts as a click. With 20, the drag handler above takes over:
    // Inner gets its up before the drag begins, and no click.
    Drag(kOnA, kOnA + 4.f);
    EXPECT_EQ(Heard(), "Inner down, Inner up, Inner click");
    Drag(kOnA, kOnA + 20.f);
    EXPECT_EQ(Heard(), "Inner down, Inner up, A begin, A gets A, A end");
    // The total includes the way covered before the drag was recognised.
    EXPECT_EQ(The<Movable>("A").travelled, Vec2(20));
    Drag(kOnB, kOnA);
    EXPECT_EQ(Heard(), "B begin, A gets B, B end");
}

TEST_F(PointerTest, EachFingerStaysWithItsOwnControl) {
    ShowHalves("Movable: {}", "Pressable: {}");
    // Finger 0 drags A, finger 1 presses B, and finger 2 finds A already held, so its moves add
    // nothing. A's travel is therefore exactly finger 0's way, and B still gets its click while
    // finger 0 hovers over it.
    Do(Down, kOnA, 0);
    Do(Down, kOnB, 1);
    Do(Move, kOnB, 0);
    Do(Down, kOnA, 2);
    Do(Move, kOnA + 50.f, 2);
    Do(Up, kOnB, 1);
    Do(Up, kOnA + 50.f, 2);
    Do(Up, kOnB, 0);
    EXPECT_EQ(Heard(), "B down, A begin, B up, B click, A end");
    EXPECT_EQ(The<Movable>("A").travelled, kOnB - kOnA);
}

TEST_F(PointerTest, WhatVanishesUnderThePointerIsLetGoSafely) {
    ShowHalves("Pressable: {}, Hoverable: {}", "Pressable: {}, Movable: {}");
    Do(Down, kOnA);
    // A hidden object still gets its exit and up, so it can undo its pressed state, but no click.
    // A destroyed one, as B below, hears nothing more.
    Find("A").SetActive(false);
    Step();
    Do(Up, kOnA);
    EXPECT_EQ(Heard(), "A enter, A down, A exit, A up");
    Pull(kOnB, kOnA);
    Find("B").Destroy();
    Do(Move, kOnB);
    Do(Up, kOnB);
    EXPECT_EQ(Heard(), "B down, B begin");
}

TEST_F(PointerTest, ALockedControlSwallowsClicks) {
    Show(R"(Back: {Image: {}, Pressable: {}, children: {
        Off: {Rect: {anchor: LeftEdge, size: 500}, Image: {}, Pressable: {}, Button: {interactable: false}},
        Group: {CanvasGroup: {interactable: false}, children: {In: {Rect: {anchor: RightEdge, size: 500}, Image: {}, Pressable: {}}}}}})");
    // The locked button and the locked group stop the click themselves: it does not bubble on to
    // Back, which could take it.
    Click(kOnA);
    Click(kOnB);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(Ui::TakesClicks(Find("In")));
}

TEST_F(PointerTest, AHandlerThatThrowsEndsOnlyItself) {
    ShowHalves("Button: {}, Pressable: {}", "");
    // The exception is collected as a fault, and the other click handler on the same object still
    // runs.
    The<Button>("A").clicked.Add(&Find("A"), [] { throw std::runtime_error("jammed"); });
    Click(kOnA);
    EXPECT_EQ(Heard(), "A down, A up, A click");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(PointerTest, APressPointAvoidsWhatCoversTheObject) {
    Show(
        R"(Card: {Rect: {size: 200}, Image: {}, Button: {}, children: {Inner: {Rect: {size: 150}, Image: {}, Button: {}}}},
        Away: {Rect: {at: [2000, 0]}, Image: {}}, Dimmer: {active: false, Image: {}})");
    // Inner covers the middle 150 of Card's 200, so the point has to come from the rim of 25
    // around it.
    EXPECT_EQ(Ui::ClickTargetAt(Ui::FindPressPoint(Find("Card")).value()), &Find("Card"));
    EXPECT_FALSE(Ui::IsVisible(Find("Away")));
    Find("Dimmer").SetActive(true);
    // Visible and pressable differ: under the dimmer the card still counts as visible, but no
    // point on it can be pressed.
    EXPECT_TRUE(Ui::IsVisible(Find("Card")));
    EXPECT_FALSE(Ui::FindPressPoint(Find("Card")));
}

}  // namespace
}  // namespace qm::test
