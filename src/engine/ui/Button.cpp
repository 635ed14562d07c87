/*
 * Shows how controls react to the pointer and carries out clicks. Presses and hovering change
 * counters in Control, LateUpdate eases two looks towards them, and Affect turns those looks into
 * tint, glow and zoom. Toggle keeps a state of its own and passes it to other objects, graphics
 * and listeners, while ClickCall forwards a click by name.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"

namespace qm {
namespace {

constexpr float kLookSeconds = 0.07f;
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledShade = 0.7f;

Color Shade(float shade) { return {shade, shade, shade, 1}; }

}  // namespace

QM_COMPONENT(Button);
QM_COMPONENT(Toggle);
QM_COMPONENT(ClickCall);

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::interactable);
    fields.Add("face", &Control::face);
    fields.Add("pressScale", &Control::pressScale);
    fields.Add("hoverGlow", &Control::hoverGlow);
}

void Control::Affect(UiState& state) const {
    if (!interactable) {
        state.tint = state.tint * Shade(kDisabledShade);
        state.grey = true;
        return;
    }
    if (hoverLook > 0) {
        state.lit = (face ? face : Get<Graphic>()).Get();
        // The glow fades as the press sets in: at a `pressLook` of 0.5 half of it is left.
        state.glow = hoverGlow * hoverLook * (1 - pressLook);
    }
    if (pressLook > 0) {
        const float scale = Lerp(1.f, pressScale, pressLook);
        state.tint = state.tint * Shade(Lerp(1.f, kPressedShade, pressLook));
        // Keeps the centre in place: at a scale of 0.96 a centre at 100 would move to 96, and the
        // shift returns the 4. It needs the zoom from before this control, so it comes ahead of
        // the next line.
        state.shift += WorldAreaOf(Owner()).Center() * (1 - scale) * state.zoom;
        state.zoom *= scale;
    }
}

void Control::LateUpdate() {
    if (!IsPressed() && !IsHovered() && pressLook == 0 && hoverLook == 0) return;
    // A frame of 0.014 seconds moves a look by 0.2.
    const float step = Time::UnscaledDelta() / kLookSeconds;
    pressLook = MoveTowards(pressLook, IsPressed() ? 1 : 0, step);
    hoverLook = MoveTowards(hoverLook, IsHovered() ? 1 : 0, step);
}

void Control::OnDisable() { pressLook = hoverLook = 0; }

void Button::Describe(Fields<Button>& fields) { fields.Include<Control>(); }

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Include<Control>();
    fields.Add("whenOn", &Toggle::whenOn);
    fields.Add("whenOff", &Toggle::whenOff);
    fields.Add("tinted", &Toggle::tinted);
    fields.Add("onColor", &Toggle::onColor);
    fields.Add("offColor", &Toggle::offColor);
    fields.Add("isOn", &Toggle::isOn);
    fields.Add("exclusive", &Toggle::exclusive);
}

void ClickCall::Describe(Fields<ClickCall>& fields) {
    fields.Require("target", &ClickCall::target);
    fields.Require("operation", &ClickCall::operation);
    fields.Add("argument", &ClickCall::argument);
}

void ClickCall::OnPointerClick(const Pointer&) {
    if (!target || !target->Call(operation, argument)) {
        Log::Fault("a click on '{}' finds no operation {} to call", Owner().Path(), operation);
    }
}

void Toggle::SetOn(bool value) {
    // Setting the value it already has ends here, without a signal.
    if (std::exchange(isOn, value) == value) return;
    if (isOn && exclusive && Owner().Parent()) {
        for (const Ref<Object>& sibling : Owner().Parent()->Children()) {
            const Ref<Toggle> other = sibling->Get<Toggle>();
            // Siblings raise their signals before this one does. Being turned off, they skip this
            // loop, so the calls do not go round in circles.
            if (other && other != this && other->exclusive) other->SetOn(false);
        }
    }
    Show();
    changed(value);
}

void Toggle::Show() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
    for (const Ref<Graphic>& graphic : tinted) {
        if (graphic) graphic->SetColor(isOn ? onColor : offColor);
    }
}

}  // namespace qm
