/*
 * Feeds raw input events into the Controls scene and checks what the named axes and buttons answer
 * for touch, mouse with keyboard, and gamepad. The fixture loads the scene, and Frame queues its
 * events in order and then steps the world once, so the checks after it read the state which that
 * frame produced. Presses and releases are therefore checked right after the frame that caused
 * them, while held buttons and axes are followed over several frames. Some tests also switch the
 * focus or the Controls object off and on, to see that no earlier input lingers.
 */
#include "engine/controls/Controls.h"
#include "engine/controls/TouchControls.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using enum PointerAction;

class ControlsTest : public WorldTest {
protected:
    ControlsTest() {
        Scene::Load("Controls");
        Step(2);
    }

    void Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Push(event);
        Step();
    }
    // The name must exist in the loaded scene, because the found object is dereferenced at once.
    static Vec2 At(std::string_view name) { return WorldAreaOf(*Scene::Find(name)).Center(); }
    // Raw axes show their full value in the first frame. The plain Horizontal axis is still below
    // 0.5 then and has caught up with the raw one 0.3 seconds later.
    static Vec3 Walk() { return {Controls::RawAxis("Horizontal"), Controls::RawAxis("Vertical"), 0}; }
    static Vec3 Look() { return {Controls::Axis("Mouse X"), Controls::Axis("Mouse Y"), 0}; }
};

TEST_F(ControlsTest, EachControlOwnsOneFingerFromDownToUp) {
    const Vec2 stick = At("base");
    const Vec2 fire = At("btn_Fire");
    // Fingers 0 and 2 land on the same stick. Finger 0 comes first in the list, so the stick
    // belongs to it.
    Frame({PointerEvent{Down, 0, stick}, PointerEvent{Down, 1, fire}, PointerEvent{Down, 2, stick}});
    EXPECT_TRUE(Controls::Button("Fire1").WasPressed());

    // If finger 2 counted, its pull to the left would make the walk negative in x. The 500 pixels
    // of finger 0 still give a walk of length 1. Finger 1 slides onto the jump button without
    // pressing it, as it still belongs to the fire button.
    Frame({PointerEvent{Move, 2, stick - Vec2(50, 0)}, PointerEvent{Move, 0, stick + Vec2(0, 500)},
           PointerEvent{Up, 2, stick}, PointerEvent{Move, 1, At("btn_Jump")}});
    EXPECT_TRUE(Near(Walk(), {0, 1, 0}));
    EXPECT_TRUE(Controls::Button("Fire1").IsHeld());
    EXPECT_FALSE(Controls::Button("Fire1").WasPressed() || Controls::Button(Key::Space).IsHeld());
    EXPECT_GT(Look().x, 0) << "the fire button looks while it is dragged";

    // Finger 1 is lifted over the jump button, yet the release goes to Fire1, where the finger
    // went down.
    Frame({PointerEvent{Up, 0, stick}, PointerEvent{Up, 1, At("btn_Jump")}});
    EXPECT_EQ(Walk(), kZero);
    EXPECT_TRUE(Controls::Button("Fire1").WasReleased());
}

TEST_F(ControlsTest, ASwipeTurnsAsFarOnAnyScreenAndAtAnyFrameRate) {
    const auto swipe = [&](IVec2 size, int frames) {
        App::Current().screenSize = size;
        Step();
        const Vec2 from = Vec2(size) / 2.f;
        Frame({PointerEvent{Down, 0, from}});
        Vec3 total;
        for (int i = 1; i <= frames; ++i) {
            // The way is a share of the screen height: 0.2 of it across is 120 pixels at 600 and
            // 288 at 1440. Both swipes must turn equally far, whether cut into 2 moves or 30.
            Frame({PointerEvent{Move, 0, from + Vec2(0.2f, 0.1f) * float(size.y * i) / float(frames)}});
            total += Look();
        }
        Frame({PointerEvent{Cancel, 0}});
        // The frame of the cancel is added too, so a turn that is still being paid out after the
        // last move is not missing from the sum.
        return total + Look();
    };
    const Vec3 small = swipe({800, 600}, 2);
    EXPECT_TRUE(small.x > 5 && small.y > 0);
    EXPECT_TRUE(Near(swipe({3440, 1440}, 30), small));
}

TEST_F(ControlsTest, MouseAndKeyboardFeedTheSameNames) {
    Frame({KeyEvent{Key::W}, KeyEvent{Key::D}, MotionEvent{{100, 0}}, PointerEvent{Down}, KeyEvent{Key::MouseRight},
           KeyEvent{Key::Escape}});
    // Two keys at a right angle give a vector of length 1, so each part is 0.707 rather than 1.
    EXPECT_TRUE(Near(Walk(), {0.707f, 0.707f, 0}));
    EXPECT_THAT(Controls::Axis("Horizontal"), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(0.5f)));
    EXPECT_GT(Look().x, 0);
    for (const char* name : {"Fire1", "Fire2", "Pause"}) EXPECT_TRUE(Controls::Button(name).WasPressed()) << name;

    Pass(0.3f);
    EXPECT_EQ(Controls::Axis("Horizontal"), Walk().x);
    EXPECT_EQ(Look(), kZero);
    EXPECT_THAT(ErrorOf([] { Controls::Button("Fire4"); }), HasSubstr("no button 'Fire4'"));
}

TEST_F(ControlsTest, AGamepadFeedsTheSameNamesAndItsTriggers) {
    Frame({PadAxisEvent{PadAxis::LeftX, -1}, PadAxisEvent{PadAxis::RightX, 1}, PadAxisEvent{PadAxis::RightTrigger, 1}});
    EXPECT_TRUE(Near(Walk(), {-1, 0, 0}));
    // A fully pushed stick turns by 60 a second, so one step gives 60 times its length.
    EXPECT_NEAR(Look().x, 60 * Time::kFixedStep, 1e-4f);
    EXPECT_EQ(Controls::Axis("RightTrigger"), 1);
    EXPECT_EQ(Controls::Axis("LeftTrigger"), 0);

    // The sticks and the trigger are still pushed here, so the zeros below come from the controls
    // being off and not from the pad.
    Scene::Find("Controls")->SetActive(false);
    Step();
    EXPECT_EQ(Walk() + Look(), kZero);
    EXPECT_EQ(Controls::Axis("RightTrigger"), 0);
}

TEST_F(ControlsTest, WithoutControlTheMouseIsFreeAndNothingAnswers) {
    Object& controls = *Scene::Find("Controls");
    EXPECT_TRUE(Input::IsMouseCaptured());
    controls.SetActive(false);
    Step();
    EXPECT_FALSE(Input::IsMouseCaptured());

    Frame({KeyEvent{Key::W}, KeyEvent{Key::R}, MotionEvent{{100, 0}}, PointerEvent{Down}});
    EXPECT_EQ(Walk() + Look(), kZero);
    EXPECT_FALSE(Controls::Button(Key::R).IsHeld());

    controls.SetActive(true);
    // The mouse button went down while the controls were off and has not come up. The first check
    // runs before a step and the next two after one each, so the old click must not surface late.
    for (int frame = 0; frame < 3; ++frame, Step()) {
        EXPECT_FALSE(Controls::Button("Fire1").IsHeld()) << "the click that closed a panel fires no shot";
    }
    EXPECT_TRUE(Input::IsMouseCaptured());
}

TEST_F(ControlsTest, NothingStaysHeldAfterTheFocusOrTheControlsGo) {
    Object& controls = *Scene::Find("Controls");
    const std::function<void(bool)> ways[] = {[&](bool on) { world->SetFocus(on); },
                                              [&](bool on) { controls.SetActive(on); }};
    for (const auto& set : ways) {
        Frame({PointerEvent{Down, 0, At("base") + Vec2(60, 0)}, PointerEvent{Down, 1, At("btn_Reload")}});
        ASSERT_TRUE(Walk().x > 0 && Controls::Button(Key::R).IsHeld());
        // The fingers stay down while the state goes off and on again, so the stick and the button
        // must not pick them up anew.
        for (const bool on : {false, true}) {
            set(on);
            Step();
        }
        EXPECT_EQ(Walk(), kZero);
        EXPECT_FALSE(Controls::Button(Key::R).IsHeld());
        // Lifts both fingers, so that the next way starts with fresh ones.
        Frame({PointerEvent{Up, 0}, PointerEvent{Up, 1}});
    }
}

TEST_F(ControlsTest, AButtonThatIsGivenAKeyRaisesAndShowsIt) {
    Object& button = *Scene::Find("btn_Knife");
    button.Get<TouchButton>()->SetKey(Key::Z);
    EXPECT_EQ(button.GetBelow<Text>()->GetText(), "Z");
    // Down and up fall into one frame. The press must still be seen in it, and the key must be
    // free after the next step.
    Frame({PointerEvent{Down, 0, At("btn_Knife")}, PointerEvent{Up, 0, At("btn_Knife")}});
    EXPECT_TRUE(Controls::Button(Key::Z).WasPressed());
    Step();
    EXPECT_FALSE(Controls::Button(Key::Z).IsHeld());
}

}  // namespace
}  // namespace qm::test
