// The state of physics in a world, and its work in each fixed step.
#pragma once

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/World.h"

namespace qm::physics {

class PhysicsSystem : public System {
public:
    void Run(Phase phase) override;
    /// Made for the first moving body.
    Simulation& GetSimulation();

    Space space;

private:
    std::unique_ptr<Simulation> simulation;
    Touches touches;
};

}  // namespace qm::physics
