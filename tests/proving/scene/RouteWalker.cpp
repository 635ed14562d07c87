/*
 * Copies the route's waypoints when it starts, then each frame moves on to the leg that is due,
 * drives the mover along it and turns the owner.
 */
#include "proving/RouteWalker.h"

#include "engine/physics/CharacterMover.h"
#include "engine/scene/Time.h"

namespace qm::proving {

QM_COMPONENT(RouteWalker);

void RouteWalker::Describe(Fields<RouteWalker>& fields) {
    fields.Add("route", &RouteWalker::route);
    fields.Add("lookAt", &RouteWalker::lookAt);
    fields.Add("speed", &RouteWalker::speed);
    fields.Add("turnSpeed", &RouteWalker::turnSpeed);
}

void RouteWalker::Start() {
    if (!route) return;
    // Positions are taken once, so a waypoint that moves later does not change the route.
    for (const Ref<Object>& waypoint : route->Children()) legs.push_back(waypoint->Position());
    legStart = Owner().Position();
}

void RouteWalker::Update() {
    while (!IsDone() && LeftOnLeg() <= 0) legStart = legs[leg++];
    const Vec3 way = IsDone() ? kZero : Normalized(Flat(legs[leg] - legStart));
    Get<CharacterMover>()->SimpleMove(way * speed);
    if (!IsDone()) {
        TurnTowards(way);
    } else if (lookAt) {
        TurnTowards(Flat(lookAt->Position() - Owner().Position()));
    }
}

// Counts only the distance along the leg, so a walker pushed aside still finishes: from (0, 0, 0)
// to (10, 0, 0), standing at (10, 0, 2) leaves 0. A leg without length leaves 0 too. Must not be
// called once the route is done.
float RouteWalker::LeftOnLeg() const {
    const Vec3 along = Normalized(Flat(legs[leg] - legStart));
    return along == kZero ? 0 : dot(Flat(legs[leg] - Owner().Position()), along);
}

void RouteWalker::TurnTowards(Vec3 direction) {
    if (direction == kZero) return;
    const Quat facing = LookRotation(Normalized(direction));
    Owner().SetRotation(RotateTowards(Owner().Rotation(), facing, turnSpeed * Time::Delta()));
}

}  // namespace qm::proving
