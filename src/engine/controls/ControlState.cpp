/*
 * Combines touch, keyboard, mouse and gamepad into one movement and one look, and yields neither
 * unless some owner holds control. `Run` opens the frame: it readies the touch presses, clears the
 * last swipe, eases the movement and renews the request for the mouse. Owners come and go through
 * `SetInControl`.
 */
#include "engine/controls/ControlState.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Resources.h"

namespace qm {
namespace {

const ResourceFormat kBindings = ResourceFormat::Of<Bindings>(".bindings.yaml");

// Two held keys for one direction still count as 1, and opposite directions cancel out in `Move`.
float Amount(const std::vector<Key>& keys) { return std::ranges::any_of(keys, Input::IsHeld) ? 1 : 0; }

}  // namespace

void Bindings::Describe(Fields<Bindings>& fields) {
    fields.Require("left", &Bindings::left);
    fields.Require("right", &Bindings::right);
    fields.Require("forward", &Bindings::forward);
    fields.Require("back", &Bindings::back);
    fields.Require("buttons", &Bindings::buttons);
    fields.Require("easeSeconds", &Bindings::easeSeconds);
    fields.Require("lookPerMousePixel", &Bindings::lookPerMousePixel);
    fields.Require("lookPerScreenHeight", &Bindings::lookPerScreenHeight);
    fields.Require("lookPerPadSecond", &Bindings::lookPerPadSecond);
    fields.Add("captions", &Bindings::captions);
}

// The reference points into `buttons`, so it holds only while that map is unchanged.
const std::vector<Key>& Bindings::KeysOf(std::string_view button) const {
    if (const std::vector<Key>* keys = buttons.Find(button)) return *keys;
    throw std::invalid_argument(Format("there is no button '{}'", button));
}

ControlState::ControlState() : bindings(*Resources::Require<Bindings>("Controls")) {
    Input::RequestMouseCapture(false);  // also makes the input's system first, so that it runs before this one
}

void ControlState::Run(Phase phase) {
    if (phase != Phase::Input) return;
    for (auto& [name, button] : touchButtons) button.press.BeginFrame();
    for (auto& [key, button] : touchKeys) button.press.BeginFrame();
    // Touch controls must report their swipe after this point in the frame, or it is lost.
    swipe = {};
    const Vec2 move = Move();
    // Without control `Move` gives zero, so the eased axes run back to rest.
    easedMove = {Ease(easedMove.x, move.x), Ease(easedMove.y, move.y)};
    Input::RequestMouseCapture(IsInControl());
}

// A change of direction starts from rest, or a sidestep would feel like ice.
float ControlState::Ease(float from, float to) const {
    if (bindings.easeSeconds <= 0) return to;
    // With an `easeSeconds` of 0.2, a frame of 0.05 seconds moves the axis by 0.25. Going from
    // -0.8 towards 1 it starts at 0 and reaches 0.25.
    return MoveTowards(from * to < 0 ? 0 : from, to, Time::UnscaledDelta() / bindings.easeSeconds);
}

bool ControlState::IsInControl() const {
    return std::ranges::any_of(owners, [](const Ref<const Tracked>& owner) { return static_cast<bool>(owner); });
}

void ControlState::SetInControl(const Tracked& owner, bool inControl) {
    // Removing the owner first keeps it listed once at most, so a single release undoes repeated
    // claims. Other owners keep their hold.
    std::erase_if(owners, [&](const Ref<const Tracked>& known) { return !known || known == &owner; });
    if (inControl) owners.emplace_back(owner);
    Input::RequestMouseCapture(IsInControl());
}

Vec2 ControlState::Move() const {
    if (!IsInControl()) return {};
    const Vec2 keys{Amount(bindings.right) - Amount(bindings.left), Amount(bindings.forward) - Amount(bindings.back)};
    const Vec2 all = stick + keys + Vec2(Input::Pad(PadAxis::LeftX), Input::Pad(PadAxis::LeftY));
    // Only shortens: (1, 1) becomes about (0.71, 0.71), while a gentle (0.3, 0.4) is divided by 1
    // and stays.
    return all / std::max(length(all), 1.f);
}

Vec2 ControlState::Look() const {
    if (!IsInControl()) return {};
    const Vec2 mouse = Input::IsMouseCaptured() ? Input::MouseMotion() : Vec2();
    const Vec2 pad{Input::Pad(PadAxis::RightX), Input::Pad(PadAxis::RightY)};
    // Swipe and mouse are distances covered in this frame, but the pad's stick gives a speed, so
    // it alone is multiplied by the frame's time.
    return swipe * bindings.lookPerScreenHeight + mouse * bindings.lookPerMousePixel +
           pad * bindings.lookPerPadSecond * Time::UnscaledDelta();
}

Press ControlState::PhysicalState(Key key) {
    return IsMouseButton(key) && !Input::IsMouseCaptured() ? Press() : Input::StateOf(key);
}

}  // namespace qm
