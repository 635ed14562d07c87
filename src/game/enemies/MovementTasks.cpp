// The tasks by which the enemies' trees move them: patrols, a wander-or-chase, a chase that asks for a jump when it
// is held up, and the jump. They drive the enemy only through its `MonsterAgent`.
#include "engine/ai/BehaviourTree.h"
#include "engine/ai/Task.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/data/DataModel.h"
#include "game/data/SaveData.h"
#include "game/enemies/AgentMoves.h"
#include "game/enemies/MonsterAgent.h"

namespace qm {
namespace {

using moves::kRouteTurn;
using moves::PointOf;
using moves::SetOff;

/// Sets its variable to the active object with the tag, when there is one.
class FindTagged : public Task {
public:
    static void Describe(Fields<FindTagged>& fields) {
        fields.Require("tag", &FindTagged::tag);
        fields.Require("into", &FindTagged::into);
    }

private:
    Status OnUpdate() override {
        Ref<Object> found = Scene::FindTagged(tag.Get());
        // On failure `into` keeps whatever it held before; it is not cleared.
        if (!found) return Status::Failure;
        into.Set(found);
        return Status::Success;
    }

    Var<std::string> tag;
    Var<Ref<Object>> into;
};
QM_TASK(FindTagged);

// Walks the waypoints from a randomly drawn first one, in order or at random, pausing at the
// points. A route of two or more points keeps it Running, so something outside the task has to end
// it; `OnEnd` then halts the body.
class MyPatrol : public Task {
public:
    static void Describe(Fields<MyPatrol>& fields) {
        fields.Require("agent", &MyPatrol::agent);
        fields.Add("navSpeed", &MyPatrol::navSpeed);
        fields.Add("randomPatrol", &MyPatrol::randomPatrol);
        fields.Add("waypoints", &MyPatrol::waypoints);
        fields.Add("playerPoint", &MyPatrol::playerPoint);
        fields.Add("waypointPauseDuration", &MyPatrol::waypointPauseDuration);
    }

private:
    // In SPDEFENCE_MODE a set `playerPoint` replaces the waypoints as the goal of each leg. The
    // waypoint list still matters there, since `OnUpdate` fails on an empty one and finishes after
    // one leg on a single point.
    Vec3 TargetPoint() const {
        if (SaveData::Instance().GameEnum == static_cast<int>(GameEnum::SPDEFENCE_MODE) && playerPoint.Get()) {
            return playerPoint.Get()->Position();
        }
        return PointOf(waypoints.Get(), waypointIndex, Owner().Position());
    }
    void OnStart() override {
        const int count = static_cast<int>(waypoints.Get().size());
        waypointIndex = Random.Range(0, count);
        // Zero is not negative, so the first arrival is not stamped and the pause counts from
        // clock time 0. With a pause of 2 and the clock at 30, the body moves straight on from its
        // first point; later points get the full pause.
        waypointReachedTime = 0;
        SetOff(*agent.Get(), navSpeed);
        agent.Get()->UpdatePosition(TargetPoint());
    }
    Status OnUpdate() override {
        const int count = static_cast<int>(waypoints.Get().size());
        if (count == 0) return Status::Failure;
        MonsterAgent& body = *agent.Get();
        if (!body.HasArrived()) return Status::Running;
        // A negative time means "still walking". The first tick after arrival stamps the clock,
        // and the pause runs from there: arriving at 12 with a pause of 2 holds the body until 14.
        if (waypointReachedTime < 0) waypointReachedTime = Time::Now();
        if (Time::Now() < waypointReachedTime + waypointPauseDuration) return Status::Running;
        // A route of one point is walked once, not circled on the spot for ever.
        if (count == 1) return Status::Success;
        // Must precede the move below, because `TargetPoint` reads `waypointIndex`.
        waypointIndex = NextIndex(count);
        if (NavAgent* nav = body.Agent()) nav->angularSpeed = kRouteTurn;
        // Through the agent's own move, so that a patrol that began as an obstacle on its spawn point walks on.
        body.UpdatePosition(TargetPoint());
        waypointReachedTime = -1;
        return Status::Running;
    }
    // In order, the index wraps: with 3 points, 2 is followed by 0. At random, the same point is
    // not given twice running, which needs at least two points; hence the early return for one.
    int NextIndex(int count) const {
        if (!randomPatrol) return (waypointIndex + 1) % count;
        if (count == 1) return 0;
        const int drawn = Random.Range(0, count);
        if (drawn != waypointIndex) return drawn;
        // A repeated draw is swapped for point 0, or for 1 when already at 0. At point 2 of 4,
        // draws of 0 and 2 both lead to 0, so it comes up twice as often as 1 or 3.
        return waypointIndex == 0 ? 1 : 0;
    }
    void OnEnd() override {
        if (agent.Get()) agent.Get()->Stop();
    }

    Var<Ref<MonsterAgent>> agent;
    Var<float> navSpeed = 3.5f;
    Var<bool> randomPatrol = false;
    Var<std::vector<Ref<Object>>> waypoints;
    Var<Ref<Object>> playerPoint;
    Var<float> waypointPauseDuration = 0;
    int waypointIndex = 0;
    float waypointReachedTime = 0;
};
QM_TASK(MyPatrol);

// Makes one choice per start: stay put, go after the target, or wander to a waypoint for a limited
// time. `OnUpdate` then follows that choice through.
class MyChangePoint : public Task {
public:
    static void Describe(Fields<MyChangePoint>& fields) {
        fields.Require("agent", &MyChangePoint::agent);
        fields.Add("target", &MyChangePoint::target);
        fields.Add("navSpeed", &MyChangePoint::navSpeed);
        fields.Add("changePointTime", &MyChangePoint::changePointTime);
        fields.Add("waypoints", &MyChangePoint::waypoints);
    }

private:
    Object* Target() const { return target.Get() ? target.Get().Get() : &Owner(); }
    void OnStart() override {
        MonsterAgent& body = *agent.Get();
        waypointIndex = Random.Range(0, static_cast<int>(waypoints.Get().size()));
        SetOff(body, navSpeed);
        // With even draws from 0 to 1, 70 % of starts stay where they are. Of the other 30 %, a
        // tenth chase when there is a target, which is 3 % overall; the remaining 27 % wander.
        if (Random.Value() >= 0.3f) {
            body.UpdatePosition(Owner().Position());
        } else if (Random.Value() < 0.1f && target.Get()) {
            _isTargetSeek = true;
            body.UpdatePosition(Target()->Position());
        } else {
            _isTargetSeek = false;
            body.UpdatePosition(PointOf(waypoints.Get(), waypointIndex, Owner().Position()));
            _durationTime = Random.Range(3.0f, 10.0f);
            // Drawn separately from `_durationTime`, so the two usually differ. The walk is timed
            // by `_durationTime`; this value is just published through the variable.
            changePointTime.Set(Random.Range(3.0f, 10.0f));
            _timer = 0;
        }
    }
    Status OnUpdate() override {
        MonsterAgent& body = *agent.Get();
        if (waypoints.Get().empty()) return Status::Failure;
        if (body.HasArrived()) return Status::Success;
        if (_isTargetSeek) {
            // The target can disappear in mid-chase, so it is tested again on each tick before its
            // position is read.
            if (!target.Get()) return Status::Failure;
            const Vec3 goal = target.Get()->Position();
            body.UpdatePosition(goal);
            const Vec3 way = goal - Owner().Position();
            // The 3 is a squared distance: the chase ends within about 1.73 units of the target.
            return dot(way, way) < 3 ? Status::Success : Status::Running;
        }
        _timer += Time::Delta();
        // Running out of time counts as success, just like arriving.
        return _timer > _durationTime ? Status::Success : Status::Running;
    }
    void OnEnd() override {
        if (agent.Get()) agent.Get()->Stop();
    }

    Var<Ref<MonsterAgent>> agent;
    Var<Ref<Object>> target;
    Var<float> navSpeed = 3.5f;
    Var<float> changePointTime = 0;
    Var<std::vector<Ref<Object>>> waypoints;
    int waypointIndex = 0;
    float _durationTime = 0;
    float _timer = 0;
    bool _isTargetSeek = false;
};
QM_TASK(MyChangePoint);

/// Flees to a waypoint behind the enemy, then hands back to the fight trees.
class MyRunaway : public Task {
public:
    static void Describe(Fields<MyRunaway>& fields) {
        fields.Require("agent", &MyRunaway::agent);
        fields.Add("navSpeed", &MyRunaway::navSpeed);
        fields.Add("waypoints", &MyRunaway::waypoints);
        fields.Add("targetPoint", &MyRunaway::targetPoint);
    }

private:
    // Searches backwards from `waypointIndex`, wrapping at 0: with 4 points the order is 0, 3, 2,
    // 1. If none lies behind, the index comes full circle and the starting point is used after
    // all. The choice is also published in `targetPoint`.
    Vec3 FlightPoint() {
        const std::vector<Ref<Object>>& points = waypoints.Get();
        const int count = static_cast<int>(points.size());
        // Covers the empty list too, so that `points[index]` below stays in range.
        if (waypointIndex >= count) return Owner().Position();
        int index = waypointIndex;
        for (int step = 0; step < count; ++step) {
            const Ref<Object>& point = points[index];
            // A negative dot product means more than 90 degrees off the enemy's facing, that is,
            // behind it. Empty entries are passed over.
            if (point && dot(point->Position() - Owner().Position(), Owner().Forward()) < 0) break;
            index = index == 0 ? count - 1 : index - 1;
        }
        if (!points[index]) return Owner().Position();
        targetPoint.Set(points[index]);
        return points[index]->Position();
    }
    void OnStart() override {
        MonsterAgent& body = *agent.Get();
        if (Animator* animator = Owner().GetBelow<Animator>().Get()) {
            animator->SetBool("LRWalkStop", true);
            animator->SetSpeed(1);
        }
        SetOff(body, navSpeed);
        // Chosen once per flight, because the test depends on the enemy's facing: after it has
        // turned to run, the chosen point is no longer behind it.
        flightPoint = FlightPoint();
        body.UpdatePosition(flightPoint);
    }
    Status OnUpdate() override {
        if (waypoints.Get().empty()) return Status::Failure;
        MonsterAgent& body = *agent.Get();
        // Without a waypoint behind, the flight point stands in for the target point.
        const Ref<Object> point = targetPoint.Get();
        body.UpdatePosition(point ? point->Position() : flightPoint);
        const NavAgent* nav = body.Agent();
        // A missing or disabled nav agent ends the flight as arrival does, so the task does not
        // wait for a body that cannot walk.
        if (!body.HasArrived() && nav && nav->IsEnabled()) return Status::Running;
        body.ChangeBTbyGroup(0);
        return Status::Success;
    }
    void OnEnd() override {
        if (agent.Get()) agent.Get()->Stop();
    }

    Var<Ref<MonsterAgent>> agent;
    Var<float> navSpeed = 3.5f;
    Var<std::vector<Ref<Object>>> waypoints;
    Var<Ref<Object>> targetPoint;
    int waypointIndex = 0;
    Vec3 flightPoint;
};
QM_TASK(MyRunaway);

// Returns Running or Failure but no Success, so a chase with a live target lasts until the tree
// ends it. The target is taken at the start; a change of the `target` variable is picked up at the
// next start.
class MySeek : public Task {
public:
    static void Describe(Fields<MySeek>& fields) {
        fields.Require("agent", &MySeek::agent);
        fields.Add("target", &MySeek::target);
        fields.Add("navSpeed", &MySeek::navSpeed);
        fields.Add("IsJumping", &MySeek::IsJumping);
    }

private:
    /// Seconds between the checks for a wrong heading or a hold-up.
    static constexpr float kCheckEvery = 0.6f;
    /// Degrees off the target that call for a new heading.
    static constexpr float kOffCourse = 15;

    void Aim() {
        _targetPos = targetTransform->Position();
        agent.Get()->UpdatePosition(_targetPos);
        agent.Get()->UpdateRotation(_targetPos);
    }
    void OnStart() override {
        Ref<Object> now = target.Get() ? target.Get() : Ref(&Owner());
        if (now != targetTransform) targetTransform = now;
        if (NavAgent* nav = agent.Get()->Agent()) nav->speed = navSpeed;
        _timer = 0;
        if (targetTransform) Aim();
    }
    Status OnUpdate() override {
        if (!targetTransform) return Status::Failure;
        MonsterAgent& body = *agent.Get();
        // Reaching the last goal renews it at once, without waiting for the periodic check, since
        // the target may have moved on.
        if (body.HasArrived()) Aim();
        _timer += Time::Delta();
        if (_timer < kCheckEvery) return Status::Running;
        _timer = 0;
        const Vec3 way = Flat(targetTransform->Position() - Owner().Position());
        // The zero test keeps `Normalized` from a vector without length. A target 10 degrees off
        // keeps the old goal; at 20 degrees the goal and the facing are renewed.
        if (way != kZero && Angle(Owner().Forward(), Normalized(way)) > kOffCourse) Aim();
        const Vec3 moved = Owner().Position() - _monsterLastPos;
        // Squared length, so this means less than 1 unit from the last mark. The mark stays put
        // until that much is gained, so slow progress adds up: 0.6 units asks for a jump at the
        // first check, 1.2 at the next moves the mark.
        if (dot(moved, moved) < 1) {
            IsJumping.Set(true);
        } else {
            _monsterLastPos = Owner().Position();
        }
        return Status::Running;
    }
    void OnEnd() override {
        if (agent.Get()) agent.Get()->Stop();
    }

    Var<Ref<MonsterAgent>> agent;
    Var<Ref<Object>> target;
    Var<float> navSpeed = 3.5f;
    Var<bool> IsJumping = false;
    Ref<Object> targetTransform;
    Vec3 _targetPos;
    Vec3 _monsterLastPos;
    float _timer = 0;
};
QM_TASK(MySeek);

// The `Jump` routine does the work while `OnUpdate` waits for it to lower `_isJump`. A refused
// jump also ends in Success, and `IsJumping` is cleared on each way out, so the request does not
// outlast the task.
class MyJump : public Task {
public:
    static void Describe(Fields<MyJump>& fields) {
        fields.Require("agent", &MyJump::agent);
        fields.Add("IsJumping", &MyJump::IsJumping);
    }

private:
    void OnStart() override {
        // Raised before the routine starts, so that a refusal inside it is not overwritten.
        _isJump = true;
        StartRoutine(Jump(Ref(agent.Get().Get()), Owner().GetBelow<Animator>()));
    }
    Status OnUpdate() override {
        if (_isJump) return Status::Running;
        IsJumping.Set(false);
        return Status::Success;
    }
    void OnEnd() override {
        IsJumping.Set(false);
        if (agent.Get()) agent.Get()->Stop();
    }
    // The parameters are taken by value because the coroutine keeps using them after `OnStart` has
    // returned.
    Routine Jump(Ref<MonsterAgent> body, Ref<Animator> animator) {
        Object& self = body->Owner();
        Vec3 landing = self.Position() + self.Forward() * Random.Range(1.0f, 3.0f);
        // The ray starts 4 units above the landing spot and counts the top of cover as ground.
        // When it hits nothing, height 0 is assumed.
        const auto ground =
            Physics::Raycast({landing + Vec3(0, 4, 0), -kUp}, kInfinity, LayerMask::Of({"Floor", "Cover"}));
        landing.y = ground ? ground->point.y : 0;
        const float rise = landing.y - self.Position().y;
        // With a `JumpHight` of 1, a surface 1.4 higher is refused before anything moves. A drop
        // gives a negative rise and passes.
        if (rise > body->JumpHight) {
            _isJump = false;
            IsJumping.Set(false);
            co_return;
        }
        if (animator) animator->Play("Jump");
        // Without an animator the length is 0, and with it the waits and the flight times below.
        const float clip = animator ? animator->ClipLength("Jump") : 0;
        co_await Seconds(clip * 0.1f);
        // The body may be gone after the wait, and `self` refers to its owner, so this test comes
        // before either is used.
        if (!body) co_return;
        // Off during the flight, so that the tweens alone place the body; the landing callback
        // turns it on again.
        if (NavAgent* nav = body->Agent()) nav->SetEnabled(false);
        // For a clip of 2 seconds: 0.2 of run-up, then 0.8 in the air, of which a level jump
        // spends 0.32 rising and 0.48 coming down.
        const float flight = clip * 0.4f;
        const Vec3 at = self.Position();
        Vec3 top = at + Vec3(0, 0.1f, 0) + self.Forward() * 2.0f;
        float up = flight * 2 / 5;
        if (rise > 0.5f) {
            // For a higher landing the top lies just above the landing height and 2 units short of
            // it, so that the body gains its height before the last stretch forward.
            top = landing + Vec3(0, 0.1f, 0) - self.Forward() * 2.0f;
            up = flight * 3 / 5;
        } else if (rise == 0.5f) {
            top = at + self.Forward() * 2.0f;
            up = flight * 2 / 3;
        }
        TweenPosition(Ref<Transform>(&self), top, up)
            .SetEase(Ease::OutQuad)
            .OnComplete(body.Get(), [body, landing, rest = flight - up] {
                TweenPosition(Ref<Transform>(&body->Owner()), landing, rest)
                    .SetEase(Ease::InQuad)
                    .OnComplete(body.Get(), [body] {
                        if (NavAgent* nav = body->Agent()) {
                            nav->SetEnabled(true);
                            // The tweens moved the body without the nav agent, so the agent is set
                            // down where the body now stands.
                            nav->Warp(body->Owner().Position());
                        }
                    });
            });
        // Runs alongside the tweens. Together with the first tenth it makes up the whole clip, so
        // the task outlasts the landing and lets the animation finish.
        co_await Seconds(clip * 0.9f);
        _isJump = false;
    }

    Var<Ref<MonsterAgent>> agent;
    Var<bool> IsJumping = false;
    bool _isJump = false;
};
QM_TASK(MyJump);

}  // namespace
}  // namespace qm
