/*
 * Tests the switch between firing by button and firing by aim, and the second fire button that
 * belongs to the first of them. The saved flag ShootModeAuto decides the knob's side, its picture
 * and whether the second button shows, and a tap or the F key flips it. Input is pushed as pointer
 * and key events, and a step must follow each before its effect can be read.
 */
#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "game/battle/TriggerVolumes.h"
#include "game/data/SaveData.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using enum PointerAction;

/// The switch and the second fire button on a canvas, with the knob laid out on the left.
class FireMode : public WorldTest {
protected:
    explicit FireMode(bool byButton = true) {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        // Saved before the canvas is made, because the switch takes its first state from it.
        SaveData::Instance().ShootModeAuto = byButton;
        canvas = &Make(R"(
Canvas: {}
ShootChangeCtrl: {_changeBtn: Switch/Knob, _thisFireImg: Switch/Knob/Fire, _thisMoveImg: Switch/Knob/Aim,
                  _changeBtnObj: Switch, _leftFireBtn: LeftFire}
children:
  Switch:
    Rect: {at: [200, 0], size: [140, 60]}
    Image: {}
    TouchButton: {key: F}
    children: {Knob: {Rect: {size: 50, at: [-120, 0]}, children: {Fire: {}, Aim: {}}}}
  LeftFire: {Rect: {at: [-200, 0], size: 100}, Image: {}, TouchButton: {button: Fire3}}
)");
        Controls::SetPlayerInControl(*canvas, true);
        Step();
    }
    ~FireMode() override { SaveData::Reset(); }

    static bool ByButton() { return SaveData::Instance().ShootModeAuto; }
    float KnobX() const { return canvas->Find("Switch/Knob")->Get<Rect>()->AnchoredPosition().x; }
    bool Shown(std::string_view name) const { return canvas->Find(name)->IsActiveSelf(); }
    // Finger 0 goes down and up at the middle of the object, with a step between so that both are
    // seen.
    void Tap(std::string_view name) {
        const Vec2 at = WorldAreaOf(*canvas->Find(name)).Center();
        Input::Push(PointerEvent{Down, 0, at});
        Step();
        Input::Push(PointerEvent{Up, 0, at});
        Step();
    }

    Object* canvas = nullptr;
};

TEST_F(FireMode, TheKnobStartsOnTheSideOfTheSavedModeAndATapFlipsIt) {
    // The layout puts the knob at -120, so 120 shows that the start moved it to suit the saved
    // mode.
    EXPECT_FLOAT_EQ(KnobX(), 120);
    EXPECT_TRUE(Shown("Switch/Knob/Fire"));
    EXPECT_FALSE(Shown("Switch/Knob/Aim"));
    EXPECT_TRUE(Shown("LeftFire"));

    Tap("Switch");
    EXPECT_FALSE(ByButton());
    EXPECT_FLOAT_EQ(KnobX(), -120);
    EXPECT_FALSE(Shown("Switch/Knob/Fire"));
    EXPECT_TRUE(Shown("Switch/Knob/Aim"));
    EXPECT_FALSE(Shown("LeftFire"));

    Input::Push(KeyEvent{Key::F, true});
    Step();
    Input::Push(KeyEvent{Key::F, false});
    Step();
    EXPECT_TRUE(ByButton());
    EXPECT_FLOAT_EQ(KnobX(), 120);
}

TEST_F(FireMode, TheSwitchStepsAsideExactlyWhileTheSecondFireButtonIsHeldAndFStillWorks) {
    const Vec2 fire = WorldAreaOf(*canvas->Find("LeftFire")).Center();
    // Finger 1 goes down and is never lifted in this test, so the switch can only come back
    // because its button went away.
    Input::Push(PointerEvent{Down, 1, fire});
    Step();
    EXPECT_FALSE(Shown("Switch"));
    Input::Push(KeyEvent{Key::F, true});
    Step();
    Input::Push(KeyEvent{Key::F, false});
    Step();
    EXPECT_FALSE(ByButton());
    // Firing by aim takes the second button away, and the finger with it, so the switch comes back.
    EXPECT_FALSE(Shown("LeftFire"));
    Step();
    EXPECT_TRUE(Shown("Switch"));
}

TEST_F(FireMode, LiftingTheSecondFireButtonBringsTheSwitchBack) {
    const Vec2 fire = WorldAreaOf(*canvas->Find("LeftFire")).Center();
    Input::Push(PointerEvent{Down, 1, fire});
    Step();
    // The second step checks that the switch stays away for as long as the finger is down, not
    // just in the first frame.
    Step();
    EXPECT_FALSE(Shown("Switch"));
    Input::Push(PointerEvent{Up, 1, fire});
    Step();
    EXPECT_TRUE(Shown("Switch"));
    EXPECT_TRUE(ByButton());
}

class FireModeByAim : public FireMode {
protected:
    // The base constructor loads the canvas, so the mode has to be handed to it and cannot be set
    // afterwards.
    FireModeByAim() : FireMode(false) {}
};

TEST_F(FireModeByAim, AKnobLaidOutOnTheLeftStaysThereAndHidesTheSecondButton) {
    // A start that mirrored the knob whatever the mode would put it at 120 here.
    EXPECT_FLOAT_EQ(KnobX(), -120);
    EXPECT_FALSE(Shown("LeftFire"));
    EXPECT_TRUE(Shown("Switch/Knob/Aim"));
}

}  // namespace
}  // namespace qm::test
