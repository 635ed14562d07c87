// Things that the player operates, and the simplest of them.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace qm {

/// Lights its face under the mouse, and shows everything below it dark while pressed and grey while disabled.
class Control : public UiPart, public PressHandler, public HoverHandler {
public:
    static void Describe(Fields<Control>& fields);

    bool IsPressed() const { return presses > 0; }
    bool IsHovered() const { return hovers > 0; }

    void Affect(UiState& state) const override;
    void OnPointerDown(const Pointer&) override { ++presses; }
    void OnPointerUp(const Pointer&) override { presses = std::max(presses - 1, 0); }
    void OnPointerEnter(const Pointer&) override { ++hovers; }
    void OnPointerExit(const Pointer&) override { hovers = std::max(hovers - 1, 0); }

    /// When off, no handler on this object hears presses, clicks or drags.
    bool interactable = true;

protected:
    void LateUpdate() override;
    void OnDisable() override;

    /// How large it is drawn while pressed.
    float pressScale = 1;

private:
    /// Its own graphic, unless given.
    Ref<Graphic> face;
    /// How much of its own light the face gains; a bright one needs less.
    float hoverGlow = 0.45f;
    int presses = 0;
    int hovers = 0;
    // Each eases between 0 and 1.
    float pressLook = 0;
    float hoverLook = 0;
};

class Button : public Control, public ClickHandler {
public:
    static void Describe(Fields<Button>& fields);
    Button() { pressScale = 0.96f; }
    void OnPointerClick(const Pointer&) override { clicked(); }

    Signal<> clicked;
};

/// How content binds a click: each one calls an operation by name on the components of `target`, as an animation
/// event does, with `argument` if given.
class ClickCall : public Component, public ClickHandler {
public:
    static void Describe(Fields<ClickCall>& fields);
    void OnPointerClick(const Pointer&) override;

private:
    Ref<Object> target;
    std::string operation;
    Data argument;
};

/// A switch, which flips with each click, or when `exclusive` a tab, which turns its sibling tabs off.
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void OnPointerClick(const Pointer&) override { SetOn(exclusive || !isOn); }

    /// Raised by every change, also by code.
    Signal<bool> changed;

private:
    void Awake() override { Show(); }
    void Show();

    Ref<Object> whenOn;
    Ref<Object> whenOff;
    /// These take one of the two colours.
    std::vector<Ref<Graphic>> tinted;
    Color onColor = kWhite;
    Color offColor = kWhite;
    bool isOn = false;
    bool exclusive = false;
};

}  // namespace qm
