/*
 * Advances the bodies by one fixed step in Bullet and gathers the contacts made on the way. Step
 * loads the bodies, matches vehicles and fixtures to them, runs the substeps and stores the
 * results. GatherFixtures must come before the vehicles load, since it gives the number of
 * substeps and so the length of each. Vehicles are updated inside Bullet's step, through the tick
 * callback.
 */
#include "engine/physics/detail/Simulation.h"

#include <algorithm>

namespace qm::physics {
namespace {

constexpr Vec3 kWorldHalfSize{4000, 4000, 4000};
constexpr unsigned kMostSolids = 32'768;
constexpr float kTouchingGap = 0.005f;
/// Metres a second. A slower body comes to rest instead of hopping.
constexpr float kSlowestBounce = 1;

bool IsSimulated(const Ref<RigidBody>& body) { return body && body->IsLive() && !body->IsKinematic(); }

// An index that is no part's, such as -1 or 57 in a solid of one part, falls back to part 0. The
// solid must have at least one part.
Collider& PartOf(const Solid& solid, int index) {
    return *solid.Parts()[index >= 0 && index < std::ssize(solid.Parts()) ? index : 0].collider;
}

}  // namespace

bool Simulation::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && Solid::Of(*a).CanCollideWith(Solid::Of(*b));
}

// Members are built in the order they are declared, so the world finds what it points to ready,
// and bodies and fixtures are destroyed before the world.
Simulation::Simulation()
    : dispatcher(&configuration),
      broadphase(ToBullet(-kWorldHalfSize), ToBullet(kWorldHalfSize), kMostSolids, nullptr, true),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;  // being pushed out of a wall adds no speed
    // The final true asks for the call before a step is solved, so that wheel forces act in that
    // same step. Bullet keeps the pointer to this, so the simulation must stay at its address.
    world.setInternalTickCallback(
        [](btDynamicsWorld* world, btScalar substep) {
            for (const auto& vehicle : static_cast<Simulation*>(world->getWorldUserInfo())->vehicles)
                vehicle->Update(substep);
        },
        this, true);
}

void Simulation::Add(WheelCollider& wheel) {
    if (std::ranges::find(wheels, &wheel) == wheels.end()) wheels.emplace_back(wheel);
}

void Simulation::Step(Space& space, std::set<Touch>& touches) {
    std::erase_if(bodies, [](const auto& body) { return !body->IsWanted(); });
    for (const auto& body : bodies) body->Load();
    MatchVehicles(space);
    const int substeps = GatherFixtures(space);
    // Returns only after GatherFixtures, which drops the old fixtures even when no body is left.
    if (bodies.empty()) return;
    const float substep = Time::kFixedStep / static_cast<float>(substeps);
    for (const auto& vehicle : vehicles) vehicle->Load(substep);
    for (int i = 0; i < substeps; ++i) {
        // Contacts report velocities from before the impact, so they are noted before the solver
        // changes them.
        for (const auto& body : bodies) body->NoteVelocity();
        // With 0 as its limit, Bullet takes one step of exactly this length and carries no time
        // over.
        world.stepSimulation(substep, 0);
        CollectContacts(touches);
    }
    for (const auto& body : bodies) body->Store();
    for (const auto& vehicle : vehicles) vehicle->Store();
}

void Simulation::MatchVehicles(Space& space) {
    std::erase_if(wheels, [](const Ref<WheelCollider>& wheel) { return !wheel || !wheel->IsLive(); });
    std::vector<std::unique_ptr<Vehicle>> kept;
    for (const auto& body : bodies) {
        const std::vector<Ref<WheelCollider>> own = WheelsOf(*body);
        if (own.empty()) continue;
        // A vehicle already moved to `kept` leaves a null behind, hence the check.
        const auto found =
            std::ranges::find_if(vehicles, [&](const auto& vehicle) { return vehicle && vehicle->Serves(*body, own); });
        kept.push_back(found != vehicles.end() ? std::move(*found) : std::make_unique<Vehicle>(space, *body, own));
    }
    vehicles = std::move(kept);
}

std::vector<Ref<WheelCollider>> Simulation::WheelsOf(const Body& body) const {
    std::vector<Ref<WheelCollider>> own;
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (body.Is(wheel->Body())) own.push_back(wheel);
    }
    return own;
}

int Simulation::GatherFixtures(Space& space) {
    int substeps = 1;
    auto before = std::exchange(fixtures, {});
    for (const auto& body : bodies) {
        if (body->Parts().empty()) continue;
        for (const Proxy* proxy : space.Near(body->Reach(), {})) {
            const Ref<RigidBody> owner = proxy->collider.Body();
            if (body->Is(owner) || !body->CanCollideWith(proxy->collider)) continue;
            // Counted before the checks below, so a collider that already has a fixture, or
            // belongs to another simulated body, can still raise the number.
            substeps = std::max(substeps, body->SubstepsNeeded());
            if (fixtures.contains(proxy->serial) || IsSimulated(owner)) continue;
            std::unique_ptr<Fixture> fixture = std::move(before[proxy->serial]);
            if (!fixture || !fixture->Follow(*proxy)) fixture = std::make_unique<Fixture>(world, *proxy);
            fixtures[proxy->serial] = std::move(fixture);
        }
    }
    return substeps;
}

void Simulation::CollectContacts(std::set<Touch>& touches) const {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points that are near but apart. A gap of 0.004 counts as touching,
            // one of 0.01 only if an impulse was applied there.
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() == 0) continue;
            const Solid& a = Solid::Of(*manifold.getBody0());
            const Solid& b = Solid::Of(*manifold.getBody1());
            touches.emplace(PartOf(a, point.m_index0), PartOf(b, point.m_index1),
                            Contact{FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                                    b.velocityBefore - a.velocityBefore});
        }
    }
}

}  // namespace qm::physics
