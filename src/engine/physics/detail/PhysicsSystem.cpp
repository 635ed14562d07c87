/*
 * Runs a fixed step in order: bodies move first, triggers are then searched, and the touches of
 * both are reported together.
 */
#include "engine/physics/detail/PhysicsSystem.h"

namespace qm::physics {

void PhysicsSystem::Run(Phase phase) {
    if (phase == Phase::Sweep) touches.EndDead();
    if (phase != Phase::Physics) return;
    std::set<Touch> found;
    // Without a moving body or a wheel there may be no simulation, yet triggers still work.
    if (simulation) simulation->Step(space, found);
    FindTriggerTouches(space, found);
    touches.Report(found);
}

Simulation& PhysicsSystem::GetSimulation() {
    if (!simulation) simulation = std::make_unique<Simulation>();
    return *simulation;
}

}  // namespace qm::physics
