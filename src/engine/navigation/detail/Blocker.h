// An obstacle's presence: at first a post in the crowd, which agents dodge, and once it has settled a hole in the mesh.
#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/detail/Crowd.h"

namespace qm::navigation {

class Blocker {
public:
    explicit Blocker(NavObstacle& obstacle) : obstacle(&obstacle), agent(obstacle.Get<NavAgent>()) {}

    bool Is(const NavObstacle& other) const { return obstacle == &other; }
    void Update(Crowd& crowd);
    /// Takes away both post and hole, and starts to settle anew.
    void Withdraw(Crowd& crowd);
    bool IsAgentHoleAt(const NavMesh& mesh, Vec3 point) const { return agent && hole && mesh.Covers(settled, point); }

private:
    void StandAsPost(Crowd& crowd, const Footprint& footprint);

    NavObstacle* obstacle;
    Ref<NavAgent> agent;
    Footprint settled;
    float stillSeconds = 0;
    std::optional<int> hole;
    dtCrowdAgent* post = nullptr;
};

}  // namespace qm::navigation
