// The wheels under one body, as Bullet's raycast vehicle: springs, grip, drive, brakes and steering.
#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/Body.h"

namespace qm::physics {

/// Its wheels find the ground among all colliders, not only those that Bullet's world holds in this step.
class Vehicle {
public:
    Vehicle(Space& space, const Body& body, std::vector<Ref<WheelCollider>> wheels);
    Vehicle(const Vehicle&) = delete;
    ~Vehicle();

    /// False once the body has been rebuilt, or the wheels are others.
    bool Serves(const Body& body, const std::vector<Ref<WheelCollider>>& wheels) const;
    /// Takes over each wheel's fields for substeps of this length.
    void Load(float substep);
    /// Pushes the body for one substep, before Bullet moves it, so that the body's velocity after the step holds
    /// what the wheels did in it.
    void Update(float substep) { action->updateVehicle(substep); }
    /// Gives each wheel its contact, turning and pose.
    void Store();

private:
    class Raycaster final : public btVehicleRaycaster {
    public:
        Raycaster(Space& space, const Vehicle& vehicle) : space(space), vehicle(vehicle) {}
        void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

        /// What each wheel stands on, as of its last ray.
        std::vector<Ref<Collider>> ground;

    private:
        Space& space;
        const Vehicle& vehicle;
    };

    /// Sets each tyre's grip from its slip before Bullet shares out the friction.
    class Action final : public btRaycastVehicle {
    public:
        using btRaycastVehicle::btRaycastVehicle;
        void updateFriction(btScalar timeStep) override;

        std::vector<WheelFrictionCurve> curves;
        std::vector<float> slips;
    };

    void LoadWheel(int index, float substep);
    void StoreWheel(int index);

    btRigidBody& chassis;
    Ref<RigidBody> component;
    std::vector<Ref<WheelCollider>> wheels;
    Raycaster raycaster;
    std::unique_ptr<Action> action;
    /// How far each wheel had turned when the step began, in radians.
    std::vector<float> turnedBefore;
};

}  // namespace qm::physics
