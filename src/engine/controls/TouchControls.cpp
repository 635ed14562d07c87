/*
 * Turns fingers on the screen into the stick, swipe and held buttons and keys of the shared
 * ControlState. TouchControl keeps to one finger and passes its events on as OnTouch, OnSlide and
 * OnLift, where the stick, look area and buttons write their part of that state. A touch has to
 * end in a lift, by pointer up or by disabling, or its input would stay held.
 */
#include "engine/controls/TouchControls.h"

#include "engine/controls/ControlState.h"

namespace qm {
namespace {

// Both axes are divided by the screen's height, so 108 pixels on a screen 1080 high add 0.1 in
// either direction.
void Swipe(Vec2 pixels) { ControlState::Current().swipe += pixels / static_cast<float>(App::Current().screenSize.y); }

Vec2 PointIn(const Rect& rect, Vec2 screenPoint) { return Vec2(rect.Owner().ToLocal(Vec3(screenPoint, 0))); }

}  // namespace

QM_COMPONENT(Stick);
QM_COMPONENT(LookArea);
QM_COMPONENT(TouchButton);
QM_COMPONENT(OnlyWith);
QM_COMPONENT(PlayerControl);

void TouchControl::OnPointerDown(const Pointer& pointer) {
    if (finger) return;
    Control::OnPointerDown(pointer);
    finger = pointer.id;
    lastPoint = pointer.position;
    OnTouch(pointer.position);
}

void TouchControl::OnDrag(const Pointer& pointer) {
    if (finger == pointer.id) OnSlide(pointer.position, pointer.position - std::exchange(lastPoint, pointer.position));
}

void TouchControl::OnPointerUp(const Pointer& pointer) {
    if (finger == pointer.id) Lift();
}

void TouchControl::OnDisable() {
    Control::OnDisable();
    Lift();
}

void TouchControl::Lift() {
    if (!finger) return;
    // The finger is cleared before the base class hears of the release, so a nested call returns
    // at once and OnLift runs once per touch.
    Control::OnPointerUp({.id = *std::exchange(finger, std::nullopt)});
    OnLift();
}

void Stick::Describe(Fields<Stick>& fields) {
    fields.Include<Control>();
    fields.Require("base", &Stick::base);
    fields.Require("knob", &Stick::knob);
    fields.Add("travel", &Stick::travel);
    fields.Add("deadZone", &Stick::deadZone);
}

void Stick::OnTouch(Vec2 point) {
    home = base->AnchoredPosition();
    const Vec2 offset = PointIn(*base, point);
    // A finger within half the base's width leaves the base in place. Farther out, the base moves
    // by the offset, and OnSlide then measures from its new place.
    if (length(offset) > base->Width() / 2) base->SetAnchoredPosition(home + offset);
    OnSlide(point, {});
}

void Stick::OnSlide(Vec2 point, Vec2) {
    const Vec2 offset = PointIn(*base, point);
    knob->SetAnchoredPosition(Normalized(offset) * std::min(length(offset), travel));
    // With a travel of 100 and a dead zone of 0.12, an offset of 56 gives (56 - 12) / (100 - 12) =
    // 0.5.
    ControlState::Current().stick = Normalized(offset) * InverseLerp(deadZone * travel, travel, length(offset));
}

void Stick::OnLift() {
    ControlState::Current().stick = {};
    base->SetAnchoredPosition(home);
    knob->SetAnchoredPosition({});
}

void LookArea::OnSlide(Vec2, Vec2 delta) { Swipe(delta); }

void TouchButton::Describe(Fields<TouchButton>& fields) {
    fields.Include<Control>();
    fields.Add("button", &TouchButton::button);
    fields.Add("key", &TouchButton::key);
    fields.Add("looks", &TouchButton::looks);
    fields.Add("keyCaption", &TouchButton::keyCaption);
}

void TouchButton::SetKey(Key value) {
    // Hold reaches only the current key, so the old one is released before the change; the later
    // lift would not free it.
    if (IsPressed()) Hold(false);
    key = value;
    if (IsPressed()) Hold(true);
    ShowKey();
}

void TouchButton::OnSlide(Vec2, Vec2 delta) {
    if (looks) Swipe(delta);
}

void TouchButton::Hold(bool held) {
    if (!button.empty()) ControlState::Current().touchButtons[button].Hold(held);
    if (key != Key::None) ControlState::Current().touchKeys[key].Hold(held);
}

void TouchButton::ShowKey() {
    const Bindings& bindings = ControlState::Current().bindings;
    const std::vector<Key> bound = button.empty() ? std::vector<Key>() : bindings.KeysOf(button);
    // The control's own key comes before the first one bound to its button name.
    const Key shown = key == Key::None && !bound.empty() ? bound.front() : key;
    if (!keyCaption) return;
    const std::string* caption = bindings.captions.Find(shown);
    keyCaption->SetText(caption ? *caption : EnumName(shown));
    keyCaption->Owner().Parent()->SetActive(shown != Key::None);
}

void OnlyWith::Describe(Fields<OnlyWith>& fields) { fields.Require("device", &OnlyWith::device); }

void OnlyWith::Affect(UiState& state) const {
    if (Input::LastDevice() != device) state.tint.a = 0;
}

void PlayerControl::OnEnable() { ControlState::Current().SetInControl(*this, true); }
void PlayerControl::OnDisable() { ControlState::Current().SetInControl(*this, false); }

}  // namespace qm
