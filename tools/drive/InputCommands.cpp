// What a player does with mouse, fingers and keyboard.
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/Soundness.h"
#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/framework/UIManager.h"

namespace qm::drive {
namespace {

using enum PointerAction;

// Outside the screen, so that the touch which only changes the device lands on nothing.
constexpr Vec2 kOffScreen{-1, -1};

/// A captured mouse cannot point, so a finger does.
int FreePointer() { return Input::IsMouseCaptured() || Input::LastDevice() == InputDevice::Touch ? 0 : kMousePointer; }

// One frame for each event, so the game sees a press and its release in different frames. Without
// the focus Step would run no frame, so that fails here.
void Send(Driver& driver, InputEvent event) {
    if (!App::Current().hasFocus) Fail("the game is paused");
    Input::Push(std::move(event));
    driver.Step();
}

// With 10 frames from x = 0 to x = 100 the pointer goes down at 0, moves to 10, 20 and so on up to
// 100, and is released there. The pointer is chosen once at the start, so the whole gesture uses
// the same one even if the device or the capture changes on the way.
void Drag(Driver& driver, Vec2 from, Vec2 to, int frames) {
    const int pointer = FreePointer();
    // Pushed without a frame of its own, so the pointer reaches the place in the same frame as the
    // press.
    Input::Push(PointerEvent{Move, pointer, from});
    Send(driver, PointerEvent{Down, pointer, from});
    for (int i = 1; i <= frames; ++i) {
        Send(driver, PointerEvent{Move, pointer, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))});
    }
    Send(driver, PointerEvent{Up, pointer, to});
    // One more frame for what the release has set off.
    driver.Step();
}

void Click(Driver& driver, Vec2 point) { Drag(driver, point, point, 0); }
void Drag(Driver& driver, Vec2 from, Vec2 to) { Drag(driver, from, to, 10); }

// A mouse motion without distance is enough to switch to the mouse. For touch, a finger goes down
// and is cancelled within one frame, so the device changes without a completed tap.
void UseDevice(Driver& driver, InputDevice device) {
    if (Input::LastDevice() == device) return;
    if (device == InputDevice::MouseAndKeyboard) return Send(driver, MotionEvent{});
    Input::Push(PointerEvent{Down, 0, kOffScreen});
    Send(driver, PointerEvent{Cancel, 0, kOffScreen});
}

InputEvent EventOf(Key key, bool down) {
    // The left button is sent as a pointer event at the mouse's present place, not as a key.
    if (key != Key::MouseLeft) return KeyEvent{key, down};
    return PointerEvent{down ? Down : Up, kMousePointer, Input::MousePosition()};
}

void SetKey(Driver& driver, Key key, bool down) {
    // A pad button leaves the device as it is; every other key belongs to mouse and keyboard.
    if (!IsPadButton(key)) UseDevice(driver, InputDevice::MouseAndKeyboard);
    Send(driver, EventOf(key, down));
}

void Hold(Driver& driver, Key key, float seconds) {
    SetKey(driver, key, true);
    // The press has already taken a frame, which is taken off here. Zero seconds therefore still
    // hold the key for one frame.
    driver.Pass(std::max(seconds - Time::kFixedStep, 0.f));
    SetKey(driver, key, false);
}

Vec2 RandomPoint(RandomSource& random) {
    return Vec2{random.Value(), random.Value()} * Vec2(App::Current().screenSize);
}

/// Mostly a button, since few other points do anything.
Vec2 RandomTarget(RandomSource& random) {
    const std::vector<Ref<Object>> buttons = FindButtons();
    // About one time in seven the target is any point of the screen, even when there are buttons.
    if (buttons.empty() || random.Value() < 0.15f) return RandomPoint(random);
    return *Ui::FindPressPoint(*random.Pick(buttons));
}

void ActAtRandom(Driver& driver) {
    RandomSource& random = driver.random;
    const float choice = random.Value();
    // One draw decides the action: 20 per cent press a key, 15 per cent drag and the other 65 per
    // cent click.
    if (choice < 0.2f) {
        // The range starts at 1, which leaves out the key with the value 0.
        const auto key = static_cast<Key>(random.Range(1, static_cast<int>(kKeyCount)));
        if (Input::IsKeyboardClaimed()) Input::Push(TextEvent{EnumName(key)});
        return Hold(driver, key, random.Range(0.f, 0.3f));
    }
    const Vec2 target = RandomTarget(random);
    choice < 0.35f ? Drag(driver, target, RandomPoint(random)) : Click(driver, target);
}

// What a battle reads beside the mouse: the keys that move, and the others of docs/input.md.
constexpr Key kMoveKeys[] = {Key::W, Key::A, Key::S, Key::D};
constexpr Key kBattleKeys[] = {
    Key::Space,   Key::R,       Key::V,       Key::Q,       Key::Z,       Key::X,       Key::C,
    Key::N,       Key::F,       Key::Tab,     Key::P,       Key::E,       Key::I,       Key::Escape,
    Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4, Key::Keypad5, Key::Keypad6, Key::MouseRight,
};

void Look(Driver& driver, Vec2 delta) {
    if (!Input::IsMouseCaptured()) Send(driver, MotionEvent{});  // takes over from touch, or lets a capture begin
    // Asked again, because the motion above may have started the capture. If it has not, there is
    // no look.
    if (Input::IsMouseCaptured()) Send(driver, MotionEvent{delta});
}

/// In control of the player, mostly what a player does: walks, looks round, fires, and now and then anything else.
void PlayAtRandom(Driver& driver) {
    RandomSource& random = driver.random;
    // The limits are cumulative: 30 per cent walk, 15 look round, 15 fire, 20 press another battle
    // key, and the last 20 do what ActAtRandom picks.
    const float choice = random.Value();
    if (choice < 0.3f) return Hold(driver, random.Pick(kMoveKeys), random.Range(0.2f, 1.5f));
    if (choice < 0.45f) return Look(driver, {random.Range(-300.f, 300.f), random.Range(-80.f, 80.f)});
    if (choice < 0.6f) return Hold(driver, Key::MouseLeft, random.Range(0.1f, 1.f));
    if (choice < 0.8f) return Hold(driver, random.Pick(kBattleKeys), random.Range(0.f, 0.3f));
    ActAtRandom(driver);
}

/// Keeps a check running after every frame for as long as it lives.
class StandingCheck {
public:
    StandingCheck(Driver& driver, std::function<void()> check) : driver(driver) {
        driver.standingOrders.push_back(std::move(check));
    }
    // Removes the last order, whichever that is. No order may be added and left behind while the
    // check lives, and several checks must end in the reverse of their order of creation.
    ~StandingCheck() { driver.standingOrders.pop_back(); }
    StandingCheck(const StandingCheck&) = delete;
    StandingCheck& operator=(const StandingCheck&) = delete;

private:
    Driver& driver;
};

enum class Device { Mouse, Touch };

const Command kClick("click", "NAME", [](Driver& driver, Arguments& in) { Click(driver, PressPointOf(in.Rest())); });

// From the top left, as a shot shows the screen; the engine counts from the bottom left.
const Command kClickAt("click at", "X Y", [](Driver& driver, Arguments& in) {
    // Braces evaluate from left to right, so X is read before Y; the arguments of a function call
    // would have no such order. On a screen 720 high, a Y of 100 becomes 620.
    const Vec2 point{in.Number(), in.Number()};
    Click(driver, {point.x, static_cast<float>(App::Current().screenSize.y) - point.y});
});

const Command kDismiss("dismiss", "PANEL BUTTON", [](Driver& driver, Arguments& in) {
    const std::string panel = in.Word();
    const std::string button = panel + "/" + in.Rest();
    // The names are captured by value because the order outlives this command and its arguments.
    driver.standingOrders.emplace_back([&driver, panel, button] {
        if (UIManager::Instance().GetTopPanel() != panel) return;
        // Only the first match that can be pressed is clicked; if there is none, the order tries
        // again after the next frame.
        for (const Ref<Object>& object : FindVisible(button)) {
            if (const std::optional<Vec2> point = Ui::FindPressPoint(*object)) return Click(driver, *point);
        }
    });
});

const Command kDrag("drag", "NAME NAME", [](Driver& driver, Arguments& in) {
    // The first name is read in a statement of its own, since the order in which a call's
    // arguments are evaluated is not fixed. A name with blanks needs double quotes here, unlike in
    // "click".
    const Vec2 from = PressPointOf(in.Word());
    Drag(driver, from, PressPointOf(in.Word()));
});

const Command kType("type", "TEXT", [](Driver& driver, Arguments& in) {
    if (!Input::IsKeyboardClaimed()) Fail("no text field has the focus");
    Send(driver, TextEvent{in.Rest()});
});

const Command kKey("key", "KEY", [](Driver& driver, Arguments& in) { Hold(driver, in.Choice<Key>("key"), 0); });

const Command kHold("hold", "KEY SECONDS", [](Driver& driver, Arguments& in) {
    const Key key = in.Choice<Key>("key");
    Hold(driver, key, in.Seconds());
});

// The key stays down over the following lines until "release" lets it go.
const Command kPress("press", "KEY",
                     [](Driver& driver, Arguments& in) { SetKey(driver, in.Choice<Key>("key"), true); });

const Command kRelease("release", "KEY",
                       [](Driver& driver, Arguments& in) { SetKey(driver, in.Choice<Key>("key"), false); });

const Command kPad("pad", "AXIS VALUE", [](Driver& driver, Arguments& in) {
    const PadAxis axis = in.Choice<PadAxis>("axis");
    Send(driver, PadAxisEvent{axis, in.Number()});
});

const Command kLook("look", "DX DY", [](Driver& driver, Arguments& in) {
    const Vec2 delta{in.Number(), in.Number()};
    if (!Input::IsMouseCaptured()) Send(driver, MotionEvent{});  // takes over from touch, or lets a capture begin
    // Unlike Look, which quietly does nothing, a script that asks for a look and has no captured
    // mouse fails.
    if (!Input::IsMouseCaptured()) Fail("the player is not in control");
    Send(driver, MotionEvent{delta});
});

const Command kUse("use", "mouse|touch", [](Driver& driver, Arguments& in) {
    UseDevice(driver,
              in.Choice<Device>("device") == Device::Touch ? InputDevice::Touch : InputDevice::MouseAndKeyboard);
});

/// Also fails on a number of the save below zero, and on a screen that has no way on for too long.
const Command kMonkey("monkey", "COUNT", [](Driver& driver, Arguments& in) {
    const int count = in.Count();
    // Declared before the check that refers to it, so that it is destroyed after it.
    DeadEndWatch watch;
    const StandingCheck check(driver, [&watch] { watch.Frame(); });
    for (int left = count; left > 0; --left) {
        Controls::IsPlayerInControl() ? PlayAtRandom(driver) : ActAtRandom(driver);
        driver.Pass(driver.random.Range(0.f, 0.4f));
        App::Current().wantsQuit = false;  // finding the way out does not end the test
        CheckBalances();
    }
    driver.Print(Format("monkey: {} actions over {}", count, watch.Summary()));
});

}  // namespace
}  // namespace qm::drive
