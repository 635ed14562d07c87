// What the car demo's scene adds to the car: its keys and gamepad buttons, a camera that chases the car, and the
// dashboard that shows its speed and gear.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/demos/AudioController.h"
#include "game/demos/InputSystem.h"

namespace qm {

/// Follows a car from behind at the car's own `distance` and `height`, looking at `offset` above it; the mouse or the
/// right stick swings it round for a while. It can also ride on the bonnet, or follow from high up.
class ChaseCamera : public Component {
public:
    static void Describe(Fields<ChaseCamera>& fields);

    /// Chase, bonnet and high in turn.
    void NextView() { view = (view + 1) % 3; }

    Ref<CarController> car;
    /// How fast it swings in behind the car, a second.
    float follow = 3;
    /// Seconds after the last look before it swings back.
    float orbitHold = 1.5f;
    /// Where it rides on the bonnet, in the car's space.
    Vec3 bonnet{0, 1.2f, 1.1f};

protected:
    void LateUpdate() override;

private:
    Vec3 Offset() const;
    void Orbit();
    void RideOnBonnet(const Object& body);

    int view = 0;
    float yaw = 0;
    float orbit = 0;
    float sinceLook = 0;
    bool placed = false;
};

/// Binds the car's operations to keys, lets the car answer to whichever of keyboard and gamepad was used last, and
/// keeps the dashboard.
class CarDemo : public Component {
public:
    static void Describe(Fields<CarDemo>& fields);

    Ref<CarController> car;
    Ref<AudioController> sound;
    Ref<InputSystem> input;
    Ref<ChaseCamera> chase;
    Ref<Text> speedText;
    Ref<Text> gearText;

protected:
    void Start() override;
    void Update() override;

private:
    void ToggleEngine();
    void ShowDashboard();
    static bool Held(Key key, Key pad) { return Input::IsHeld(key) || Input::IsHeld(pad); }
    static bool Pressed(Key key, Key pad) { return Input::WasPressed(key) || Input::WasPressed(pad); }

    bool lightsOn = true;
    bool engineOn = true;
    int shownSpeed = -1;
    int shownGear = -2;
};

}  // namespace qm
