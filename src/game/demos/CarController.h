// A four-wheeled car for the demo scene: it turns throttle, steering and handbrake into the torques and angles of its
// wheels, and keeps its lamps, road smoke and wheel pictures in step. The game itself never makes one.
#pragma once

#include <optional>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace qm {

enum class WheelDriveType { FrontDrive, BackDrive, AllDrive };

/// Wheels 0 and 1 are the front, steered ones, 2 and 3 the rear ones; a car with fewer simply lacks the rest.
class CarController : public Component {
public:
    static void Describe(Fields<CarController>& fields);

    /// Only stores them: the next frame acts on them. Each input goes from -1 to 1.
    void Move(float motor, float steer, bool brake);
    void ToggleFrontLight(bool on);
    /// Kind 0 is the brake lights, any other the reverse lights.
    void LightIntensity(int kind, float value);
    /// Brakes the rear wheels hard and lights the brake lamps.
    void StopCar();
    /// A loose grip on all four wheels, for the handbrake, and the usual one.
    void SlipFriction();
    void NormalFriction();
    /// From the rear wheels' turning and the gear.
    void EngineRPMCalculation();
    /// The torque factor of the current gear: the last one for gears beyond the list, and 1 without any.
    float GearPower() const;

    bool canControl = false;
    WheelDriveType driveType = WheelDriveType::BackDrive;
    std::vector<Ref<WheelCollider>> Wheel_Colliders;
    std::vector<Ref<Object>> Wheel_Transforms;
    Ref<Object> steeringWheel;
    Ref<Object> driverModel;
    /// Miles an hour.
    float currentSpeed = 0;
    /// Newton metres.
    float enginePower = 1400;
    float brakePower = 1400;
    std::vector<float> gearsPower;
    /// Degrees.
    float maxSteer = 43;
    float steerSpeed = 10;
    /// Miles an hour, from which the drag rises.
    float maxSpeed = 74;
    float slipFriction = 0.3f;
    Ref<Object> COM;
    float normalFriction = 1;
    float throttleInput = 0;
    float steerInput = 0;
    bool handBrake = false;
    Vec3 velocity;
    /// In the car's own frame.
    Vec3 localVel;
    bool isReversing = false;
    Ref<RigidBody> rigid;
    std::vector<Ref<Light>> brakeLights;
    std::vector<Ref<Light>> reverseLights;
    std::vector<Ref<Light>> frontLights;
    /// Its float "_Intensity" is the glow of the rear lamps.
    Asset<Material> backLightMaterial;
    /// Smokes from `smokeSpeedLimit` on.
    Ref<ParticleSystem> roadParticle;
    float smokeSpeedLimit = 30;
    /// Where a camera that follows the car keeps, in metres: behind, above, and the height it looks at.
    float distance = 5;
    float height = 3;
    float offset = 1;
    Ref<Object> forcePoint;
    float bodyForce = 43;
    bool isGrounded = false;
    /// Set while the gearbox shifts.
    bool isChangingGear = false;
    Quat lastRotation = kNoRotation;
    std::optional<WheelHit> wHit;
    int currentGear = 0;
    float engineRPM = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Routine RecordRotation();
    void AddBodyForce();
    void DriveWheels();
    void SteerWheels();
    void BrakeAndLightUp();
    void Measure();
    void ShowWheels();
    /// Does nothing for a wheel that the car lacks.
    void ForWheels(std::initializer_list<int> indices, const std::function<void(WheelCollider&)>& action);
    void SetFriction(float extremumSlip, float stiffness);
    void SetBackLightGlow(float value);
    bool IsDriven(int wheel) const;

    static constexpr float kMilesPerHour = 2.2369363f;  // in a metre a second
    static constexpr float kRecordSeconds = 7;
};

/// Where a driver would get in and out of a car. It reacts to nothing.
class CarTrigger : public Component {
public:
    static void Describe(Fields<CarTrigger>& fields);

    Ref<Object> exitPoint;
    Ref<Object> carParent;
};

/// A place for a car's settings. It has none yet.
class CarSettings : public Component {
public:
    static void Describe(Fields<CarSettings>&) {}
};

}  // namespace qm
