// Walks a mover along a route of waypoints, as a player on a stick would, and then turns to watch something.
#pragma once

#include "engine/scene/Object.h"

namespace qm::proving {

/// The waypoints are the children of `route`, in order. Each leg is walked in the one direction from the last waypoint
/// to the next, as a stick is held, and ends once the walker has come level with its waypoint: a leg aimed into a wall
/// slides along it.
class RouteWalker : public Component {
public:
    static void Describe(Fields<RouteWalker>& fields);

    bool IsDone() const { return leg >= legs.size(); }

    Ref<Object> route;
    /// Faced once the route is done.
    Ref<Object> lookAt;
    /// Metres a second.
    float speed = 3.5f;
    /// Degrees a second.
    float turnSpeed = 240;

private:
    void Start() override;
    void Update() override;
    /// The way still to go along the current leg, in metres.
    float LeftOnLeg() const;
    void TurnTowards(Vec3 direction);

    std::vector<Vec3> legs;
    Vec3 legStart;
    size_t leg = 0;
};

}  // namespace qm::proving
