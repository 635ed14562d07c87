/*
 * Turns queued input events into one steady picture of the player's input for each frame. Pushing
 * only stores an event; the run in the input phase clears what lasted one frame, applies the queue
 * in order, then deals with lost focus, a claimed keyboard and mouse capture, in that order. Key
 * states are kept as edges and a held flag, while pointer events pass through a filter that keeps
 * downs and ups paired. The free functions at the end read or set the state of the one system.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/World.h"

namespace qm {
namespace {

bool IsDebugKey(Key key) { return key == Key::K || key == Key::B || key == Key::Alpha1; }

// Sticks rest a little off their middle, and triggers a little above zero.
constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerDeadZone = 0.05f;
/// A stick or trigger moved so far is the player's doing, not drift.
constexpr float kDeliberate = 0.5f;

// The direction stays and only the length is rescaled: a reach of 0.6 gives (0.6 - 0.2) / 0.8 =
// 0.5, and a corner beyond 1 is cut to 1. The early return also keeps a stick at zero from being
// divided by its own length.
Vec2 BeyondDeadZone(Vec2 stick) {
    const float reach = length(stick);
    if (reach <= kStickDeadZone) return {};
    return stick / reach * std::min((reach - kStickDeadZone) / (1 - kStickDeadZone), 1.f);
}

class InputSystem : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        BeginFrame();
        for (const InputEvent& event : std::exchange(queue, {})) {
            std::visit([this](const auto& each) { Apply(each); }, event);
        }
        // Comes after the queue, so that presses which arrived in this same frame are let go too.
        if (!App::Current().hasFocus) ReleaseAll();
        // Lets go of keys that were already held when the keyboard was claimed.
        if (claimant) ReleaseKeys();
        UpdateCapture();
    }

    Press StateOf(Key key) const {
        const Press& press = keys[static_cast<size_t>(key)];
        // A claim made in the middle of a frame hides held keys at once, before the next run
        // releases them; a key that only reads as released still shows.
        return claimant && !IsMouseButton(key) && press.IsHeld() ? Press() : press;
    }

    float Pad(PadAxis axis) const {
        const auto at = [&](PadAxis each) { return pad[static_cast<size_t>(each)]; };
        switch (axis) {
            case PadAxis::LeftX:
            case PadAxis::LeftY:
                // The comparison picks the component: false is 0 for x, true is 1 for y. Both axes
                // go in together because the dead zone is round.
                return BeyondDeadZone({at(PadAxis::LeftX), at(PadAxis::LeftY)})[axis == PadAxis::LeftY];
            case PadAxis::RightX:
            case PadAxis::RightY:
                return BeyondDeadZone({at(PadAxis::RightX), at(PadAxis::RightY)})[axis == PadAxis::RightY];
            default:
                return Clamp01(InverseLerp(kTriggerDeadZone, 1, at(axis)));
        }
    }

    std::vector<InputEvent> queue;
    std::vector<PointerEvent> pointerEvents;
    std::vector<Keystroke> keystrokes;
    Vec2 mousePosition;
    Vec2 motion;
    float wheel = 0;
    InputDevice device = InputDevice::MouseAndKeyboard;
    Ref<const Tracked> claimant;
    bool wantsCapture = false;
    bool isCaptured = false;

private:
    Press& At(Key key) { return keys[static_cast<size_t>(key)]; }

    void BeginFrame() {
        for (Press& press : keys) press.BeginFrame();
        pointerEvents.clear();
        keystrokes.clear();
        motion = {};
        wheel = 0;
    }

    void Apply(const PointerEvent& event) {
        if (event.pointer == kMousePointer) {
            ApplyMouse(event);
            // A captured mouse still updates its position, wheel and left button above, but sends
            // no pointer event.
            if (isCaptured) return;
        } else if (event.action == PointerAction::Down) {
            device = InputDevice::Touch;
        }
        Forward(event);
    }

    void ApplyMouse(const PointerEvent& event) {
        mousePosition = event.position;
        wheel += event.scroll.y;
        if (event.action == PointerAction::Down) device = InputDevice::MouseAndKeyboard;
        if (event.action != PointerAction::Move && event.action != PointerAction::Wheel) {
            At(Key::MouseLeft).Set(event.action == PointerAction::Down);
        }
    }

    /// Drops what would break the pairing of downs and ups, such as the release of a press from before a capture.
    void Forward(const PointerEvent& event) {
        const auto known = std::ranges::find(pressing, event.pointer, &PointerEvent::pointer);
        if (known == pressing.end()) {
            // A mouse that is up may still move, scroll or cancel its hover; a finger without a
            // down is dropped, and so is an up without one.
            const bool hovers = event.pointer == kMousePointer && event.action != PointerAction::Up;
            if (event.action == PointerAction::Down) pressing.push_back(event);
            if (event.action == PointerAction::Down || hovers) pointerEvents.push_back(event);
        } else if (event.action != PointerAction::Down) {
            known->position = event.position;
            if (event.action == PointerAction::Up || event.action == PointerAction::Cancel) pressing.erase(known);
            pointerEvents.push_back(event);
        }
    }

    void Apply(const KeyEvent& event) {
        if (event.key == Key::None) return;
        // Kept apart from the key's Press, which a claim lets go while the finger is still on the
        // key: once the claim ends, the keyboard's repeats of that key do not count as a new
        // press.
        const bool repeats = std::exchange(physicallyDown[static_cast<size_t>(event.key)], event.down);
        if (!event.down) return At(event.key).Set(false);
        device = IsPadButton(event.key) ? InputDevice::Gamepad : InputDevice::MouseAndKeyboard;
        if (claimant && !IsMouseButton(event.key)) {
            keystrokes.push_back({event.key, {}});
        } else if (!repeats && (App::Current().isDebug || !IsDebugKey(event.key))) {
            At(event.key).Set(true);
        }
    }

    void Apply(const TextEvent& event) {
        if (claimant) keystrokes.push_back({Key::None, event.text});
    }

    void Apply(const PadAxisEvent& event) {
        const bool isTrigger = event.axis == PadAxis::LeftTrigger || event.axis == PadAxis::RightTrigger;
        const float value = Clamp(event.value, isTrigger ? 0.f : -1.f, 1.f);
        pad[static_cast<size_t>(event.axis)] = value;
        if (std::abs(value) >= kDeliberate) device = InputDevice::Gamepad;
    }

    void Apply(const MotionEvent& event) {
        motion += event.delta;
        if (pressing.empty()) device = InputDevice::MouseAndKeyboard;
    }

    void ReleaseKeys() {
        // Stops at the first mouse button, so those must stay the last entries of Key.
        for (size_t i = 0; !IsMouseButton(static_cast<Key>(i)); ++i) keys[i].Set(false);
    }

    // Each cancel takes its pointer out of the pressing list, which ends the loop. Forgetting what
    // is physically down makes a key's next down count as new.
    void ReleaseAll() {
        for (Press& press : keys) press.Set(false);
        physicallyDown = {};
        pad = {};
        while (!pressing.empty()) Forward({PointerAction::Cancel, pressing.back().pointer, pressing.back().position});
    }

    void UpdateCapture() {
        const bool captures = wantsCapture && App::Current().hasFocus && device != InputDevice::Touch;
        if (std::exchange(isCaptured, captures) || !captures) return;
        // The click that returns to the game is not meant for it.
        Forward({PointerAction::Cancel, kMousePointer, mousePosition});
        // Blank states wipe the edges as well, so the click shows neither as a press nor, when the
        // button comes up later, as a release.
        At(Key::MouseLeft) = At(Key::MouseRight) = At(Key::MouseMiddle) = {};
        motion = {};
    }

    std::array<Press, kKeyCount> keys;
    std::array<bool, kKeyCount> physicallyDown{};
    /// As the pad reports them.
    std::array<float, kPadAxisCount> pad{};
    /// The pointers that are down, each where it was last.
    std::vector<PointerEvent> pressing;
};

InputSystem& State() { return SystemOf<InputSystem>(); }

}  // namespace

void Input::Push(InputEvent event) { State().queue.push_back(std::move(event)); }

Press Input::StateOf(Key key) { return State().StateOf(key); }

std::span<const PointerEvent> Input::PointerEvents() { return State().pointerEvents; }
Vec2 Input::MousePosition() { return State().mousePosition; }
Vec2 Input::MouseMotion() { return State().motion; }
float Input::MouseWheel() { return State().wheel; }
InputDevice Input::LastDevice() { return State().device; }
float Input::Pad(PadAxis axis) { return State().Pad(axis); }

void Input::ClaimKeyboard(const Tracked& owner) { State().claimant = owner; }
void Input::ReleaseKeyboard(const Tracked& owner) {
    if (State().claimant == &owner) State().claimant = nullptr;
}
bool Input::IsKeyboardClaimed() { return static_cast<bool>(State().claimant); }
std::span<const Keystroke> Input::Keystrokes() { return State().keystrokes; }

void Input::RequestMouseCapture(bool wanted) { State().wantsCapture = wanted; }
// The focus is asked again because the stored answer dates from the last run.
bool Input::IsMouseCaptured() { return State().isCaptured && App::Current().hasFocus; }

}  // namespace qm
