/*
 * Keeps a body's settings, velocities and pending pushes between fixed steps, for the simulation's
 * Body to load and write back. OnEnable registers a body that is not kinematic, and the setters
 * drop velocities and forces while it is.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/PhysicsSystem.h"

namespace qm {

QM_COMPONENT(RigidBody);

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("kinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic);
    fields.Add("mass", &RigidBody::mass);
    fields.Add("useGravity", &RigidBody::useGravity);
    fields.Add("drag", &RigidBody::drag);
    fields.Add("angularDrag", &RigidBody::angularDrag);
    fields.Add("bounce", &RigidBody::bounce);
    fields.Add("friction", &RigidBody::friction);
    fields.Add("centerOfMass", &RigidBody::centerOfMass);
}

void RigidBody::OnEnable() {
    // The flag is set and cleared by the simulation's Body, so enabling again while that still
    // exists does not add a second one.
    if (!kinematic && !simulated) SystemOf<physics::PhysicsSystem>().GetSimulation().Add(*this);
}

void RigidBody::SetKinematic(bool value) {
    kinematic = value;
    if (kinematic) {
        velocity = angularVelocity = kZero;
        pushes.clear();
    }
    // Registers a body that has just stopped being kinematic; for one that has become kinematic
    // this does nothing.
    if (IsLive()) OnEnable();
}

void RigidBody::SetVelocity(Vec3 value) {
    if (!kinematic) velocity = value;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (!kinematic) angularVelocity = value;
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint) {
    // Stored as an impulse with its point, since the spin it causes depends on the inertia known
    // to Bullet's body.
    if (!kinematic && IsLive()) pushes.push_back({force * Time::kFixedStep, worldPoint});
}

}  // namespace qm
