// The controls on the screen: a stick, an area to look with, and buttons. They report through Controls.h.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qm {

/// Owns one finger from down to up, wherever it goes, and ignores any other meanwhile.
class TouchControl : public Control, public DragHandler {
public:
    void OnPointerDown(const Pointer& pointer) final;
    void OnDrag(const Pointer& pointer) final;
    void OnPointerUp(const Pointer& pointer) final;
    bool WantsDrag(const Pointer& pointer) const final { return finger == pointer.id; }
    bool DragsAtOnce() const final { return true; }

protected:
    virtual void OnTouch(Vec2 /*point*/) {}
    virtual void OnSlide(Vec2 /*point*/, Vec2 /*delta*/) {}
    /// Also when the control is switched off under the finger.
    virtual void OnLift() {}

private:
    void OnDisable() final;
    void Lift();

    std::optional<int> finger;
    Vec2 lastPoint;
};

/// Feeds "Horizontal" and "Vertical". Its base comes to a finger that lands beside it.
class Stick final : public TouchControl {
public:
    static void Describe(Fields<Stick>& fields);

private:
    void OnTouch(Vec2 point) override;
    void OnSlide(Vec2 point, Vec2) override;
    void OnLift() override;

    Ref<Rect> base;
    Ref<Rect> knob;
    /// The knob's way from rest to full, in canvas units.
    float travel = 100;
    /// The part of that way that counts as rest.
    float deadZone = 0.12f;
    Vec2 home;
};

/// Feeds "Mouse X" and "Mouse Y".
class LookArea final : public TouchControl {
private:
    void OnSlide(Vec2, Vec2 delta) override;
};

/// Holds a named button, a key, or both.
class TouchButton final : public TouchControl {
public:
    static void Describe(Fields<TouchButton>& fields);
    TouchButton() { pressScale = 0.92f; }

    void SetKey(Key value);

private:
    void Awake() override { ShowKey(); }
    void OnTouch(Vec2) override { Hold(true); }
    void OnSlide(Vec2, Vec2 delta) override;
    void OnLift() override { Hold(false); }
    void Hold(bool held);
    void ShowKey();

    std::string button;
    Key key = Key::None;
    /// Sliding the finger also looks around.
    bool looks = false;
    /// Shows the key that does the same. Its parent is hidden when there is none.
    Ref<Text> keyCaption;
};

/// Its object is seen, and takes hits, only while the player uses this device.
class OnlyWith final : public UiPart {
public:
    static void Describe(Fields<OnlyWith>& fields);
    void Affect(UiState& state) const override;

private:
    InputDevice device = InputDevice::Touch;
};

/// The player is in control while this is live. It goes on the root of the touch controls.
class PlayerControl final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qm
