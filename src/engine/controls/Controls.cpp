/*
 * Answers questions about axes and buttons by name from the current `ControlState`. Touch and
 * physical presses are merged, and while nobody holds control the answers are neutral.
 */
#include "engine/controls/Controls.h"

#include "engine/controls/ControlState.h"
#include "engine/input/Input.h"

namespace qm {
namespace {

// Only the first two axes depend on `move`; the others are the same for `Axis` and `RawAxis`.
float AxisOf(std::string_view name, Vec2 move) {
    if (name == "Horizontal") return move.x;
    if (name == "Vertical") return move.y;
    if (name == "Mouse X") return ControlState::Current().Look().x;
    if (name == "Mouse Y") return ControlState::Current().Look().y;
    if (name == "LeftTrigger") return ControlState::Current().IsInControl() ? Input::Pad(PadAxis::LeftTrigger) : 0;
    if (name == "RightTrigger") return ControlState::Current().IsInControl() ? Input::Pad(PadAxis::RightTrigger) : 0;
    throw std::invalid_argument(Format("there is no axis '{}'", name));
}

// Looks without inserting, so a control that was never touched reads as a blank press.
Press TouchState(const auto& presses, const auto& name) {
    const auto found = presses.find(name);
    return found == presses.end() ? Press() : found->second.press;
}

}  // namespace

float Controls::Axis(std::string_view name) {
    // The eased movement takes time to run down after control is lost, so it is cut off here.
    // `RawAxis` needs no such test, as `Move` makes its own.
    return AxisOf(name, IsPlayerInControl() ? ControlState::Current().easedMove : Vec2());
}

float Controls::RawAxis(std::string_view name) { return AxisOf(name, ControlState::Current().Move()); }

Press Controls::Button(std::string_view name) {
    const ControlState& state = ControlState::Current();
    Press press = TouchState(state.touchButtons, name);
    // An unknown name throws here, even while nobody is in control. Going through the overload for
    // keys lets a key held by touch work the button it is bound to.
    for (const Key key : state.bindings.KeysOf(name)) press.Merge(Button(key));
    return state.IsInControl() ? press : Press();
}

Press Controls::Button(Key key) {
    const ControlState& state = ControlState::Current();
    Press press = TouchState(state.touchKeys, key);
    press.Merge(ControlState::PhysicalState(key));
    return state.IsInControl() ? press : Press();
}

void Controls::SetPlayerInControl(const Tracked& owner, bool inControl) {
    ControlState::Current().SetInControl(owner, inControl);
}

bool Controls::IsPlayerInControl() { return ControlState::Current().IsInControl(); }

}  // namespace qm
