/*
 * Ties an agent to its member of the crowd. Before a step it finds a place on the mesh, keeps the
 * corridor of polygons valid, searches if needed and sets the speed; after the step it moves the
 * object. `footing` is the member's point on the real ground and `stray` the object's offset from
 * it, which shrinks to nothing. `leftAt` is where the object was last put, so a move by anyone
 * else shows and leads to a new placing.
 */
#include "engine/navigation/detail/Walker.h"

#include <algorithm>

#include "engine/navigation/Navigation.h"

namespace qm::navigation {
namespace {

/// A destination that has moved further gets a new search instead of a longer path.
constexpr float kLongestDrift = 3;
// A search that failed is repeated for a change this large, or after this long.
constexpr float kRetryDrift = 1;
constexpr float kRetrySeconds = 1;
constexpr float kWatchSeconds = 1;
/// Of the way that it should have made.
constexpr float kLeastProgress = 0.15f;
/// How far within the stopping distance it aims.
constexpr float kStopMargin = 0.1f;
constexpr float kNeighbourRange = 2;
/// By its neighbours, in one frame.
constexpr float kLongestShove = 0.15f;
// Metres a second, back onto the mesh.
constexpr float kGlideSpeed = 3;
constexpr float kSinkSpeed = 8;

}  // namespace

bool Walker::FindFooting(Crowd& joined) {
    crowd = &joined;
    if (!member || agent.Owner().Position() != leftAt) return Place();
    NavMesh& mesh = crowd->mesh;
    // Polygons go only when a tile is rebuilt, so an unchanged revision spares the check of the
    // corridor.
    if (std::exchange(checkedRevision, mesh.Revision()) == mesh.Revision()) return true;
    dtPathCorridor& corridor = member->corridor;
    if (corridor.isValid(Route::kMostPolys, &mesh.query, &mesh.filter)) return true;
    // With the polygon underfoot gone there is nothing to keep. Otherwise the path is cut back to
    // its valid part and followed until a new search.
    if (!corridor.isValid(1, &mesh.query, &mesh.filter)) return Place();
    corridor.trimInvalidPath(corridor.getFirstPoly(), member->npos, &mesh.query, &mesh.filter);
    AimAtCorridorEnd();
    mustSearch |= plan && plan->isComplete;  // one that falls short is due again soon enough
    return true;
}

bool Walker::Place() {
    leftAt = agent.Owner().Position();
    crowd->mesh.RebuildAround(leftAt);  // the hole of its own obstacle must be gone
    const std::optional<Spot> spot = crowd->mesh.Nearest(leftAt);
    if (spot && !member) member = crowd->Join(spot->point);
    if (!spot || !member) {
        Leave();
        return false;
    }
    StandAt(*spot);
    footing = crowd->mesh.OnGround(spot->point);
    // The object stays where it is for now, and `AfterStep` draws it onto the mesh.
    stray = leftAt - footing;
    return true;
}

// Corridor and boundary belong to the former place and are dropped. The member aims at its own
// spot until the search that is forced here.
void Walker::StandAt(Spot spot) {
    member->state = DT_CROWDAGENT_STATE_WALKING;
    member->corridor.reset(spot.poly, &spot.point.x);
    member->boundary.reset();
    std::copy_n(&spot.point.x, 3, member->npos);
    AimAtCorridorEnd();
    mustSearch = true;
}

// Detour takes a tile's edge that is open in part for open all along, and flings to the opening whoever is pressed
// against the rest.
void Walker::UndoLeap() {
    // `footing` is still that of the last frame, so this must run before `Show`. At a speed of 5
    // and 0.02 seconds the stride is 0.1, and a way beyond 0.25 counts as a leap.
    const float stride = length(ToVec3(member->vel)) * Time::Delta();
    const Vec3 way = Flat(MeshPosition() - footing);
    if (length(way) <= stride + kLongestShove) return;
    // Grants the stride that it meant to make and half a shove towards where it was flung.
    const Vec3 meant = footing + Flat(ToVec3(member->vel)) * Time::Delta() + Normalized(way) * kLongestShove / 2.f;
    if (const std::optional<Spot> spot = crowd->mesh.Nearest(meant)) StandAt(*spot);
}

void Walker::Leave() {
    if (member) crowd->Leave(member);
    plan.reset();
    velocity = kZero;
    watchedSeconds = 0;
}

// Needs a request. For a complete plan 50 away, changes up to 1.01 are let pass.
bool Walker::IsPending() const {
    if (!plan) return true;
    // From afar, a small change makes no difference to the way.
    const float tolerance = plan->isComplete ? 0.01f + 0.02f * distance(leftAt, *request) : kRetryDrift;
    return distance(plan->request, *request) > tolerance;
}

float Walker::PathLength() const {
    const dtPathCorridor& corridor = member->corridor;
    const std::span polys(corridor.getPath(), corridor.getPathCount());
    const NavPath path{crowd->mesh.Corners(MeshPosition(), ToVec3(corridor.getTarget()), polys)};
    // No way is shorter than the straight line, which also serves if there are no corners.
    return std::max(path.Length(), length(Flat(plan->end - footing)));
}

void Walker::UpdatePlan() {
    if (!request) return DropPlan();
    if (plan) {
        plan->age += Time::Delta();
        // Repeating a failed search makes sense only if the mesh, the request or the walker's own
        // place has changed.
        const bool mayImprove = plan->revision != crowd->mesh.Revision() || plan->request != *request ||
                                distance(plan->end, footing) > kLongestDrift;
        mustSearch |= !plan->isComplete && plan->age > kRetrySeconds && mayImprove;
    }
    // When the crowd allows no search now, `mustSearch` stays set and a later frame tries again.
    if ((!mustSearch && !IsPending()) || !crowd->MaySearch()) return;
    const std::optional<Spot> goal = crowd->mesh.Nearest(*request);
    if (!goal) return DropPlan();
    if (mustSearch || !Retarget(*goal)) Search(*goal);
}

bool Walker::Retarget(Spot goal) {
    // Measured from the request of the last full search, so small moves add up: after three of 1
    // in a line the path is still stretched, and the fourth calls for a search.
    if (!plan || !plan->isComplete || distance(plan->searched, *request) > kLongestDrift) return false;
    dtPathCorridor& corridor = member->corridor;
    corridor.moveTargetPosition(&goal.point.x, &crowd->mesh.query, &crowd->mesh.filter);
    // The target slides along the mesh and may be held up by an edge. The altered corridor does no
    // harm then, as `Search` replaces it.
    if (corridor.getLastPoly() != goal.poly) return false;
    Follow();
    return true;
}

void Walker::Search(Spot goal) {
    const Route route = crowd->mesh.FindRoute({member->corridor.getFirstPoly(), MeshPosition()}, goal);
    member->corridor.setCorridor(&route.end.x, route.polys.data(), static_cast<int>(route.polys.size()));
    // `request` and `end` are left for `Follow` to fill in.
    plan = {.searched = *request, .isComplete = route.polys.back() == goal.poly, .revision = crowd->mesh.Revision()};
    mustSearch = false;
    if (!plan->isComplete) crowd->NoteFailedSearch();
    Follow();
}

void Walker::Follow() {
    plan->request = *request;
    plan->end = crowd->mesh.OnGround(ToVec3(member->corridor.getTarget()));
    AimAtCorridorEnd();
}

// With any other target the crowd would start a search of its own.
void Walker::AimAtCorridorEnd() {
    member->targetState = DT_CROWDAGENT_TARGET_VALID;
    member->targetRef = member->corridor.getLastPoly();
    std::copy_n(member->corridor.getTarget(), 3, member->targetPos);
}

void Walker::DropPlan() {
    plan.reset();
    member->corridor.reset(member->corridor.getFirstPoly(), member->npos);
    member->targetState = DT_CROWDAGENT_TARGET_NONE;
    // The crowd does not steer a member without a target, so its last wish would go on driving it.
    std::fill_n(member->dvel, 3, 0.f);
}

float Walker::SpeedLimit() const {
    if (!plan || agent.isStopped || agent.speed <= 0 || agent.acceleration <= 0) return 0;
    const float stop = std::max(agent.stoppingDistance - kStopMargin, agent.stoppingDistance / 2);
    // The way needed to brake from full speed. With speed 4, acceleration 8 and a stopping
    // distance of 1, it is 1 and `stop` is 0.9, so beyond 1.9 in a straight line the costlier path
    // length is not needed. With 0.25 left the limit is 2.
    const float braking = agent.speed * agent.speed / (2 * agent.acceleration);
    if (length(Flat(plan->end - footing)) > stop + braking) return agent.speed;
    const float left = PathLength() - stop;
    return left < 0.01f ? 0 : std::min(agent.speed, std::sqrt(2 * agent.acceleration * left));
}

void Walker::WatchProgress(float speedLimit) {
    if (watchedSeconds == 0) watchedFrom = footing;
    // Only time at full speed counts, so braking or standing still is not taken for being stuck.
    watchedSeconds = speedLimit == agent.speed && speedLimit > 0 ? watchedSeconds + Time::Delta() : 0;
    if (watchedSeconds < kWatchSeconds) return;
    // At speed 4, less than 0.6 in a second means stuck. `BeforeStep` then stops avoiding
    // neighbours, until a later full watch shows progress, and a new search is made.
    isPushy = distance(watchedFrom, footing) < kLeastProgress * speedLimit * std::exchange(watchedSeconds, 0);
    mustSearch |= isPushy;
}

// The crowd finds no direction in which to part two members that rest on the very same spot.
void Walker::StepOffNeighbour() {
    if (member->nneis == 0 || member->neis[0].dist > 1e-6f) return;
    // Each of the two turns by the other's index, so they step off in different directions: 0 and
    // 1 give 137.5 and 0 degrees. The step is a centimetre.
    const Vec3 aside = Euler(0, 137.5f * static_cast<float>(member->neis[0].idx), 0) * kForward * 0.01f;
    member->npos[0] += aside.x;
    member->npos[2] += aside.z;
}

void Walker::BeforeStep() {
    if (!member) return;
    StepOffNeighbour();
    UpdatePlan();
    dtCrowdAgentParams& params = member->params;
    params.radius = std::max(agent.radius, 0.05f);
    params.height = agent.height;
    params.maxAcceleration = std::max(agent.acceleration, 0.f);
    params.maxSpeed = SpeedLimit();
    params.collisionQueryRange = kNeighbourRange + params.radius;
    params.pathOptimizationRange = 12;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
    if (params.maxSpeed == 0) params.updateFlags = 0;
    // Neighbours are those of the last step.
    if (params.maxSpeed > 0 && member->nneis > 0 && !isPushy) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    WatchProgress(params.maxSpeed);
}

void Walker::AfterStep() {
    if (!member) return;
    UndoLeap();
    const Vec3 before = footing;
    const float glide = std::max(kGlideSpeed, agent.speed) * Time::Delta();
    // Level and upright parts shrink apart, the level one at no less than the agent's own speed.
    stray = MoveTowards(Flat(stray), kZero, glide) + kUp * MoveTowards(stray.y, 0, kSinkSpeed * Time::Delta());
    Show();
    // Taken from the footing, so the glide back onto the mesh does not count as walking. The
    // system runs no step when the time is 0.
    velocity = Flat(footing - before) / Time::Delta();

    Object& object = agent.Owner();
    const Vec3 heading = Flat(ToVec3(member->vel));
    if (agent.angularSpeed > 0 && length(heading) > 0.1f)
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), agent.angularSpeed * Time::Delta()));
}

void Walker::Shift(Vec3 offset) {
    // The member slides along the mesh and stops at its edges, so it may move less than the
    // offset. The stray is kept.
    const Vec3 target = MeshPosition() + offset;
    member->corridor.movePosition(&target.x, &crowd->mesh.query, &crowd->mesh.filter);
    std::copy_n(member->corridor.getPos(), 3, member->npos);
    Show();
}

void Walker::Show() {
    const Vec3 before = footing;
    if (Flat(MeshPosition()) != Flat(footing)) footing = crowd->mesh.OnGround(MeshPosition());
    // Going 0.05 ahead and 0.2 up exceeds 0.11 and is a step. The stray then takes up -0.2, so the
    // object keeps its height at first.
    const bool isStep = std::abs(footing.y - before.y) > 2 * length(Flat(footing - before)) + 0.01f;
    if (isStep) stray.y += before.y - footing.y;  // it is then taken over a few frames
    agent.Owner().SetPosition(footing + stray);
    // Read back rather than computed, since `FindFooting` compares it exactly.
    leftAt = agent.Owner().Position();
}

}  // namespace qm::navigation
