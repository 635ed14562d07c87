// The state of navigation in a world, and its work in each frame.
#pragma once

#include "engine/navigation/detail/Blocker.h"
#include "engine/navigation/detail/Walker.h"
#include "engine/scene/World.h"

namespace qm::navigation {

class NavSystem : public System {
public:
    void Run(Phase phase) override;

    void Adopt(NavSurface& surface);
    void Abandon(NavSurface& surface);
    /// Both build the mesh if that is due, and give null without one.
    Crowd* GetCrowd();
    NavMesh* GetMesh() { return GetCrowd() ? &crowd->mesh : nullptr; }

    /// It stays until a frame finds its agent off, so switching off and on in between costs nothing.
    void Add(Walker& walker);
    void Remove(Walker& walker);
    void Add(NavObstacle& obstacle) { blockers.emplace_back(obstacle); }
    void Remove(NavObstacle& obstacle);
    void ReleaseAgentHolesAt(Vec3 point);

private:
    void DropCrowd();

    Ref<NavSurface> surface;
    bool isBuildDue = false;
    std::unique_ptr<Crowd> crowd;
    std::vector<Walker*> walkers;
    std::vector<Blocker> blockers;
};

}  // namespace qm::navigation
