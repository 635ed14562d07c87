/*
 * Passes the agent's orders and questions to a Walker held by the navigation system. A destination
 * is only stored as a request, which is pending until the walker has a path for it. The answers
 * about destination and distance change with that state.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/detail/NavSystem.h"

namespace qm {

using navigation::NavSystem;

QM_COMPONENT(NavAgent);

NavAgent::NavAgent() : walker(std::make_unique<navigation::Walker>(*this)) {}
// Defaulted here because the header only declares Walker, and deleting it needs the whole type.
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields<NavAgent>& fields) {
    fields.Add("speed", &NavAgent::speed);
    fields.Add("acceleration", &NavAgent::acceleration);
    fields.Add("angularSpeed", &NavAgent::angularSpeed);
    fields.Add("stoppingDistance", &NavAgent::stoppingDistance);
    fields.Add("radius", &NavAgent::radius);
    fields.Add("height", &NavAgent::height);
}

void NavAgent::OnEnable() { SystemOf<NavSystem>().Add(*walker); }
void NavAgent::OnDestroy() { SystemOf<NavSystem>().Remove(*walker); }

bool NavAgent::SetDestination(Vec3 point) {
    // Infinite or NaN coordinates make the squared length not finite, so they are refused here.
    if (!IsLive() || !std::isfinite(LengthSquared(point))) return false;
    walker->request = point;
    return true;
}

Vec3 NavAgent::Destination() const {
    return HasPath() ? walker->PathEnd() : walker->request.value_or(Owner().Position());
}

bool NavAgent::HasPath() const { return walker->request && !walker->IsPending(); }
bool NavAgent::IsPathPending() const { return walker->request && walker->IsPending(); }

float NavAgent::RemainingDistance() const {
    return HasPath() ? walker->PathLength() : distance(Owner().Position(), Destination());
}

void NavAgent::ResetPath() { walker->request.reset(); }
Vec3 NavAgent::Velocity() const { return IsLive() ? walker->velocity : kZero; }
bool NavAgent::IsOnMesh() const { return IsLive() && walker->IsOnMesh(); }

void NavAgent::Warp(Vec3 position) {
    Owner().SetPosition(position);
    ResetPath();
    walker->Leave();
}

void NavAgent::Move(Vec3 offset) {
    if (!IsLive()) return;
    navigation::Crowd* crowd = SystemOf<NavSystem>().GetCrowd();
    // Shifts only when there is a crowd and the walker finds a footing in it; otherwise the offset
    // is dropped.
    if (crowd && walker->FindFooting(*crowd)) walker->Shift(offset);
}

}  // namespace qm
