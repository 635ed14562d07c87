// Small battle components: two trigger volumes that scenes place, one that ends the battle with a victory and one
// that flashes the warning; the switch between firing by button and firing at what the crosshair meets; and the root
// of the touch controls, through which the battle finds their parts.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace qm {

class GameOverTrigger : public Component {
public:
    static void Describe(Fields<GameOverTrigger>&) {}
    void OnTriggerEnter(Collider& other) override;
};

class WarningTrigger : public Component {
public:
    static void Describe(Fields<WarningTrigger>&) {}
    void OnTriggerEnter(Collider& other) override;
};

/// Flips the saved fire mode on a tap or on F. With the fire button the second fire button shows; otherwise the gun
/// fires by itself. The switch steps aside while that second button is held.
class ShootChangeCtrl : public Component {
public:
    static void Describe(Fields<ShootChangeCtrl>& fields);

    /// Shows the saved mode: the knob on its side and the picture and button that go with it.
    void ApplyMode();

private:
    void Start() override;
    void Update() override;
    void Toggle();

    Ref<Rect> _changeBtn;
    Ref<Object> _thisFireImg;
    Ref<Object> _thisMoveImg;
    Ref<Object> _changeBtnObj;
    Ref<Object> _leftFireBtn;
    float _changeBtnPosInit = 0;
};

class TouchController : public Component {
public:
    static void Describe(Fields<TouchController>& fields);

    /// The ammunition display.
    Ref<Object> bulletText;
    /// The skill bar.
    Ref<Object> skillContent;
};

}  // namespace qm
