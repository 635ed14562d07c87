/*
 * Keeps an obstacle in the way of agents, first as a crowd member and later as a hole. Each update
 * measures its upright footprint and compares it with the one last settled on. Post and hole
 * replace each other.
 */
#include "engine/navigation/detail/Blocker.h"

#include <algorithm>

namespace qm::navigation {
namespace {

/// Less than this is no move.
constexpr float kStillDistance = 0.1f;

Footprint BoxFootprint(const NavObstacle& obstacle, const Object& object) {
    // Models may lie on their backs, so whichever axis is the most level leads.
    std::array<Vec3, 3> arms;
    for (int axis = 0; axis < 3; ++axis) arms[axis] = Vec3(object.WorldMatrix()[axis]) * obstacle.size[axis] / 2.f;
    const Vec3 level =
        Normalized(Flat(std::ranges::min(arms, {}, [](Vec3 arm) { return std::abs(Normalized(arm).y); })));
    Footprint footprint{.center = object.ToWorld(obstacle.center), .forward = level == kZero ? kForward : level};
    const Vec3 across = cross(kUp, footprint.forward);
    // Adding up each arm's share along forward, up and across gives a box that holds the turned
    // one. An unturned box of size 2, 1, 4 leads with x and gets half sizes 1, 0.5, 2.
    for (const Vec3& arm : arms)
        footprint.halfSize += glm::abs(Vec3(dot(arm, footprint.forward), arm.y, dot(arm, across)));
    return footprint;
}

Footprint FootprintOf(const NavObstacle& obstacle) {
    const Object& object = obstacle.Owner();
    if (obstacle.shape == ObstacleShape::Box) return BoxFootprint(obstacle, object);
    const Vec3 scale = glm::abs(object.Scale());
    return {.center = object.ToWorld(obstacle.center),
            .halfSize = kUp * obstacle.height * scale.y / 2.f,
            .rounding = obstacle.radius * std::max(scale.x, scale.z)};
}

// Turning is weighed by the level half size, so a long box counts as moved sooner; for a cylinder
// that size is zero.
float Difference(const Footprint& a, const Footprint& b) {
    return distance(a.center, b.center) + distance(a.halfSize, b.halfSize) + std::abs(a.rounding - b.rounding) +
           distance(a.forward, b.forward) * length(Flat(a.halfSize));
}

}  // namespace

void Blocker::Update(Crowd& crowd) {
    if (agent && agent->IsLive()) return Withdraw(crowd);
    const Footprint footprint = FootprintOf(*obstacle);
    // Compared with the settled place, not the last frame's, so slow creeping adds up: at 0.03 a
    // frame the fourth frame passes 0.1.
    if (!obstacle->carve || Difference(footprint, settled) > kStillDistance) {
        if (hole) Withdraw(crowd);
        settled = footprint;
        stillSeconds = 0;
    }
    if (hole) return;
    stillSeconds += Time::Delta();
    if (!obstacle->carve || stillSeconds <= obstacle->carveDelay) return StandAsPost(crowd, footprint);
    crowd.Leave(post);
    hole = crowd.mesh.AddHole(settled);
}

void Blocker::Withdraw(Crowd& crowd) {
    crowd.Leave(post);
    if (hole) crowd.mesh.RemoveHole(*hole);
    hole.reset();
    stillSeconds = 0;
}

void Blocker::StandAsPost(Crowd& crowd, const Footprint& footprint) {
    const Vec3 foot = footprint.center - kUp * footprint.halfSize.y;
    // Tried again at each such update while the crowd is full.
    if (!post) post = crowd.Join(foot);
    if (!post) return;
    post->state = DT_CROWDAGENT_STATE_INVALID;  // the crowd moves no such member, but its neighbours still avoid it
    // The narrower side counts: half sizes of 0.5 and 2 give a radius of 0.5.
    post->params.radius = footprint.rounding + std::min(footprint.halfSize.x, footprint.halfSize.z);
    post->params.height = 2 * footprint.halfSize.y;
    std::copy_n(&foot.x, 3, post->npos);
}

}  // namespace qm::navigation
