// Drives the demo car from a gamepad or the keyboard: throttle, steering and the handbrake, in every frame.
#pragma once

#include "game/demos/CarController.h"

namespace qm {

enum class ControllerType { Gamepad, Keyboard };

/// Puts the player in control while it is live, so that the axes answer.
class InputSystem : public Component {
public:
    static void Describe(Fields<InputSystem>& fields);

    void UpdateController(CarController& car) { controller = car; }

    Ref<CarController> controller;
    ControllerType inputType = ControllerType::Gamepad;
    float motorInput = 0;
    float steerInput = 0;
    bool handBrake = false;

protected:
    void Start() override { StartRoutine(FindCar()); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine FindCar();
    static Vec2 SquareMove();
    /// From the gamepad's triggers.
    static float Throttle();
};

}  // namespace qm
