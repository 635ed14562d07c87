// Lets the simulation move an object. The colliders on it and below it make up its shape.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace qm {

namespace physics {
class Body;
}

/// A pose set from outside is taken over at the next fixed step.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    /// A kinematic body is moved by its transform alone, and ignores velocities, forces and impulses.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Radians a second about each of the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);

    void AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / Mass()); }
    /// Acts for one fixed step.
    void AddForce(Vec3 force) { AddImpulse(force * Time::kFixedStep); }
    void AddForceAt(Vec3 force, Vec3 worldPoint);

    float mass = 1;
    bool useGravity = true;
    /// The share of its velocity that it loses in a second, roughly.
    float drag = 0;
    float angularDrag = 0.05f;
    /// From 0, which thuds, to 1, which keeps all its speed.
    float bounce = 0;
    float friction = 0.6f;
    /// In the object's space. Unless given, the middle of its colliders.
    std::optional<Vec3> centerOfMass;

private:
    friend class physics::Body;

    struct Push {
        Vec3 impulse;
        Vec3 point;
    };

    void OnEnable() override;
    float Mass() const { return std::max(mass, 1e-4f); }

    bool kinematic = false;
    bool simulated = false;
    Vec3 velocity;
    Vec3 angularVelocity;
    std::vector<Push> pushes;
};

}  // namespace qm
