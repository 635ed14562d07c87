/*
 * Drives a four-wheeled car from stored inputs. `Move` just records throttle, steering and hand
 * brake; `Update` turns them into body force, wheel torque, steering angle and braking, then
 * measures speed, direction and ground contact. The driving steps therefore work with the
 * measurements of the frame before. `AudioController` sets the gear, the shifting flag and
 * `canControl`, and reads speed, ground contact and engine revolutions back.
 */
#include "game/demos/CarController.h"

#include <cmath>

#include "engine/input/Input.h"

namespace qm {

QM_COMPONENT(CarController);
QM_COMPONENT(CarTrigger);
QM_COMPONENT(CarSettings);

namespace {

// Indices into `Wheel_Colliders`: the front pair must come first in the scene's list. `IsDriven`
// relies on the same split.
constexpr std::initializer_list<int> kFront{0, 1};
constexpr std::initializer_list<int> kRear{2, 3};
constexpr std::initializer_list<int> kAll{0, 1, 2, 3};

}  // namespace

void CarController::Describe(Fields<CarController>& fields) {
    fields.Add("canControl", &CarController::canControl);
    fields.Add("driveType", &CarController::driveType);
    fields.Add("Wheel_Colliders", &CarController::Wheel_Colliders);
    fields.Add("Wheel_Transforms", &CarController::Wheel_Transforms);
    fields.Add("steeringWheel", &CarController::steeringWheel);
    fields.Add("driverModel", &CarController::driverModel);
    fields.Add("currentSpeed", &CarController::currentSpeed);
    fields.Add("enginePower", &CarController::enginePower);
    fields.Add("brakePower", &CarController::brakePower);
    fields.Add("gearsPower", &CarController::gearsPower);
    fields.Add("maxSteer", &CarController::maxSteer);
    fields.Add("steerSpeed", &CarController::steerSpeed);
    fields.Add("maxSpeed", &CarController::maxSpeed);
    fields.Add("slipFriction", &CarController::slipFriction);
    fields.Add("COM", &CarController::COM);
    fields.Add("normalFriction", &CarController::normalFriction);
    fields.Add("throttleInput", &CarController::throttleInput);
    fields.Add("steerInput", &CarController::steerInput);
    fields.Add("handBrake", &CarController::handBrake);
    fields.Add("velocity", &CarController::velocity);
    fields.Add("localVel", &CarController::localVel);
    fields.Add("isReversing", &CarController::isReversing);
    fields.Add("rigid", &CarController::rigid);
    fields.Add("brakeLights", &CarController::brakeLights);
    fields.Add("reverseLights", &CarController::reverseLights);
    fields.Add("frontLights", &CarController::frontLights);
    fields.Add("backLightMaterial", &CarController::backLightMaterial);
    fields.Add("roadParticle", &CarController::roadParticle);
    fields.Add("smokeSpeedLimit", &CarController::smokeSpeedLimit);
    fields.Add("distance", &CarController::distance);
    fields.Add("height", &CarController::height);
    fields.Add("offset", &CarController::offset);
    fields.Add("forcePoint", &CarController::forcePoint);
    fields.Add("bodyForce", &CarController::bodyForce);
    fields.Add("isGrounded", &CarController::isGrounded);
    fields.Add("isChangingGear", &CarController::isChangingGear);
    fields.Add("currentGear", &CarController::currentGear);
    fields.Add("engineRPM", &CarController::engineRPM);
    fields.Callable("ToggleFrontLight", &CarController::ToggleFrontLight);
    fields.Callable("StopCar", &CarController::StopCar);
    fields.Callable("EngineRPMCalculation", &CarController::EngineRPMCalculation);
}

void CarController::Awake() {
    // The fourth wheel's own grip becomes the one that `NormalFriction` restores, replacing a
    // value given by the scene.
    if (Wheel_Colliders.size() > 3 && Wheel_Colliders[3])
        normalFriction = Wheel_Colliders[3]->sidewaysFriction.stiffness;
    rigid = Owner().GetAbove<RigidBody>();
    if (rigid && COM) rigid->centerOfMass = COM->LocalPosition();
    StartRoutine(RecordRotation());
}

Routine CarController::RecordRotation() {
    for (;;) {
        // Recorded before the first wait, so `lastRotation` holds a real rotation from the start.
        lastRotation = Owner().Rotation();
        co_await Seconds(kRecordSeconds);
    }
}

void CarController::Move(float motor, float steer, bool brake) {
    throttleInput = motor;
    steerInput = steer;
    handBrake = brake;
}

void CarController::Update() {
    // Without control the wheels keep the torque, angle and brake they were last given, since
    // nothing here resets them.
    if (canControl) {
        AddBodyForce();
        DriveWheels();
        SteerWheels();
        BrakeAndLightUp();
    }
    if (roadParticle) roadParticle->emits = currentSpeed >= smokeSpeedLimit;
    if (Input::WasPressed(Key::K)) Owner().SetRotation(lastRotation);
    // Measured even without control, so that the sounds and the smoke still follow a rolling car.
    Measure();
    ShowWheels();
}

// It presses the car down, hardest when it pulls away; a shift lifts it a little.
void CarController::AddBodyForce() {
    const float most = 100 * bodyForce;
    // The divisor is negative, so forward throttle gives a downward force. At 20 mph and full
    // throttle it is half of `most`; below 10 mph it would exceed `most` and is clamped.
    const float pressing = most * throttleInput / (currentSpeed / -10);
    // Standing still with no throttle divides zero by zero. This has to be caught before the
    // clamp, which can't bring such a value into range.
    if (std::isnan(pressing) || !rigid || !forcePoint) return;
    const float force = Clamp(pressing, -most, most);
    // During a shift the force changes sign and doubles, which rocks the body.
    rigid->AddForceAt(kUp * (isChangingGear ? -2 * force : force), forcePoint->Position());
}

void CarController::DriveWheels() {
    // Top speed is held by more drag, not by cutting the torque.
    if (rigid) rigid->drag = currentSpeed >= maxSpeed ? 0.3f : 0.1f;
    // Backwards the torque reaches at most half the engine's power, and a strong gear can't lift
    // it above the full power. With a power of 1000 and a gear of 3, half throttle asks for 1500
    // and gets 1000, while full reverse gets -500.
    const float torque = Clamp(enginePower * throttleInput * GearPower(), -0.5f * enginePower, enginePower);
    for (int i : kAll) {
        if (IsDriven(i)) ForWheels({i}, [&](WheelCollider& wheel) { wheel.motorTorque = torque; });
    }
}

// At a standstill the angle knows no limit; from 30 mph on the limit shrinks with the speed.
void CarController::SteerWheels() {
    // A `maxSteer` of 30 is limited to 15 at 60 mph. The check for an undefined limit below covers
    // a `maxSteer` of 0 at a standstill.
    const float limit = maxSteer / (currentSpeed / 30);
    const float angle = maxSteer * steerInput * steerSpeed * Time::Delta();
    const float steered = std::isnan(limit) ? angle : Clamp(angle, -limit, limit);
    ForWheels(kFront, [&](WheelCollider& wheel) { wheel.steerAngle = steered; });
}

void CarController::BrakeAndLightUp() {
    // Throttle against the direction of travel means braking, so the same input slows the car
    // first and drives it the other way once it has turned.
    const bool against = (throttleInput < 0 && !isReversing) || (throttleInput > 0 && isReversing);
    if (handBrake) {
        for (int i : kAll) {
            if (IsDriven(i)) ForWheels({i}, [&](WheelCollider& wheel) { wheel.brakeTorque = brakePower; });
        }
    } else if (against) {
        // The front takes the full share and the rear half: a brake power of 2000 at a throttle of
        // -0.5 gives 1000 in front and 500 behind.
        ForWheels(kFront, [&](WheelCollider& wheel) { wheel.brakeTorque = std::abs(brakePower * throttleInput); });
        ForWheels(kRear,
                  [&](WheelCollider& wheel) { wheel.brakeTorque = std::abs(brakePower * throttleInput * 0.5f); });
    } else {
        // Brake torque stays on a wheel until it is overwritten, so it has to be cleared here for
        // the car to roll again.
        ForWheels(kAll, [](WheelCollider& wheel) { wheel.brakeTorque = 0; });
    }
    const bool braking = handBrake || against;
    LightIntensity(0, braking ? 1.f : 0.f);
    SetBackLightGlow(braking ? 1.f : 0.3f);

    LightIntensity(1, 0);
    // Comes last because it overrides the brake lights: driving backwards shows the reverse lights
    // alone, even with the hand brake on.
    if (isReversing && throttleInput < 0) {
        LightIntensity(0, 0);
        SetBackLightGlow(0.3f);
        LightIntensity(1, 1);
    }
}

void CarController::Measure() {
    if (rigid) velocity = rigid->Velocity();
    currentSpeed = length(velocity) * kMilesPerHour;
    // The conjugate of a unit rotation is its inverse, so this turns the world velocity into the
    // car's own axes, where a negative z means rolling backwards.
    localVel = glm::conjugate(Owner().Rotation()) * velocity;
    isReversing = localVel.z < 0;
    // Cleared first, so a car without a first wheel counts as airborne. That wheel alone decides
    // whether the car is grounded.
    wHit.reset();
    if (!Wheel_Colliders.empty() && Wheel_Colliders[0]) wHit = Wheel_Colliders[0]->GetGroundHit();
    isGrounded = wHit.has_value();
}

void CarController::ShowWheels() {
    // Copies the physics pose to the visible wheels, pair by pair; a wheel missing on either side
    // is skipped.
    for (size_t i = 0; i < std::min(Wheel_Colliders.size(), Wheel_Transforms.size()); ++i) {
        if (!Wheel_Colliders[i] || !Wheel_Transforms[i]) continue;
        const WheelCollider::Pose pose = Wheel_Colliders[i]->WorldPose();
        Wheel_Transforms[i]->SetPosition(pose.position);
        Wheel_Transforms[i]->SetRotation(pose.rotation);
    }
    if (steeringWheel && !Wheel_Colliders.empty() && Wheel_Colliders[0]) {
        const float steer = Wheel_Colliders[0]->steerAngle;
        // Built on the car's rotation so that the steering wheel stays tilted with the body. A
        // wheel angle of 20 turns it by -22.
        steeringWheel->SetRotation(Owner().Rotation() * Euler(10, 0, -1.1f * steer));
    }
}

void CarController::ToggleFrontLight(bool on) {
    for (const Ref<Light>& light : frontLights) {
        if (light) light->SetEnabled(on);
    }
}

void CarController::LightIntensity(int kind, float value) {
    for (const Ref<Light>& light : kind == 0 ? brakeLights : reverseLights) {
        if (light) light->intensity = value;
    }
}

// Acts once on the rear wheels. While `canControl` is on, the next `Update` may overwrite torque,
// brakes and lights.
void CarController::StopCar() {
    ForWheels(kRear, [&](WheelCollider& wheel) {
        wheel.brakeTorque = brakePower;
        wheel.motorTorque = 0;
    });
    LightIntensity(0, 1);
    SetBackLightGlow(1);
    LightIntensity(1, 0);
}

void CarController::SlipFriction() { SetFriction(0, slipFriction); }
void CarController::NormalFriction() { SetFriction(0.2f, normalFriction); }

// Replaces the whole sideways curve on every wheel, so grip and slip modes differ just in the
// stiffness and the slip at which grip peaks.
void CarController::SetFriction(float extremumSlip, float stiffness) {
    const WheelFrictionCurve curve{.extremumSlip = extremumSlip,
                                   .extremumValue = 1,
                                   .asymptoteSlip = 0.5f,
                                   .asymptoteValue = 0.75f,
                                   .stiffness = stiffness};
    ForWheels(kAll, [&](WheelCollider& wheel) { wheel.sidewaysFriction = curve; });
}

void CarController::EngineRPMCalculation() {
    float rolled = 0;
    ForWheels(kRear, [&](WheelCollider& wheel) { rolled += wheel.Rpm() * wheel.radius; });
    // Halving the sum gives the mean of the two rear wheels, and the sign is dropped so that
    // reversing revs the engine too. Two wheels at 500 with a radius of 0.325 give 162.5, then 50,
    // times the gear's power.
    engineRPM = std::abs(rolled) * 0.5f / 3.25f * GearPower();
}

float CarController::GearPower() const {
    if (gearsPower.empty()) return 1;
    // The gearbox may have more gears than this list has entries; the last entry then serves the
    // rest. With five entries, gear 7 uses index 4. An empty list leaves the torque unscaled.
    return gearsPower[static_cast<size_t>(Clamp(currentGear, 0, static_cast<int>(gearsPower.size()) - 1))];
}

void CarController::ForWheels(std::initializer_list<int> indices, const std::function<void(WheelCollider&)>& action) {
    for (const int i : indices) {
        // Missing wheels and short lists are passed over, so callers can name indices without
        // checking them.
        if (i < std::ssize(Wheel_Colliders) && Wheel_Colliders[i]) action(*Wheel_Colliders[i]);
    }
}

bool CarController::IsDriven(int wheel) const {
    switch (driveType) {
        case WheelDriveType::FrontDrive:
            return wheel < 2;
        case WheelDriveType::BackDrive:
            return wheel >= 2;
        case WheelDriveType::AllDrive:
            return true;
    }
    return false;
}

void CarController::SetBackLightGlow(float value) {
    if (backLightMaterial) backLightMaterial->SetFloat("_Intensity", value);
}

void CarTrigger::Describe(Fields<CarTrigger>& fields) {
    fields.Add("exitPoint", &CarTrigger::exitPoint);
    fields.Add("carParent", &CarTrigger::carParent);
}

}  // namespace qm
