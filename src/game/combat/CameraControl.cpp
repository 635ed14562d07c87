/*
 * Turns the move and look axes into the player's motion. Each Update smooths the look axes into
 * currentXSpeed and currentYSpeed, spends those speeds on the view or the crosshair, then jumps
 * and walks, so the walk follows the body as just turned. Body and arms share a rest pose, lastX
 * and lastY, which InitRotate stores and Recover eases back to. GunScript calls both around its
 * recoil and also sets rotSpeedScalar, so changes here alter how a gun settles.
 */
#include "game/combat/CameraControl.h"

#include <cmath>

#include "engine/controls/Controls.h"
#include "engine/core/Strings.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/WeaponManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AnimatorUtil.h"

namespace qm {

QM_COMPONENT(CameraControl);

namespace {

constexpr float kJumpHeight = 1.2f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kGroundProbe = 1.2f;
/// Metres per second, on top of the mover's own fall.
constexpr float kExtraFall = 4.8f;
constexpr float kNormalSensitivity = 0.5f;
/// Degrees per frame below which a look speed with no input comes to rest.
constexpr float kRestTurn = 1e-3f;
constexpr float kCrossHairSpeed = 50;

float ParsedOr(const std::string& text, float fallback) {
    const std::optional<float> value = ParseNumber<float>(text);
    return value ? *value : fallback;
}

/// Eases toward the axis, and rests at exactly 0 once the axis is still and the turn is too small to see.
float FollowAxis(float speed, float axis, float delta, float rate, float scale) {
    // Dividing by delta turns one frame's movement into a speed per second, and the users of the
    // speed multiply by delta again. At rate 20 and a frame of 0.01 s, a fifth of the gap closes.
    const float followed = Lerp(speed, axis / delta, rate * delta);
    // Lerp alone would creep toward 0, while GunScript::RecoilRecovery compares the speeds with
    // exactly 0 before it lets the view recover. At scale 1 and a frame of 0.01 s, a speed below
    // 0.1 becomes 0.
    return axis == 0 && std::abs(followed * scale * delta) < kRestTurn ? 0.f : followed;
}

bool ControlIsOff() {
    // Without a battle manager the control stays on.
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return battle && battle->disableControl;
}

}  // namespace

void CameraControl::Describe(Fields<CameraControl>& fields) {
    fields.Add("cc", &CameraControl::cc);
    fields.Add("arms", &CameraControl::arms);
    fields.Add("controlType", &CameraControl::controlType);
    fields.Add("crossHair", &CameraControl::crossHair);
    fields.Add("maxYValue", &CameraControl::maxYValue);
    fields.Add("minYValue", &CameraControl::minYValue);
    fields.Add("recoverTime", &CameraControl::recoverTime);
    fields.Add("movementSpeed", &CameraControl::movementSpeed);
    fields.Add("gunCamera", &CameraControl::gunCamera);
}

void CameraControl::Awake() { Instance = Get<CameraControl>(); }

void CameraControl::Start() {
    minXValue = -180;
    maxXValue = 180;
    rotSpeedScalar = 2;
    InitRotate();
}

void CameraControl::InitRotate() {
    lastY = arms->Rotation();
    lastX = Owner().Rotation();
}

void CameraControl::Recover() {
    // At a frame of 0.02 s this closes a tenth of the remaining gap, so the return is quick at
    // first and then slows.
    const float t = Time::Delta() * 5;
    arms->SetRotation(Lerp(arms->Rotation(), lastY, t));
    Owner().SetRotation(Lerp(Owner().Rotation(), lastX, t));
}

bool CameraControl::IsGrounded() const {
    const Ray down{Owner().Position(), -Owner().Up()};
    // Either test is enough: the ray along the body's own down direction, or the mover's own
    // finding.
    return Physics::Raycast(down, kGroundProbe).has_value() || (cc && cc->IsGrounded());
}

float CameraControl::HFOV(const Camera& camera) {
    // Field of view widens with the tangent of the half angle, not with the angle: 60 degrees at
    // an aspect of 16:9 gives about 91.5, not 106.7.
    const float vertical = camera.fieldOfView * 0.017453292f;
    return 2 * std::atan(std::tan(vertical * 0.5f) * camera.Aspect()) * 57.29578f;
}

// Each setter passes the present value as the fallback, so text that is not a number changes
// nothing.
void CameraControl::SetRecoverSpeed(const std::string& text) { recoverTime = ParsedOr(text, recoverTime); }
void CameraControl::SetMinXValue(const std::string& text) { minXValue = ParsedOr(text, minXValue); }
void CameraControl::SetMaxXValue(const std::string& text) { maxXValue = ParsedOr(text, maxXValue); }
void CameraControl::SetMinYValue(const std::string& text) { minYValue = ParsedOr(text, minYValue); }
void CameraControl::SetMaxYValue(const std::string& text) { maxYValue = ParsedOr(text, maxYValue); }
void CameraControl::SetMoveScale(const std::string& text) { rotSpeedScalar = ParsedOr(text, rotSpeedScalar); }

void CameraControl::Update() {
    if (ControlIsOff()) return;
    const float delta = Time::Delta();
    // A frame that takes no time has no look speed to read from the axes.
    if (delta > 0) {
        ReadLookSpeeds(delta);
        UpdateView(delta);
    }
    // The order matters, because Jump starts the tween: a frozen player can still look around but
    // neither jumps nor walks.
    if (IsFrozen() || !Jump()) return;
    Walk(delta);
}

bool CameraControl::IsFrozen() const {
    const Ref<WeaponManager> weapons = Owner().GetBelow<WeaponManager>(Search::IncludeInactive);
    return weapons && weapons->_isFreezed;
}

void CameraControl::ReadLookSpeeds(float delta) {
    // A sensitivity of 0.5 leaves rotSpeedScalar as it is, and 1 doubles it. TurnView multiplies
    // by rotSpeedScalar once more, so going from 2 to 0.5 makes the settled turn 16 times slower.
    const float scale = rotSpeedScalar * Sensitivity() / kNormalSensitivity;
    currentXSpeed = FollowAxis(currentXSpeed, Controls::Axis("Mouse X") * scale, delta, recoverTime, 1);
    currentYSpeed = FollowAxis(currentYSpeed, Controls::Axis("Mouse Y") * scale, delta, recoverTime, 1);
}

float CameraControl::Sensitivity() {
    const std::optional<SystemData>& settings = SaveData::Instance().SystemData;
    return settings ? settings->SensitivityValue : kNormalSensitivity;
}

void CameraControl::UpdateView(float delta) {
    if (controlType == ControlType::VIEW) TurnView(delta);
    if (controlType == ControlType::CROSSHAIR) AimCrossHair(delta);
}

void CameraControl::TurnView(float delta) {
    Owner().RotateInWorld(kUp, rotSpeedScalar * delta * currentXSpeed);
    arms->SetLocalRotation(arms->LocalRotation() * AngleAxis(rotSpeedScalar * delta * currentYSpeed, -kRight));
    const Vec3 body = Owner().LocalAngles();
    // The body keeps no pitch of its own; looking up and down belongs to the arms alone.
    Owner().SetLocalAngles({0, Clamp(AnimatorUtil::ClampAngle(body.y), minXValue, maxXValue), body.z});
    const Vec3 world = Owner().Angles();
    Owner().SetAngles({world.x, world.y, 0});
    const float pitch = AnimatorUtil::ClampAngle(arms->LocalAngles().x);
    // The limits are applied after the turn, and the arms' local yaw and roll are dropped so that
    // they cannot build up.
    arms->SetLocalAngles({Clamp(pitch, minYValue, maxYValue), 0, 0});
}

void CameraControl::AimCrossHair(float delta) {
    if (!crossHair || !gunCamera) return;
    const Vec2 screen(gunCamera->PixelSize());
    const Vec3 moved =
        crossHair->Position() + Vec3(currentXSpeed, currentYSpeed, 0) * (delta * rotSpeedScalar * kCrossHairSpeed);
    const Vec3 placed{Clamp(moved.x, 0.f, screen.x), Clamp(moved.y, 0.f, screen.y), moved.z};
    crossHair->SetPosition(placed);
    const float vertical = gunCamera->fieldOfView;
    const float horizontal = HFOV(*gunCamera);
    // Maps pixels evenly onto the field of view. With a height of 1080 and 60 degrees, y = 540
    // gives 0, y = 0 gives -30, and y = 1080 gives 30, which the next step halves to 15.
    temp_y = placed.y / (screen.y / vertical) - vertical / 2;
    if (temp_y > 0) temp_y /= 2;
    gunCamera->Owner().SetLocalAngles({temp_y, -(placed.x / (screen.x / horizontal) - horizontal / 2), 0});
}

bool CameraControl::Jump() {
    if (!Controls::Button(Key::Space).WasPressed()) return true;
    if (!IsGrounded()) return false;
    // The end height is fixed at take-off; only y is tweened, so Walk goes on moving the body
    // sideways.
    TweenY(Owner(), Owner().Position().y + kJumpHeight, kJumpSeconds).SetEase(Ease::OutCirc);
    return true;
}

void CameraControl::Walk(float delta) {
    if (!cc) return;
    x_Input = Controls::Axis("Horizontal");
    y_Input = Controls::RawAxis("Vertical");
    cc->SimpleMove((Owner().Forward() * y_Input + Owner().Right() * x_Input) * movementSpeed);
    // SimpleMove takes a speed but Move takes a distance, hence delta here: 0.048 m in a frame of
    // 0.01 s.
    if (!IsGrounded()) cc->Move({0, -delta * kExtraFall, 0});
}

}  // namespace qm
