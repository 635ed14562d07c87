// The tasks of the bots' trees: a patrol that hesitates and jumps, a dodge, the attack loop with its strafes and
// advances, and the reload. Their sideways moves are side-steps: the bot walks to a point beside it, still facing where
// it faced, and stops at the edge of the mesh.
#include "engine/ai/Task.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/battle/InitGameManager.h"
#include "game/enemies/AgentMoves.h"
#include "game/enemies/MonsterAgent.h"

namespace qm {
namespace {

using moves::kRouteTurn;
using moves::PointOf;
using moves::SetOff;

constexpr float kStepDone = 0.36f;       // squared metres: a side-step has ended within 0.6 m
constexpr float kJumpSettle = 0.4f;      // seconds of a jump clip spent landing
constexpr float kHesitationPace = 2.5f;  // metres a second

/// How one task side-steps: the animator speed, the side distance, the forward part and where the trace starts.
struct StepKind {
    float animatorSpeed;
    float nearest, farthest;  // metres aside
    bool forwardFromStrafe;   // f = s × [0, 2] with s in {-1, 0, 1}; else f in [-4, 2]
    bool traceFromBehind;     // the trace starts 0.5 m from the bot, away from the step
    float boundExtra;         // the trace stops the step when it stops within r + this
};

// Cover and strafe steps trace from 0.5 m behind the bot, and their 0.5 in the last field makes up
// for it: with r = 2 the bound is 2.5 m from the trace's start, so an edge 2 m to the bot's side
// still counts.
constexpr StepKind kCoverStep{2, 1.5f, 3, false, true, 0.5f};
constexpr StepKind kStrafeStep{2, 3, 5, true, true, 0.5f};
constexpr StepKind kPatrolStep{1.5f, 1.5f, 3, true, false, 0};

// Looks on the bot and below it. The result may be null, so every caller tests it before use, and
// a bot without an animator still moves.
Animator* AnimatorOf(const MonsterAgent& body) { return body.Owner().GetBelow<Animator>().Get(); }

void SetNavSpeed(MonsterAgent& body, float speed) {
    if (NavAgent* agent = body.Agent()) agent->speed = speed;
}

// Puts the navigation agent where the bot's transform now stands. A jump moves the transform by a
// tween, past the agent, so the two have to be brought together before the bot walks again.
void Warp(MonsterAgent& body) {
    if (NavAgent* agent = body.Agent()) agent->Warp(body.Owner().Position());
}

/// Where a straight walk toward `to` ends: at the mesh's edge when that comes within `bound`, else at `to`.
Vec3 Clear(Vec3 from, Vec3 to, float bound) {
    // No hit means that the straight way is free. With a bound of 3, an edge at 1.8 m becomes the
    // end point, while an edge at 3 m or more leaves `to` as it was.
    const std::optional<NavHit> stop = Navigation::Trace(from, to);
    return stop && stop->distance < bound ? stop->position : to;
}

/// Orders a side-step to the side `direct` and returns its target.
Vec3 SideStep(MonsterAgent& body, const StepKind& kind, int direct) {
    // `direct` must be 1 for right or -1 for left, since it both scales the offset and picks the
    // clip. The offset uses the bot's current axes, so the facing at the moment of the call
    // decides where the step leads.
    Object& self = body.Owner();
    Animator* animator = AnimatorOf(body);
    if (animator) {
        animator->SetSpeed(kind.animatorSpeed);
        animator->SetBool("LRWalkStop", false);
    }
    const float r = Random.Range(kind.nearest, kind.farthest);
    // The integer draw leaves out its upper bound, so it gives -1, 0 or 1. A strafe thus goes
    // purely sideways in about a third of the cases, and otherwise up to 2 m ahead or back.
    const float forward = kind.forwardFromStrafe ? static_cast<float>(Random.Range(-1, 2)) * Random.Range(0.f, 2.f)
                                                 : Random.Range(-4.f, 2.f);
    const Vec3 aside = self.Right() * static_cast<float>(direct) * r;
    Vec3 target = self.Position() + aside + self.Forward() * forward;
    // `aside` has the length r, so it is normalized first to move the start by exactly 0.5 m
    // whatever r was drawn. The forward part has no influence on where the trace starts.
    const Vec3 from = kind.traceFromBehind ? self.Position() - Normalized(aside) * 0.5f : self.Position();
    target = Clear(from, target, r + kind.boundExtra);
    if (animator) animator->Play(direct < 0 ? "WalkLeft" : "WalkRight", 1);
    body.UpdatePosition(target);
    // With no turning speed the agent does not swing round to its path, which is what keeps the
    // bot facing as before. The setting outlasts the step: whoever sends the bot on a route again
    // has to restore it, as the patrol does with `kRouteTurn`.
    if (NavAgent* agent = body.Agent()) agent->angularSpeed = 0;
    return target;
}

// Compares squares to spare the root: 0.5 m away gives 0.25, below 0.36, so the step has ended. A
// height difference counts too, because the whole vector is measured.
bool StepEnded(const Object& self, Vec3 target) {
    const Vec3 way = target - self.Position();
    return dot(way, way) < kStepDone;
}

/// Comes back from a side-step: the walk stops and the animator runs at its own pace again.
void EndStep(MonsterAgent& body) {
    // Undoes what `SideStep` set on the animator. Without the return to speed 1, the clips that
    // follow would go on at 1.5 or 2 times their pace. The agent's path and turning speed are left
    // to the caller.
    if (Animator* animator = AnimatorOf(body)) {
        animator->SetBool("LRWalkStop", true);
        animator->SetSpeed(1);
    }
}

/// Jumps to `landing` over the jump clip's time less its landing; `landed` follows, while `owner` lives.
void JumpTo(MonsterAgent& body, const Tracked& owner, Vec3 landing, std::function<void()> landed) {
    // The tween ends 0.4 s before the clip, so that the landing plays on the spot. A clip of 1.2 s
    // at speed 1 moves the bot for 0.8 s, at speed 2 for 0.2 s; a missing or shorter clip gives 0
    // rather than a negative time.
    Animator* animator = AnimatorOf(body);
    const float clip = animator ? animator->ClipLength("Jump") : 0;
    // A speed of zero or less counts as 1, because the clip's length is divided by it below.
    const float speed = animator && animator->Speed() > 0 ? animator->Speed() : 1;
    if (animator) animator->Play("Jump");
    TweenPosition(Ref<Transform>(&body.Owner()), landing, std::max(clip / speed - kJumpSettle, 0.f))
        .SetEase(Ease::Linear)
        .OnComplete(&owner, std::move(landed));
}

// Callers flip after a step so that the next one goes the other way, and a bot sways about its
// place instead of drifting to one side.
int Flip(int direct) { return -direct; }

/// The bots' patrol: waypoint to waypoint, now and then hesitating with a few strafes, now and then a jump ahead.
class MyEnemyPatrol : public Task {
public:
    static void Describe(Fields<MyEnemyPatrol>& fields) {
        fields.Require("agent", &MyEnemyPatrol::agent);
        fields.Add("navSpeed", &MyEnemyPatrol::navSpeed);
        fields.Add("randomPatrol", &MyEnemyPatrol::randomPatrol);
        fields.Add("waypoints", &MyEnemyPatrol::waypoints);
        fields.Add("targetPlayer", &MyEnemyPatrol::targetPlayer);
        fields.Add("waypointPauseDuration", &MyEnemyPatrol::waypointPauseDuration);
    }

private:
    Vec3 TargetPoint() const {
        // A bad guy in a battle whose `QPlayerUid` is 0 heads for the player, if one is set,
        // instead of its waypoint. The choice is made anew at each call, so it can change in the
        // middle of a patrol.
        const MonsterAgent& body = *agent.Get();
        const Ref<InitGameManager> battle = InitGameManager::instance;
        if (body.IsBadGuy && battle && battle->QPlayerUid == 0 && targetPlayer.Get())
            return targetPlayer.Get()->Position();
        return PointOf(waypoints.Get(), waypointIndex, Owner().Position());
    }
    void GoOn() { agent.Get()->UpdatePosition(TargetPoint()); }

    // A random first waypoint keeps bots with the same list from all starting toward the same
    // point.
    void OnAwake() override { waypointIndex = Random.Range(0, static_cast<int>(waypoints.Get().size())); }
    void OnStart() override {
        SetOff(*agent.Get(), navSpeed);
        GoOn();
        _timer = 0;
        _isTangling = false;
        _tangleInterval = 0;
        // The first hesitation may come at once or after up to 40 s of walking, whereas later ones
        // wait at least 10 s. `_jumpTimer` is not reset here, so walking time from an earlier run
        // counts toward the next jump.
        _tangleTime = Random.Range(0.f, 40.f);
        _jumpTime = Random.Range(10.f, 40.f);
    }
    // Starts one strafe and sets when the next is due. With a duration of 2.4 s and a divisor of
    // 5, each call moves `_tangleInterval` on by 0.48 s, so one hesitation holds about five
    // strafes, alternating sides.
    void Hesitate() {
        MonsterAgent& body = *agent.Get();
        body.Stop();
        _direct = Flip(_direct);
        SetNavSpeed(body, kHesitationPace);
        stepTarget = SideStep(body, kPatrolStep, _direct);
        _tangleInterval += _tangleDuration / Random.Range(4.f, 6.f);
    }
    Status OnUpdate() override {
        const int count = static_cast<int>(waypoints.Get().size());
        // An empty list fails before anything reads a waypoint or takes a remainder by `count`.
        if (count == 0) return Status::Failure;
        // During a jump the tween owns the bot's position, so no walking order is given and all
        // the patrol's timers stand still until `Land` clears the flag.
        if (_isJumping) return Status::Running;
        MonsterAgent& body = *agent.Get();
        if (_isTangling) {
            Tangle(body);
        } else {
            Walk(body, count);
        }
        return Status::Running;
    }
    void Tangle(MonsterAgent& body) {
        // A strafe that arrives before its interval is over is followed by one to the other side,
        // so the bot does not stand idle. `_tangleInterval` stays as it is, and the timed change
        // of side still comes.
        if (StepEnded(Owner(), stepTarget)) {
            EndStep(body);
            GoOn();
            _direct = Flip(_direct);
            stepTarget = SideStep(body, kPatrolStep, _direct);
        }
        _timer += Time::Delta();
        if (_timer >= _tangleDuration) {
            EndStep(body);
            if (Animator* animator = AnimatorOf(body)) animator->SetLayerWeight(1, 1);
            // The strafes left the agent with the hesitation pace and no turning speed, so the bot
            // is set off afresh before it gets its route back.
            SetOff(body, navSpeed);
            GoOn();
            _timer = 0;
            _isTangling = false;
            // A draw of whole numbers here: 10 to 39 seconds of walking until the next hesitation.
            _tangleTime = static_cast<float>(Random.Range(10, 40));
            _tangleInterval = 0;
        } else if (_timer > _tangleInterval) {
            Hesitate();
        }
    }
    void Walk(MonsterAgent& body, int count) {
        // Counts only frames spent in this method, so hesitations and jumps do not bring the next
        // jump nearer. The jump is tested first and wins when a hesitation falls due in the same
        // frame.
        _jumpTimer += Time::Delta();
        if (_jumpTimer >= _jumpTime) {
            _isJumping = true;
            body.Stop();
            JumpAhead(body);
            _tangleDuration = 0;
            _jumpTime = Random.Range(10.f, 40.f);
            _jumpTimer = 0;
            return;
        }
        if (body.HasArrived()) {
            // A negative time means under way, and the first frame after arrival stamps it.
            // Arriving at 10 s with a pause of 2 s, the bot moves on at 12 s. The early return
            // keeps the pause out of the hesitation timer.
            if (waypointReachedTime < 0) waypointReachedTime = Time::Now();
            if (Time::Now() < waypointReachedTime + waypointPauseDuration) return;
            waypointIndex = NextIndex(count);
            if (NavAgent* nav = body.Agent()) nav->angularSpeed = kRouteTurn;
            GoOn();
            waypointReachedTime = -1;
            return;
        }
        // The order is repeated every frame because the goal may be the player, who moves.
        GoOn();
        _timer += Time::Delta();
        if (_timer >= _tangleTime) {
            _tangleDuration = Random.Range(1.f, 3.f);
            _isTangling = true;
            _timer = 0;
            Hesitate();
        }
    }
    int NextIndex(int count) const {
        if (!randomPatrol) return (waypointIndex + 1) % count;
        // With a single waypoint the loop below could never draw a different one and would not
        // end. In fixed order the index wraps: of four waypoints, 3 is followed by 0.
        if (count == 1) return 0;
        int drawn = waypointIndex;
        while (drawn == waypointIndex) drawn = Random.Range(0, count);
        return drawn;
    }
    void JumpAhead(MonsterAgent& body) {
        Animator* animator = AnimatorOf(body);
        if (animator) animator->SetSpeed(1);
        // No new tween starts while the clip still plays, so no callback would clear the flag. It
        // has to be cleared here, or the patrol would stand still for good.
        if (animator && animator->IsInState("Jump")) {
            _isJumping = false;
            return;
        }
        const Vec3 from = Owner().Position();
        const Vec3 landing = Clear(from, from + Owner().Forward() * kJumpReach, kJumpReach);
        const Ref<MonsterAgent> self = agent.Get();
        // The callback uses this task, so the task is the tween's owner and the call is dropped
        // once it is gone. The bot is held by a `Ref` of its own because it may vanish separately.
        JumpTo(body, *this, landing, [this, self] { StartRoutine(Land(self)); });
    }
    Routine Land(Ref<MonsterAgent> self) {
        // Waits out the part of the clip that `JumpTo` kept for landing, then gives the route back
        // before the flag lets `OnUpdate` walk again.
        co_await Seconds(kJumpSettle);
        if (self) self->UpdatePosition(TargetPoint());
        _isJumping = false;
    }
    void OnEnd() override {
        if (agent.Get()) agent.Get()->Stop();
    }

    static constexpr float kJumpReach = 3;  // metres

    Var<Ref<MonsterAgent>> agent;
    Var<float> navSpeed = 3.5f;
    Var<bool> randomPatrol = false;
    Var<std::vector<Ref<Object>>> waypoints;
    Var<Ref<Object>> targetPlayer;
    Var<float> waypointPauseDuration = 0;
    int waypointIndex = 0;
    // Engine time of the arrival at the current waypoint; -1 once the bot has been sent to the
    // next.
    float waypointReachedTime = 0;
    int _direct = 1;
    // `_timer` has two uses: it runs up to `_tangleTime` while walking and to `_tangleDuration`
    // while hesitating, so each change between the two sets it to 0. `_tangleInterval` is measured
    // from the start of the hesitation.
    float _tangleTime = 0, _timer = 0, _tangleDuration = 0, _tangleInterval = 0;
    bool _isTangling = false;
    float _jumpTime = 0, _jumpTimer = 0;
    bool _isJumping = false;
    Vec3 stepTarget;
};
QM_TASK(MyEnemyPatrol);

/// A dodge, taken with the chance `coverRange`: mostly a side-step, sometimes a jump aside.
class MyCover : public Task {
public:
    static void Describe(Fields<MyCover>& fields) {
        fields.Add("target", &MyCover::target);
        fields.Require("agent", &MyCover::agent);
        fields.Add("navSpeed", &MyCover::navSpeed);
        fields.Add("coverRange", &MyCover::coverRange);
    }

private:
    Object* Target() const { return target.Get() ? target.Get().Get() : &Owner(); }
    void OnStart() override {
        MonsterAgent& body = *agent.Get();
        // With `coverRange` at 0.3, a draw of 0.5 declines the dodge: `_isEnd` is set and the
        // first `OnUpdate` returns failure, which lets the tree try something else.
        if (Random.Value() > coverRange) {
            _isEnd = true;
            EndStep(body);
            return;
        }
        SetNavSpeed(body, navSpeed);
        _isEnd = false;
        if (Random.Value() <= kStepChance) {
            _targetPos = SideStep(body, kCoverStep, _direct);
            _holdTimer = 0;
            // One metre above the bot, a place it is not at, so the first frame is not taken for
            // one without movement.
            _lastFramePos = Owner().Position() + kUp;
        } else {
            JumpAside(body);
        }
    }
    void JumpAside(MonsterAgent& body) {
        Animator* animator = AnimatorOf(body);
        if (animator) animator->SetSpeed(1);
        _targetPos = Owner().Position();
        // A jump still playing is not started over; `OnUpdate` only waits for it to end.
        if (animator && animator->IsInState("Jump")) return;
        const float r = Random.Range(1.5f, 3.f);
        const Vec3 from = Owner().Position();
        const std::optional<NavHit> stop =
            Navigation::Trace(from, from + Owner().Right() * static_cast<float>(_direct) * r);
        const Vec3 landing = stop && stop->distance < r ? stop->position : from;
        const Ref<MonsterAgent> self = agent.Get();
        // The bot, not this task, owns the tween, and the callback touches nothing of the task.
        // The agent is therefore warped to the landing point even if the dodge is over by then.
        JumpTo(body, body, landing, [self] {
            if (self) Warp(*self);
        });
    }
    Status OnUpdate() override {
        if (_isEnd || !target.Get()) return Status::Failure;
        MonsterAgent& body = *agent.Get();
        if (StepEnded(Owner(), _targetPos)) {
            // A jump's target is its take-off point, so the distance alone could end it too early.
            // The clip has to finish first.
            if (const Animator* animator = AnimatorOf(body); animator && animator->IsInState("Jump"))
                return Status::Running;
            EndStep(body);
            // A step counts as ended up to 0.6 m short of its target; ordering the bot to its own
            // position cancels the rest of the way.
            body.UpdatePosition(Owner().Position());
            _direct = Flip(_direct);
            _isEnd = true;
            return Status::Success;
        }
        // Exact equality means no movement at all since the last frame, as when something blocks
        // the bot. More than 0.5 s of this in a row fails the dodge; the slightest movement starts
        // the count again.
        if (Owner().Position() == _lastFramePos) {
            _holdTimer += Time::Delta();
            if (_holdTimer > kHoldLimit) return Status::Failure;
        } else {
            _lastFramePos = Owner().Position();
            _holdTimer = 0;
        }
        body.UpdatePosition(_targetPos);
        body.UpdateRotation(Target()->Position());
        return Status::Running;
    }
    void OnAbort() override {
        // A dodge that was declined or is finished has nothing to undo, and a second flip would
        // send the next one to the same side again.
        if (_isEnd) return;
        Log::Error("躲避被打断。。");
        MonsterAgent& body = *agent.Get();
        EndStep(body);
        Warp(body);
        _direct = Flip(_direct);
        _isEnd = true;
    }
    void OnEnd() override {
        if (agent.Get()) agent.Get()->Stop();
    }

    static constexpr float kStepChance = 0.8f;
    static constexpr float kHoldLimit = 0.5f;  // seconds without moving

    Var<Ref<Object>> target;
    Var<Ref<MonsterAgent>> agent;
    Var<float> navSpeed = 3.5f;
    Var<float> coverRange = 0;
    Vec3 _targetPos;
    int _direct = 1;
    bool _isEnd = true;
    Vec3 _lastFramePos;
    float _holdTimer = 0;
};
QM_TASK(MyCover);

/// The bots' fight: it shoots whenever its gun is ready and, every so often, strafes or moves in or back.
class MyEnemyAttack : public Task {
public:
    static void Describe(Fields<MyEnemyAttack>& fields) {
        fields.Add("target", &MyEnemyAttack::target);
        fields.Add("targetLookAt", &MyEnemyAttack::targetLookAt);
        fields.Require("agent", &MyEnemyAttack::agent);
        fields.Add("isAttack", &MyEnemyAttack::isAttack);
        fields.Add("_chechMoveTime", &MyEnemyAttack::_chechMoveTime);
        fields.Add("_FightTimer", &MyEnemyAttack::_FightTimer);
        fields.Add("navSpeed", &MyEnemyAttack::navSpeed);
    }

private:
    Object* Target() const { return target.Get() ? target.Get().Get() : &Owner(); }
    void OnStart() override {
        MonsterAgent& body = *agent.Get();
        SetNavSpeed(body, kApproachPace);
        body.SetTargetTransform(targetLookAt.Get().Get());
        // If `_isMove` is still set from a fight that was cut short, this makes the first
        // `OnUpdate` see that move as ended, instead of walking on to an old target.
        _targetPos = Owner().Position();
        isAttack.Set(true);
    }
    Status OnUpdate() override {
        MonsterAgent& body = *agent.Get();
        // Called every frame, standing or moving, so moves never hold up the shooting.
        body.TryAttack();
        if (!target.Get()) return Status::Failure;
        if (_isMove) {
            if (StepEnded(Owner(), _targetPos) || HeldUp()) {
                EndStep(body);
                body.UpdatePosition(Owner().Position());
                _isMove = false;
                _direct = Flip(_direct);
                _timer = 0;
            } else {
                body.UpdatePosition(_targetPos);
            }
        } else {
            _timer += Time::Delta();
            // Each time the interval is up, the bot strafes with a chance of 0.8 × 0.5 = 0.4,
            // advances or retreats with 0.4 and stays with 0.2. The timer restarts in each case,
            // and again when a move ends, so moves are at least one interval apart.
            if (_timer >= _chechMoveTime) {
                if (Random.Value() <= kMoveChance) {
                    SetNavSpeed(body, navSpeed);
                    if (Random.Value() <= 0.5f) {
                        _targetPos = SideStep(body, kStrafeStep, _direct);
                    } else {
                        Advance(body);
                    }
                    _isMove = true;
                    _heldFrom = Owner().Position();
                    _heldTimer = 0;
                }
                _timer = 0;
            }
        }
        // The task only ever adds to this variable; a new fight continues from the value it finds.
        _FightTimer.Set(_FightTimer + Time::Delta());
        // Steps switch off the agent's own turning, so this call is what keeps the bot facing its
        // target while it moves.
        body.UpdateRotation(Target()->Position());
        return Status::Running;
    }
    /// A move that the mesh or another body keeps from getting anywhere ends where the bot stands.
    bool HeldUp() {
        // Distance is measured from the last point of real progress, not from the last frame, so
        // trembling within 0.1 m counts as held. A bot that needs more than 0.6 s to get 0.1 m
        // farther gives up its move.
        const Vec3 way = Owner().Position() - _heldFrom;
        if (dot(way, way) > kHeldMove * kHeldMove) {
            _heldFrom = Owner().Position();
            _heldTimer = 0;
            return false;
        }
        _heldTimer += Time::Delta();
        return _heldTimer > kHeldSeconds;
    }
    void Advance(MonsterAgent& body) {
        Animator* animator = AnimatorOf(body);
        if (animator) animator->SetBool("LRWalkStop", false);
        const Object* look = targetLookAt.Get().Get();
        // Leaves a metre between the bot and what it looks at: from 6 m away it may go 0 to 5 m
        // ahead. At 0.6 m the room is -0.4 and is clamped to 0, since the draw needs an upper
        // bound not below its lower one.
        const float room = look ? glm::distance(look->Position(), Owner().Position()) - 1 : 0;
        const float r = _direct < 0 ? Random.Range(3.f, 5.f) : Random.Range(0.f, std::max(room, 0.f));
        const Vec3 from = Owner().Position();
        const std::optional<NavHit> stop =
            Navigation::Trace(from, from + Owner().Forward() * static_cast<float>(_direct) * r);
        _targetPos = stop && stop->distance < r ? stop->position : from;
        if (animator) {
            // The sign tells the animator which way the one walking clip runs, so backing off
            // needs no clip of its own. `OnEnd` returns it to 1.
            animator->SetFloat("WalkSpeed", _direct < 0 ? -1.f : 1.f);
            animator->Play("Walk", 1);
        }
        body.UpdatePosition(_targetPos);
        // Otherwise a bot that backs off would turn its back on the target to follow the path.
        if (NavAgent* nav = body.Agent()) nav->angularSpeed = 0;
    }
    void OnEnd() override {
        MonsterAgent* body = agent.Get().Get();
        if (!body) return;
        // The task can end in the middle of a move, so everything that `SideStep` or `Advance` may
        // have changed on the animator is put back here, whether a move was running or not.
        if (Animator* animator = AnimatorOf(*body)) {
            animator->SetBool("LRWalkStop", true);
            animator->SetFloat("WalkSpeed", 1);
            animator->SetSpeed(1);
        }
        body->UpdatePosition(Owner().Position());
        _direct = Flip(_direct);
        isAttack.Set(false);
        body->SetTargetTransform(nullptr);
    }

    static constexpr float kApproachPace = 2.5f;
    static constexpr float kMoveChance = 0.8f;
    static constexpr float kHeldMove = 0.1f;     // metres
    static constexpr float kHeldSeconds = 0.6f;  // without getting farther than that

    Var<Ref<Object>> target;
    Var<Ref<Object>> targetLookAt;
    Var<Ref<MonsterAgent>> agent;
    Var<bool> isAttack = false;
    Var<float> _chechMoveTime = 1;
    Var<float> _FightTimer = 0;
    Var<float> navSpeed = 3.5f;
    Vec3 _targetPos;
    int _direct = 1;
    bool _isMove = false;
    float _timer = 0;
    // Where the bot last got on by more than `kHeldMove`; `_heldTimer` counts the seconds since
    // then.
    Vec3 _heldFrom;
    float _heldTimer = 0;
};
QM_TASK(MyEnemyAttack);

/// Reloads while side-stepping, for as long as the bot's kind of gun takes.
class MyReload : public Task {
public:
    static void Describe(Fields<MyReload>& fields) {
        fields.Require("agent", &MyReload::agent);
        fields.Add("navSpeed", &MyReload::navSpeed);
    }

private:
    void OnStart() override {
        _isEnd = false;
        MonsterAgent& body = *agent.Get();
        if (Animator* animator = AnimatorOf(body)) {
            animator->Play("Reload");
            // The side-step clips play on layer 1. At half weight they mix with the reload instead
            // of covering it, and `ReloadTimer` returns the layer to full weight.
            animator->SetLayerWeight(1, 0.5f);
        }
        // The timer runs beside the side-steps and reports through `_isEnd`, so the reload's
        // length does not depend on how many steps fit into it. The flag must be cleared before
        // this start.
        StartRoutine(ReloadTimer(agent.Get()));
        Step(body);
    }
    void Step(MonsterAgent& body) {
        _targetPos = SideStep(body, kPatrolStep, _direct);
        // Comes after `SideStep`, which changes only the agent's turning speed and never its pace.
        SetNavSpeed(body, navSpeed);
    }
    /// Its kind of gun by the name of the template that the bot was made from, which the spawner does not change.
    float ReloadSeconds(const MonsterAgent& body) const {
        const std::string& kind = body.templateName;
        // The names are searched with case respected and the first match decides: a name with both
        // parts takes 0.8 s, and one with neither takes 1.5 s.
        if (kind.find("ShotGun") != std::string::npos) return 0.8f;
        if (kind.find("SR") != std::string::npos) return 2;
        return 1.5f;
    }
    Routine ReloadTimer(Ref<MonsterAgent> body) {
        co_await Seconds(ReloadSeconds(*body));
        _isEnd = true;
        // The bot may have gone during the wait, so it is tested again before its animator is
        // touched.
        if (body) {
            if (Animator* animator = AnimatorOf(*body)) animator->SetLayerWeight(1, 1);
        }
    }
    Status OnUpdate() override {
        MonsterAgent& body = *agent.Get();
        if (_isEnd) {
            EndStep(body);
            Warp(body);
            _direct = Flip(_direct);
            return Status::Success;
        }
        // Steps follow one another, to alternating sides, until the timer is up. A step still
        // under way at that moment is cut off by the branch above.
        if (StepEnded(Owner(), _targetPos)) {
            EndStep(body);
            body.UpdatePosition(Owner().Position());
            _direct = Flip(_direct);
            Step(body);
        }
        return Status::Running;
    }
    void OnEnd() override {
        MonsterAgent* body = agent.Get().Get();
        if (!body) return;
        EndStep(*body);
        Warp(*body);
        _direct = Flip(_direct);
    }

    Var<Ref<MonsterAgent>> agent;
    Var<float> navSpeed = 3.5f;
    bool _isEnd = false;
    Vec3 _targetPos;
    int _direct = 1;
};
QM_TASK(MyReload);

}  // namespace
}  // namespace qm
