// Moves the bodies that are not kinematic. Other colliders take part only while one of those is near.
#pragma once

#include <map>

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Touches.h"
#include "engine/physics/detail/Vehicle.h"

namespace qm::physics {

class Simulation {
public:
    Simulation();

    void Add(RigidBody& body) { bodies.push_back(std::make_unique<Body>(world, body)); }
    /// Once it is enabled. It is forgotten when it is no longer live.
    void Add(WheelCollider& wheel);
    /// Adds the contacts of this fixed step to `touches`.
    void Step(Space& space, std::set<Touch>& touches);

private:
    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    /// Gives the number of substeps that what is near calls for.
    int GatherFixtures(Space& space);
    /// Keeps a vehicle for each body that has wheels, and makes one anew when the body or its wheels change.
    void MatchVehicles(Space& space);
    std::vector<Ref<WheelCollider>> WheelsOf(const Body& body) const;
    void CollectContacts(std::set<Touch>& touches) const;

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    /// Not Bullet's tree, whose order of pairs depends on addresses.
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<std::unique_ptr<Vehicle>> vehicles;
    /// By serial.
    std::map<uint64_t, std::unique_ptr<Fixture>> fixtures;
};

}  // namespace qm::physics
