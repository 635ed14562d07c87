// A wheel on a spring under a body: it holds the body up, grips the ground, and drives, brakes and steers it.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace qm {

namespace physics {
class Vehicle;
}

/// How much a tyre grips as it slides. The grip is a share of the load on the wheel: `extremumValue` up to
/// `extremumSlip`, falling to `asymptoteValue` at `asymptoteSlip` and beyond, and all of it times `stiffness`.
struct WheelFrictionCurve {
    static void Describe(Fields<WheelFrictionCurve>& fields);
    float Evaluate(float slip) const;

    float extremumSlip = 0.2f;
    float extremumValue = 1;
    float asymptoteSlip = 0.5f;
    float asymptoteValue = 0.75f;
    float stiffness = 1;
};

/// Where a wheel touches the ground.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    /// Of the ground.
    Vec3 normal;
    /// With which the spring pushes, in newtons.
    float force = 0;
    /// The sideways speed at the contact over the speed along the wheel (at least 1 m/s).
    float sidewaysSlip = 0;
};

/// A ray from its object's position (with `center`) down the body's axis finds the ground; the wheel rests where the
/// ray meets it, `suspensionDistance` at most below that point. The body is the nearest `RigidBody` at or above its
/// object, which must not be kinematic. A wheel rolls as fast as the ground goes by: it neither spins nor locks.
/// Its own forward axis is the body's, turned by `steerAngle`. It has no shape, so queries and other bodies never
/// meet it; it follows layers and `IgnoreCollisions` in what it stands on.
class WheelCollider : public Collider {
public:
    static void Describe(Fields<WheelCollider>& fields);

    struct Pose {
        Vec3 position;
        Quat rotation = kNoRotation;
    };

    /// Turns a minute, forward positive.
    float Rpm() const { return rpm; }
    bool IsGrounded() const { return hit.has_value(); }
    /// As of the last fixed step.
    std::optional<WheelHit> GetGroundHit() const { return hit; }
    /// For its picture: at the end of the spring, steered and turned as far as it has rolled.
    Pose WorldPose() const;

    /// Metres.
    float radius = 0.35f;
    /// How far the wheel hangs at most below its object, in metres.
    float suspensionDistance = 0.3f;
    /// Newtons a metre of compression.
    float spring = 35000;
    /// Newtons a metre a second.
    float damper = 4500;
    WheelFrictionCurve sidewaysFriction;
    /// Newton metres; negative drives backwards.
    float motorTorque = 0;
    /// Newton metres, never negative. Braking overrides the motor.
    float brakeTorque = 0;
    /// Degrees about the body's up axis; positive turns right.
    float steerAngle = 0;

private:
    friend class physics::Vehicle;

    void OnEnable() override;
    std::shared_ptr<physics::Shape> MakeShape(Vec3) const override { return nullptr; }

    float rpm = 0;
    std::optional<WheelHit> hit;
    std::optional<Pose> simulatedPose;
};

}  // namespace qm
