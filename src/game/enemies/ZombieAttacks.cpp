/*
 * Judges and delivers the damage that zombies deal. An attack plays its animation, restarts its
 * delay and settles the hit later: melee and missile attacks through a timed callback, the leap
 * through the callable methods StartJump, CheckAttackEffect and EndJump. Reach and facing are
 * measured when the hit lands, so a target can still step away after the swing begins. The missile
 * carries its own copy of target and damage, which must be filled in before it is activated.
 * Damage ends in a HealthManager, looked up on the struck object first and then on its root.
 */
#include "game/enemies/ZombieAttacks.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/HealthManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/framework/AudioManager.h"

namespace qm {
namespace {

/// Reach of an exploding zombie's blast.
constexpr float kBlastRadius = 5;
/// The blast hurts each collider as a head shot would.
constexpr float kBlastMultiplier = 3;

// The struck object's own HealthManager wins over the one on its root, so a limb without one
// passes the hit up. The result can be null, and the callers test it before dealing damage.
HealthManager* Receiver(Object& target) {
    if (auto health = target.Get<HealthManager>()) return health.Get();
    return target.Root().Get<HealthManager>().Get();
}

// The settings common to the three attacks; each Describe calls this before adding its own.
// lastAttackTime is left out because it is running state that Awake sets.
template <class T>
void DescribeShared(Fields<T>& fields) {
    fields.Add("damage", &T::damage);
    fields.Add("attackDistance", &T::attackDistance);
    fields.Add("repeatAttackDelay", &T::repeatAttackDelay);
    fields.Add("attackAngle", &T::attackAngle);
}

}  // namespace

void ZombieAttackBase::Awake() {
    animator = Owner().GetBelow<Animator>(Search::IncludeInactive);
    // Makes the first attack ready from the start: with a delay of 2 this stores -2, and CanAttack
    // then compares -2 + 2 = 0 with the clock.
    lastAttackTime = -repeatAttackDelay;
}

void ZombieAttackBase::SetAttackData(float m_Damage, float m_Span, float m_Range,
                                     const std::shared_ptr<SportPlayerInfo>& /*pInfo*/) {
    damage = m_Damage;
    attackDistance = m_Range;
    repeatAttackDelay = m_Span;
}

// The comparison is strict: after an attack at 10 with a delay of 2, the next is ready just past
// 12, not at 12 itself.
bool ZombieAttackBase::CanAttack() const { return lastAttackTime + repeatAttackDelay < Time::Now(); }

bool ZombieAttackBase::Reaches(const Object& target, float reach, float angle) const {
    // Distance counts height, while facing is judged on the ground plane. With a reach of 2.5, a
    // target 2 ahead and 2 up is about 2.83 away and is missed.
    const Vec3 way = target.Position() - Owner().Position();
    if (length(way) > reach) return false;
    const Vec3 flat = Flat(way);
    // Standing on top of the attacker counts as in front of it.
    if (length(flat) < 1e-4f) return true;
    // The angle is measured to either side of the facing, so 120 covers an arc of 240 degrees and
    // leaves out just the 120 behind.
    return Angle(Owner().Forward(), Normalized(flat)) <= angle;
}

void ZombieAttackBase::Hurt(Object& target) const {
    if (HealthManager* health = Receiver(target)) health->TakeDamage(0, damage, &Owner());
}

void MeleeAttack::Describe(Fields<MeleeAttack>& fields) {
    DescribeShared(fields);
    fields.Add("attackSuccessTime", &MeleeAttack::attackSuccessTime);
}

void MeleeAttack::Awake() {
    ZombieAttackBase::Awake();
    attackAngle = 120;
    attackSuccessAngle = 120;
    // Half a unit of grace lets a target that steps back slightly during the swing still be hit: a
    // distance of 2 strikes out to 2.5. AttackDistance() reports this longer value too.
    attackSuccessDistance = attackDistance + 0.5f;
}

void MeleeAttack::SetAttackData(float m_Damage, float m_Span, float m_Range,
                                const std::shared_ptr<SportPlayerInfo>& pInfo) {
    ZombieAttackBase::SetAttackData(m_Damage, m_Span, m_Range, pInfo);
    // Has to be worked out again, since Awake derived it from the attackDistance that held at that
    // time.
    attackSuccessDistance = m_Range + 0.5f;
}

void MeleeAttack::Attack(Object* target) {
    if (animator) animator->Play("Attack");
    lastAttackTime = Time::Now();
    if (!target) return;
    // The target is held as a Ref because it may be destroyed during the wait; distance and angle
    // are then taken from where both stand at the strike.
    After(attackSuccessTime, [this, aim = Ref(target)] {
        // A target that is gone, or has left the reach, takes nothing.
        if (!aim || !Reaches(*aim, attackSuccessDistance, attackSuccessAngle)) return;
        if (InitGameManager::instance && aim->Root().HasTag("Player")) InitGameManager::instance->PlayZhuaEffect();
        Hurt(*aim);
    });
}

void JumpAttack::Describe(Fields<JumpAttack>& fields) {
    DescribeShared(fields);
    fields.Add("attackSuccessDistance", &JumpAttack::attackSuccessDistance);
    fields.Add("attackSuccessAngle", &JumpAttack::attackSuccessAngle);
    fields.Add("jumpAccelerate", &JumpAttack::jumpAccelerate);
    fields.Add("jumpSpeed", &JumpAttack::jumpSpeed);
    fields.Callable("StartJump", &JumpAttack::StartJump);
    fields.Callable("CheckAttackEffect", &JumpAttack::CheckAttackEffect);
    fields.Callable("EndJump", &JumpAttack::EndJump);
}

// Starts the animation and remembers the target; nothing is hurt here. CheckAttackEffect uses the
// stored target later, so a new Attack, even with null, replaces it.
void JumpAttack::Attack(Object* target) {
    if (animator) animator->Play("JumpAttack");
    lastAttackTime = Time::Now();
    attackTarget = Ref(target);
}

void JumpAttack::StartJump() {
    if (auto agent = Get<NavAgent>()) {
        // Raises the walking agent's speed for the leap. EndJump has to follow, or the zombie
        // keeps moving at leap speed.
        agent->speed = jumpSpeed;
        agent->acceleration = jumpAccelerate;
    }
}

void JumpAttack::CheckAttackEffect() {
    if (!attackTarget) {
        Log::Error("跳跃攻击没有目标");
        return;
    }
    // Judged at the moment of the call, against the target's present place, so the leap can miss.
    if (Reaches(*attackTarget, attackSuccessDistance, attackSuccessAngle)) Hurt(*attackTarget);
}

void JumpAttack::EndJump() {
    if (auto body = Get<MonsterAgent>()) body->Stop();
    if (auto agent = Get<NavAgent>()) {
        // Speed stays at 0 after the leap, so whatever moves the zombie next must set a speed
        // again.
        agent->speed = 0;
        agent->acceleration = 8;
    }
}

void RemoteAttack::Describe(Fields<RemoteAttack>& fields) {
    DescribeShared(fields);
    fields.Add("attackSuccessTime", &RemoteAttack::attackSuccessTime);
    fields.Add("attackStopTime", &RemoteAttack::attackStopTime);
    fields.Require("MissileObj", &RemoteAttack::MissileObj);
    fields.Add("MissileSpawnPoint", &RemoteAttack::MissileSpawnPoint);
}

void RemoteAttack::Attack(Object* target) {
    if (animator) animator->Play("MissileAttack");
    lastAttackTime = Time::Now();
    // The delay has already restarted, so a target lost before the launch still costs the zombie
    // its turn: Launch gets null and returns.
    After(attackSuccessTime, [this, aim = Ref(target)] { Launch(aim.Get()); });
}

void RemoteAttack::Launch(Object* target) {
    if (!target) return;
    // Without a spawn point the missile starts 1.5 units above the zombie's origin.
    const Vec3 from = MissileSpawnPoint ? MissileSpawnPoint->Position() : Owner().Position() + Vec3(0, 1.5f, 0);
    // Created inactive on purpose: MyMissile::OnEnable computes the whole flight from target, so
    // target must be set before SetActive. Activated earlier, it would aim at its own position.
    Object& missile = Instantiate(MissileObj, {.position = from, .rotation = kNoRotation, .active = false});
    if (auto flight = missile.Get<MyMissile>()) {
        flight->target = Ref(target);
        flight->damage = damage;
    }
    missile.SetActive(true);
}

void MyMissile::Describe(Fields<MyMissile>& fields) {
    fields.Add("hight", &MyMissile::hight);
    fields.Add("gravity", &MyMissile::gravity);
    fields.Add("hitEffect", &MyMissile::hitEffect);
    fields.Add("speed", &MyMissile::speed);
}

// Finds the launch velocity whose arc peaks heightOff above the target, or at the start if that is
// higher. Gravity must be negative. From (0, 0, 0) to (10, 0, 0) with gravity -9.8 and heightOff
// 16, the upward speed is about 17.7, rise and fall take about 1.81 seconds each, and the level
// speed is 10 / 3.61, about 2.77.
Vec3 MyMissile::GetParabolaInitVelocity(Vec3 from, Vec3 to, float gravity, float heightOff, float rangeOff) {
    const Vec3 h = Flat(to - from);
    const float d = length(h);
    const Vec3 n = d > 0 ? h / d : kZero;
    // The peak may not lie below the start. From a height of 20 to a target at 0 with heightOff
    // 16, top is 20, so the upward speed is 0 and the missile just falls.
    const float top = std::max(to.y + heightOff, from.y);
    const float vy = std::sqrt(std::max(0.0f, -2 * gravity * (top - from.y)));
    const float tUp = std::sqrt(std::max(0.0f, -2 * (top - from.y) / gravity));
    const float tDown = std::sqrt(std::max(0.0f, -2 * (top - to.y) / gravity));
    const float flight = tUp + tDown;
    const float vh = flight > 0 ? (d + rangeOff) / flight : 0;
    return {n.x * vh, vy, n.z * vh};
}

Vec3 MyMissile::GetParabolaNextPosition(Vec3 position, Vec3 velocity, float gravity, float time) {
    // Gravity is added to the speed before moving. With a speed of 17.7, gravity -9.8 and a step
    // of 0.02, the speed becomes 17.504 and the rise about 0.35.
    return position + Vec3(velocity.x, velocity.y + gravity * time, velocity.z) * time;
}

void MyMissile::OnEnable() {
    position = Owner().Position();
    // The landing point is fixed here, so a target that moves afterwards is not followed. With no
    // target the missile goes straight up and comes down again.
    dest = target ? target->Position() : position;
    velocity = GetParabolaInitVelocity(position, dest, gravity, hight, 0);
    time = 0;
    struck = false;
    const Vec3 ahead = GetParabolaNextPosition(position, velocity, gravity, Time::Delta() * speed) - position;
    // A zero step has no direction to look along, so the rotation is left as it is.
    if (ahead != kZero) Owner().SetRotation(LookRotation(Normalized(ahead)));
}

void MyMissile::Update() {
    const float t = Time::Delta() * speed;
    position = GetParabolaNextPosition(position, velocity, gravity, t);
    Owner().SetPosition(position);
    time += t;
    // Follows the move because GetParabolaNextPosition already applies this step's gravity itself;
    // adding it first would count it twice.
    velocity.y += t * gravity;
    const Vec3 ahead = GetParabolaNextPosition(position, velocity, gravity, t) - position;
    if (ahead != kZero) Owner().SetRotation(LookRotation(Normalized(ahead)));
}

void MyMissile::OnCollisionEnter(const Collision& collision) { Strike(collision.other.Owner(), collision.point); }

void MyMissile::OnTriggerEnter(Collider& other) { Strike(other.Owner(), Owner().Position()); }

void MyMissile::Strike(Object& other, Vec3 point) {
    // It leaves from inside the spitter, and passes through its kind.
    if (struck || other.GetLayer() == Layer::Named("Enemy")) return;
    // Collision and trigger callbacks both lead here, and the flag lets the first contact alone
    // deal damage and spawn the effect.
    struck = true;
    Object& root = other.Root();
    // Anything else, such as a wall, still sets off the effect and uses up the missile but takes
    // no damage. The origin passed on is the missile, not the zombie that spat it.
    if (root.HasTag("Player") || other.HasTag("Player")) {
        if (InitGameManager::instance) InitGameManager::instance->PlayNianYeEffect();
        if (HealthManager* health = Receiver(other)) health->TakeDamage(0, damage, &Owner());
    }
    if (hitEffect) Instantiate(hitEffect, {.position = point, .rotation = kNoRotation});
    Owner().Destroy();
}

void ZombieExploseDamage::Describe(Fields<ZombieExploseDamage>& fields) {
    fields.Add("damage", &ZombieExploseDamage::damage);
}

// The blast happens once, at the place where this object starts. The damage is tripled before it
// is passed on: a damage of 20 gives 60 per collider, so a health manager reached through two
// colliders gets 120.
void ZombieExploseDamage::Start() {
    const Vec3 at = Owner().Position();
    const std::vector<Ref<Collider>> found = Physics::OverlapSphere(at, kBlastRadius, LayerMask::Of({"Player"}));
    AudioManager::Instance().PlaySound(AudioType::Explosion, at, 1);
    for (const Ref<Collider>& collider : found) {
        // The list was gathered before any damage was dealt, so each reference is tested again
        // when its turn comes.
        if (!collider) continue;
        HealthManager* health = Receiver(collider->Owner());
        if (!health) continue;
        health->TakeDamage(0, at, collider->Owner().Position() - at, damage * kBlastMultiplier, collider.Get(),
                           &Owner(), 3);
    }
}

QM_COMPONENT(MeleeAttack);
QM_COMPONENT(JumpAttack);
QM_COMPONENT(RemoteAttack);
QM_COMPONENT(MyMissile);
QM_COMPONENT(ZombieExploseDamage);

}  // namespace qm
