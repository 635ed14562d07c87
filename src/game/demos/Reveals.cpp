/*
 * Each component lists a group's children in Start and leaves the rest to routines that wait
 * between steps. The rising and the switching-on each run one routine for the order and another
 * for each child, so that a child's slide or effect goes on while the next child appears. The
 * dropping pieces share a single timeline instead. The lists are not refreshed, so the later loops
 * skip children that have gone.
 */
#include "game/demos/Reveals.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace qm {
namespace {

std::vector<Ref<Object>> ChildrenOf(const Ref<Object>& parent) {
    // A group that is not set gives an empty list, and the component then has nothing to stage.
    return parent ? parent->Children() : std::vector<Ref<Object>>();
}

}  // namespace

QM_COMPONENT(MoveUp);
QM_COMPONENT(Fresh);
QM_COMPONENT(Dead);

void MoveUp::Describe(Fields<MoveUp>& fields) {
    fields.Add("time", &MoveUp::time);
    fields.Add("waitTime", &MoveUp::waitTime);
    fields.Add("CanUp", &MoveUp::CanUp);
    fields.Add("y", &MoveUp::y);
    fields.Add("x", &MoveUp::x);
    fields.Add("z", &MoveUp::z);
    fields.Add("speed", &MoveUp::speed);
}

void MoveUp::Start() {
    // Set here over whatever the scene gave, so the order starts from the last child.
    waitTime = 0.002f;
    CanUp = false;
    // Must come before the children's targets are worked out, since these are counted from where
    // each child then stands. With `y` at 2, a child at height 5 drops to 3 and gets 5 as its
    // target.
    Owner().Move(-kUp * y);
    gameObjects = Owner().Children();
    StartRoutine(WaitForPlayMove());
}

Routine MoveUp::WaitForPlayMove() {
    for (const Ref<Object>& child : gameObjects) child->SetActive(false);
    co_await Seconds(time);
    StartRoutine(MoveAndShow());
}

Routine MoveUp::MoveAndShow() {
    const int count = static_cast<int>(gameObjects.size());
    for (int step = 0; step < count; ++step) {
        // With three children the order is 2, 1, 0, or 0, 1, 2 when `CanUp` is set.
        const Ref<Object> child = gameObjects[CanUp ? step : count - 1 - step];
        if (!child) continue;
        child->SetActive(true);
        // Not awaited, so that several children slide at the same time.
        StartRoutine(MoveToTarget(child));
        co_await Seconds(waitTime);
    }
}

// It runs on once the child is in place, but moves only along an axis that is still short of its target.
Routine MoveUp::MoveToTarget(Ref<Object> child) {
    const Vec3 target = child->Position() + Vec3(x, y, z);
    for (;; co_await NextFrame()) {
        if (!child) co_return;
        const Vec3 at = child->Position();
        Vec3 step{0};
        for (int axis = 0; axis < 3; ++axis) {
            // Steps are whole, so a child can end up to one step past its target: 0.25 m at 0.1 a
            // frame takes three steps and ends at 0.3. An axis with a zero or negative distance
            // does not move at all.
            if (at[axis] < target[axis]) step[axis] = speed;
        }
        if (step != Vec3(0)) child->Move(step);
    }
}

void Fresh::Describe(Fields<Fresh>& fields) {
    fields.Add("StartTime", &Fresh::StartTime);
    fields.Add("FreshTime", &Fresh::FreshTime);
    fields.Add("Effect", &Fresh::Effect);
    fields.Add("EffectTime", &Fresh::EffectTime);
    fields.Add("Group", &Fresh::Group);
    fields.Add("x", &Fresh::x);
    fields.Add("y", &Fresh::y);
    fields.Add("z", &Fresh::z);
}

void Fresh::Start() {
    GroupList = ChildrenOf(Group);
    StartRoutine(WaitToFresh());
}

Routine Fresh::WaitToFresh() {
    co_await Seconds(StartTime);
    for (const Ref<Object>& child : GroupList) {
        if (!child) continue;
        child->SetActive(true);
        // Runs beside this loop, so effects overlap when `EffectTime` is longer than `FreshTime`.
        StartRoutine(AddEffect(child));
        co_await Seconds(FreshTime);
    }
}

Routine Fresh::AddEffect(Ref<Object> child) {
    if (!Effect) co_return;
    Object& copy = Instantiate(Effect, {.position = child->Position() + Vec3(x, y, z), .active = true});
    if (const Ref<ParticleSystem> particles = copy.Get<ParticleSystem>()) particles->Play();
    // Held as a Ref across the wait, because the copy may be destroyed by something else before
    // the time is up.
    const Ref<Object> effect = copy;
    co_await Seconds(EffectTime);
    if (effect) effect->Destroy();
}

void Dead::Describe(Fields<Dead>& fields) {
    fields.Add("Group1", &Dead::Group1);
    fields.Add("waitTimeForBoom", &Dead::waitTimeForBoom);
    fields.Add("ddrag", &Dead::ddrag);
    fields.Add("waitTimeForDrop", &Dead::waitTimeForDrop);
}

void Dead::Start() {
    GroupList = ChildrenOf(Group1);
    for (const Ref<Object>& piece : GroupList) {
        if (const Ref<RigidBody> body = piece->Get<RigidBody>()) body->drag = ddrag;
    }
    // Done before the routine's first wait, so that the pieces hang from the start.
    SetFalling(false);
    StartRoutine(BoomAndDrop());
}

void Dead::SetFalling(bool falling) {
    for (const Ref<Object>& piece : GroupList) {
        if (!piece) continue;
        if (const Ref<RigidBody> body = piece->Get<RigidBody>()) body->useGravity = falling;
        if (const Ref<MeshCollider> collider = piece->Get<MeshCollider>()) collider->SetEnabled(falling);
    }
}

// With waits of 2 and 3 seconds the pieces begin to fall at 2 s, slowed by `ddrag` and able to
// land, and are pushed down at 5 s.
Routine Dead::BoomAndDrop() {
    co_await Seconds(waitTimeForBoom);
    SetFalling(true);
    co_await Seconds(waitTimeForDrop);
    for (const Ref<Object>& piece : GroupList) {
        if (!piece) continue;
        if (const Ref<RigidBody> body = piece->Get<RigidBody>()) {
            // Without drag the push is not damped, and with the collider off the ground no longer
            // holds the piece. Gravity stays on, so it keeps falling.
            body->drag = 0;
            body->AddForce(-kUp * kPush);
        }
        if (const Ref<MeshCollider> collider = piece->Get<MeshCollider>()) collider->SetEnabled(false);
    }
}

}  // namespace qm
