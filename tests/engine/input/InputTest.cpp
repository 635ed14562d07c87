/*
 * Checks how queued events turn into the state of one frame: keys pressed, held and released,
 * pointer events, pad axes, and the device used last. Frame pushes events and steps once, and the
 * checks then read that frame. Keyboard claims, mouse capture and focus change who receives the
 * events, and the tests follow input that is already down across such a change.
 */
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using enum PointerAction;

class InputTest : public WorldTest {
protected:
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) Input::Push(event);
        Step();
    }
    static std::vector<PointerAction> Actions() {
        std::vector<PointerAction> actions;
        for (const PointerEvent& event : Input::PointerEvents()) actions.push_back(event.action);
        return actions;
    }
};

TEST_F(InputTest, ATapWithinOneFrameIsSeenAndARepeatIsNoPress) {
    // A key that goes down and up in one frame counts as pressed, held and released for that
    // frame, so a quick tap is not lost. It is no longer held in the next.
    Frame({KeyEvent{Key::R}, KeyEvent{Key::R, false}, KeyEvent{Key::W}});
    EXPECT_TRUE(Input::WasPressed(Key::R) && Input::IsHeld(Key::R) && Input::WasReleased(Key::R));

    // W has not come up since the last frame, so this second down is a key repeat and not a press.
    Frame({KeyEvent{Key::W}});
    EXPECT_FALSE(Input::IsHeld(Key::R) || Input::WasPressed(Key::W));
    EXPECT_TRUE(Input::IsHeld(Key::W));
}

TEST_F(InputTest, DebugKeysPassOnlyInDebugMode) {
    for (const bool debug : {false, true}) {
        App::Current().isDebug = debug;
        for (const Key key : {Key::K, Key::B, Key::Alpha1}) {
            Frame({KeyEvent{key}, KeyEvent{key, false}});
            EXPECT_EQ(Input::WasPressed(key), debug);
        }
    }
}

TEST_F(InputTest, AClaimTakesEveryKeyUntilItsOwnerDies) {
    Frame({KeyEvent{Key::W}});
    // The optional lets the test choose the moment at which the owner dies.
    std::optional<Tracked> field(std::in_place);
    Input::ClaimKeyboard(*field);
    // Under the claim the events go to the keystrokes in the order pushed, with the text second.
    // W, held since before the claim, is let go.
    Frame({KeyEvent{Key::K}, TextEvent{"к"}, KeyEvent{Key::Escape}});
    EXPECT_FALSE(Input::IsHeld(Key::W) || Input::WasPressed(Key::Escape));
    ASSERT_EQ(Input::Keystrokes().size(), 3u);
    EXPECT_EQ(Input::Keystrokes()[1].text, "к");

    field.reset();
    // No step has run since the owner died. The frame's Escape must not reach the game although
    // the claim is already gone.
    EXPECT_FALSE(Input::WasPressed(Key::Escape)) << "the key that closed the field";
    // Escape was not lifted, so it counts as a repeat, while R is pressed anew.
    Frame({KeyEvent{Key::Escape}, KeyEvent{Key::R}});
    EXPECT_FALSE(Input::WasPressed(Key::Escape)) << "its repeat";
    EXPECT_TRUE(Input::WasPressed(Key::R));
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    // One finger and the mouse are two pointers, hence the two cancels below.
    Frame({KeyEvent{Key::W}, PointerEvent{Down, 0}, PointerEvent{Down}});
    world->SetFocus(false);
    Frame();
    EXPECT_TRUE(Input::WasReleased(Key::W) && Input::WasReleased(Key::MouseLeft));
    EXPECT_THAT(Actions(), ElementsAre(Cancel, Cancel));

    world->SetFocus(true);
    // These pointers were already cancelled, so their late moves and releases are dropped.
    // Otherwise the interface would see an end without a beginning.
    Frame({PointerEvent{Move, 0}, PointerEvent{Up, 0}, PointerEvent{Up}});
    EXPECT_THAT(Actions(), IsEmpty());
}

TEST_F(InputTest, ACapturedMouseBypassesTheInterfaceAndForgetsTheClickBefore) {
    Frame({PointerEvent{Down}});
    // The capture shows its effect in the next frame, where the interface gets a cancel for the
    // click that was under way.
    Input::RequestMouseCapture(true);
    Frame();
    EXPECT_THAT(Actions(), ElementsAre(Cancel));
    EXPECT_FALSE(Input::IsHeld(Key::MouseLeft));

    // While captured, the mouse button still works as a key, but its pointer events are kept from
    // the interface.
    Frame({PointerEvent{Up}, PointerEvent{Down}});
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_TRUE(Input::WasPressed(Key::MouseLeft));

    // A touch frees the mouse although the request for capture has not been withdrawn.
    Frame({PointerEvent{Down, 0}});
    EXPECT_EQ(Input::LastDevice(), InputDevice::Touch);
    EXPECT_FALSE(Input::IsMouseCaptured());
}

TEST_F(InputTest, AGamepadsSticksIgnoreTheirRestAndItsButtonsAreKeys) {
    Frame({PadAxisEvent{PadAxis::LeftX, 0.15f}, PadAxisEvent{PadAxis::LeftY, -0.1f},
           PadAxisEvent{PadAxis::RightTrigger, 0.03f}});
    EXPECT_EQ(Input::Pad(PadAxis::LeftX), 0);
    EXPECT_EQ(Input::Pad(PadAxis::RightTrigger), 0);
    EXPECT_EQ(Input::LastDevice(), InputDevice::MouseAndKeyboard) << "drift is not a touch of the pad";

    // The values are limited: -3 reads as -1, and a trigger below 0 reads as 0. Reading 0.6 as 0.5
    // fits a rest zone of 0.2 with the remainder stretched: (0.6 - 0.2) / (1 - 0.2).
    Frame({PadAxisEvent{PadAxis::LeftX, 0.6f}, PadAxisEvent{PadAxis::LeftY, 0}, PadAxisEvent{PadAxis::RightY, -3},
           PadAxisEvent{PadAxis::RightTrigger, 1}, PadAxisEvent{PadAxis::LeftTrigger, -1}, KeyEvent{Key::PadB}});
    EXPECT_FLOAT_EQ(Input::Pad(PadAxis::LeftX), 0.5f);
    EXPECT_FLOAT_EQ(Input::Pad(PadAxis::RightY), -1);
    EXPECT_FLOAT_EQ(Input::Pad(PadAxis::RightTrigger), 1);
    EXPECT_FLOAT_EQ(Input::Pad(PadAxis::LeftTrigger), 0);
    EXPECT_TRUE(Input::WasPressed(Key::PadB));
    EXPECT_EQ(Input::LastDevice(), InputDevice::Gamepad);

    // No event centres the stick or lifts the button, so the loss of focus alone has to reset
    // them.
    world->SetFocus(false);
    Frame();
    EXPECT_EQ(Input::Pad(PadAxis::LeftX), 0);
    EXPECT_TRUE(Input::WasReleased(Key::PadB));
}

}  // namespace
}  // namespace qm::test
