#include "game/demos/InputSystem.h"

#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace qm {

QM_COMPONENT(InputSystem);

void InputSystem::Describe(Fields<InputSystem>& fields) {
    fields.Add("controller", &InputSystem::controller);
    fields.Add("inputType", &InputSystem::inputType);
    fields.Add("motorInput", &InputSystem::motorInput);
    fields.Add("steerInput", &InputSystem::steerInput);
    fields.Add("handBrake", &InputSystem::handBrake);
}

void InputSystem::OnEnable() { Controls::SetPlayerInControl(*this, true); }
// The car lets go of everything with it.
void InputSystem::OnDisable() {
    Controls::SetPlayerInControl(*this, false);
    if (controller) controller->Move(0, 0, false);
}

// Whatever the scene made in its first frame is there by its end.
Routine InputSystem::FindCar() {
    co_await EndOfFrame();
    controller = Scene::FindComponent<CarController>();
}

void InputSystem::Update() {
    if (!controller) return;
    const Vec2 move = SquareMove();
    motorInput = inputType == ControllerType::Keyboard ? move.y : Throttle();
    steerInput = move.x;
    handBrake = Input::IsHeld(Key::PadB) || Input::IsHeld(Key::Space);
    handBrake ? controller->SlipFriction() : controller->NormalFriction();
    controller->Move(motorInput, steerInput, handBrake);
}

// Walking joins the two movement axes within a circle, so that no way is faster than another; a car wants each on
// its own, full throttle and full lock together.
Vec2 InputSystem::SquareMove() {
    const Vec2 move{Controls::Axis("Horizontal"), Controls::Axis("Vertical")};
    const float larger = std::max(std::abs(move.x), std::abs(move.y));
    return larger > 0 ? move * (length(move) / larger) : move;
}

float InputSystem::Throttle() {
    const float forward = Controls::Axis("RightTrigger");
    const float back = Controls::Axis("LeftTrigger");
    return forward > 0 ? forward : back > 0 ? -back : 0;
}

}  // namespace qm
