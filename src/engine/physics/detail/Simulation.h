// Moves the bodies that are not kinematic. Other colliders take part only while one of those is near.
#pragma once

#include <map>

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Touches.h"

namespace qm::physics {

class Simulation {
public:
    Simulation();

    void Add(RigidBody& body) { bodies.push_back(std::make_unique<Body>(world, body)); }
    /// Adds the contacts of this fixed step to `touches`.
    void Step(Space& space, std::set<Touch>& touches);

private:
    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    /// Gives the number of substeps that what is near calls for.
    int GatherFixtures(Space& space);
    void CollectContacts(std::set<Touch>& touches) const;

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    /// Not Bullet's tree, whose order of pairs depends on addresses.
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<Body>> bodies;
    /// By serial.
    std::map<uint64_t, std::unique_ptr<Fixture>> fixtures;
};

}  // namespace qm::physics
