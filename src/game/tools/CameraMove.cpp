#include "game/tools/CameraMove.h"

#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace qm {
namespace {

/// Units of a mouse axis for each pixel the mouse moves.
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kSteepest = 90;  // degrees of tilt either way

}  // namespace

void CameraMove::Describe(Fields<CameraMove>& fields) {
    fields.Add("cameraSensitivity", &CameraMove::cameraSensitivity);
    fields.Add("climbSpeed", &CameraMove::climbSpeed);
    fields.Add("normalMoveSpeed", &CameraMove::normalMoveSpeed);
    fields.Add("slowMoveFactor", &CameraMove::slowMoveFactor);
    fields.Add("fastMoveFactor", &CameraMove::fastMoveFactor);
    fields.Add("rotationX", &CameraMove::rotationX);
    fields.Add("rotationY", &CameraMove::rotationY);
    fields.Add("showCursor", &CameraMove::showCursor);
}

// The named axes answer only while someone is in control.
void CameraMove::OnEnable() { Controls::SetPlayerInControl(*this, true); }

void CameraMove::OnDisable() { Controls::SetPlayerInControl(*this, false); }

void CameraMove::Update() {
    // Control asks for a captured mouse at the start of every frame; this asks again for the cursor it wants.
    Input::RequestMouseCapture(!showCursor);
    const float dt = Time::Delta();
    Turn(dt);
    Fly(dt);
}

void CameraMove::Turn(float dt) {
    const Vec2 mouse = Input::MouseMotion() * kMouseAxisPerPixel;
    rotationX += mouse.x * cameraSensitivity * dt;
    rotationY = Clamp(rotationY + mouse.y * cameraSensitivity * dt, -kSteepest, kSteepest);
    Owner().SetLocalRotation(AngleAxis(rotationX, kUp) * AngleAxis(rotationY, -kRight));
}

void CameraMove::Fly(float dt) {
    float speed = normalMoveSpeed;
    if (Input::IsHeld(Key::Shift)) {
        speed *= fastMoveFactor;
    } else if (Input::IsHeld(Key::Control)) {
        speed *= slowMoveFactor;
    }
    Object& self = Owner();
    self.Move(self.Forward() * speed * Controls::RawAxis("Vertical") * dt);
    self.Move(self.Right() * speed * Controls::RawAxis("Horizontal") * dt);
    if (Input::IsHeld(Key::Q)) self.Move(self.Up() * climbSpeed * dt);
    if (Input::IsHeld(Key::E)) self.Move(-self.Up() * climbSpeed * dt);
}

QM_COMPONENT(CameraMove);

}  // namespace qm
