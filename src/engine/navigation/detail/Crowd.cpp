/*
 * Sets up Detour's crowd on the surface's mesh and turns its agent numbers into pointers and back.
 */
#include "engine/navigation/detail/Crowd.h"

namespace qm::navigation {
namespace {

constexpr int kMostMembers = 256;
/// It only sizes the grid in which members find their neighbours.
constexpr float kUsualRadius = 0.8f;

}  // namespace

Crowd::Crowd(const NavSurface& surface) : mesh(surface) {
    if (!detour.init(kMostMembers, kUsualRadius, &mesh.detour)) throw std::bad_alloc();
    dtObstacleAvoidanceParams avoidance = *detour.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1.2f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    detour.setObstacleAvoidanceParams(0, &avoidance);
}

dtCrowdAgent* Crowd::Join(Vec3 position) {
    const dtCrowdAgentParams params{};
    // A full crowd gives -1, for which Detour returns null. The parameters are all zero until the
    // caller fills them in.
    return detour.getEditableAgent(detour.addAgent(&position.x, &params));
}

void Crowd::Step(float seconds) {
    detour.update(seconds, nullptr);
    hasFailedSearch = false;
}

void Crowd::Leave(dtCrowdAgent*& member) {
    // Agents lie in one array, so the distance from the first is the number; the caller's pointer
    // becomes null.
    if (member) detour.removeAgent(static_cast<int>(std::exchange(member, nullptr) - detour.getAgent(0)));
}

}  // namespace qm::navigation
