// Moves that the enemies' tree tasks share: setting off along a route, and a waypoint's position.
#pragma once

#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "game/enemies/MonsterAgent.h"

namespace qm::moves {

/// Degrees a second while walking a route.
inline constexpr float kRouteTurn = 120;

/// Obstacle off, agent on, at the task's pace.
inline void SetOff(MonsterAgent& body, float speed) {
    if (NavObstacle* obstacle = body.Obstacle()) obstacle->SetEnabled(false);
    if (NavAgent* agent = body.Agent()) {
        agent->SetEnabled(true);
        agent->angularSpeed = kRouteTurn;
        agent->speed = speed;
    }
}

/// The waypoint's position, or `otherwise` when the index lies beyond the list or the waypoint is gone.
inline Vec3 PointOf(const std::vector<Ref<Object>>& points, int index, Vec3 otherwise) {
    if (index < 0 || index >= std::ssize(points) || !points[static_cast<size_t>(index)]) return otherwise;
    return points[static_cast<size_t>(index)]->Position();
}

}  // namespace qm::moves
