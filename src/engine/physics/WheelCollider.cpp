/*
 * Describes a wheel and its tyre's grip curve, and gives the pose at which to draw it. Enabling
 * clears what an earlier simulation left behind and registers the wheel with the simulation. Until
 * a simulated pose is stored, WorldPose works one out from the object.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/detail/PhysicsSystem.h"

namespace qm {

QM_COMPONENT(WheelCollider);

void WheelFrictionCurve::Describe(Fields<WheelFrictionCurve>& fields) {
    fields.Add("extremumSlip", &WheelFrictionCurve::extremumSlip);
    fields.Add("extremumValue", &WheelFrictionCurve::extremumValue);
    fields.Add("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
    fields.Add("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
    fields.Add("stiffness", &WheelFrictionCurve::stiffness);
}

// Below the extremum the tyre does not slide at all, so the rise to it needs no shape of its own.
float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    float grip = asymptoteValue;
    if (slip <= extremumSlip) {
        grip = extremumValue;
    } else if (slip < asymptoteSlip) {
        // With the default curve, a slip of 0.35 is halfway from 0.2 to 0.5 and grips 0.875. The
        // two strict comparisons keep the interval from being empty, so a curve whose asymptote
        // comes first skips this branch.
        grip = Lerp(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip));
    }
    // A negative value or stiffness ends as no grip instead of a reversed one.
    return std::max(grip * stiffness, 0.f);
}

void WheelCollider::Describe(Fields<WheelCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("radius", &WheelCollider::radius);
    fields.Add("suspensionDistance", &WheelCollider::suspensionDistance);
    fields.Add("spring", &WheelCollider::spring);
    fields.Add("damper", &WheelCollider::damper);
    fields.Add("sidewaysFriction", &WheelCollider::sidewaysFriction);
    fields.Add("motorTorque", &WheelCollider::motorTorque);
    fields.Add("brakeTorque", &WheelCollider::brakeTorque);
    fields.Add("steerAngle", &WheelCollider::steerAngle);
}

void WheelCollider::OnEnable() {
    Collider::OnEnable();
    // Otherwise the wheel would seem grounded, at its old place, until the next step.
    hit.reset();
    simulatedPose.reset();
    SystemOf<physics::PhysicsSystem>().GetSimulation().Add(*this);
}

WheelCollider::Pose WheelCollider::WorldPose() const {
    if (simulatedPose) return *simulatedPose;
    const Object& object = Owner();
    const Quat steered = object.Rotation() * AngleAxis(steerAngle, kUp);
    // Without a simulated pose the spring counts as fully extended, so the wheel hangs the whole
    // suspensionDistance below its centre.
    return {object.ToWorld(Center()) - object.Rotation() * kUp * suspensionDistance, steered};
}

}  // namespace qm
