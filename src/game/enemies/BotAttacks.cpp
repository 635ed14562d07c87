/*
 * Carries out a bot's attack on a target: a knife stab or a shot traced by raycast, with the
 * animation, flash, tracer, impact marks and damage that go with it. `Attack` checks the facing,
 * restarts the delay and picks the stab or the shot; a shot then passes through
 * `CheckAttackSuccess`, the weapon's own `Fire`, `ShootRay` and `DoShot`. `Attack` doesn't ask
 * `CanAttack`, so the caller has to keep to the delay. `IsKnifeShoot` links the stab's routine to
 * `LateUpdate`, which leaves the body unbent while the stab lasts. Effects drawn from the object
 * pool must go back to it.
 */
#include "game/enemies/BotAttacks.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/combat/HealthManager.h"
#include "game/combat/Projectiles.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/MonsterAgent.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/TransformExtensions.h"

namespace qm {

QM_COMPONENT(PistolShootAttack);
QM_COMPONENT(ShotGunShootAttack);

namespace {

constexpr float kKnifeReach = 2;      // metres
constexpr float kKnifeChance = 0.5f;  // of an attack from within reach
constexpr float kKnifeAngle = 120;    // degrees either side that a stab still lands
constexpr float kKnifeTime = 0.45f;   // seconds of the stab
constexpr float kKnifeExtraDelay = 0.5f;
constexpr float kExactWithin = 100;  // squared metres: closer than 10 m a shot at the player is exact
constexpr float kMissReach = 500;    // metres a missed shot flies
constexpr float kTracerSpeed = 100;  // metres a second
constexpr float kHeadShotRatio = 3;
constexpr float kHoleSeconds = 3;
constexpr float kSparksSeconds = 0.5f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kClosestAim = 4;  // squared metres: nearer than 2 m the bone is left alone
const Vec3 kAimAbove{0, 1, 0};

void ClearTrailBelow(Object& tracer) {
    if (const Ref<TrailRenderer> trail = tracer.GetBelow<TrailRenderer>(Search::IncludeInactive)) trail->Clear();
}

}  // namespace

// A template because `Fields` is typed on the concrete attack: one list of the common fields
// serves each attack that passes its own `Fields` in.
template <class T>
void BotShootAttack::DescribeShared(Fields<T>& fields) {
    fields.Add("damage", &T::damage);
    fields.Add("attackDistance", &T::attackDistance);
    fields.Add("repeatAttackDelay", &T::repeatAttackDelay);
    fields.Add("attackAngle", &T::attackAngle);
    fields.Add("MissileObj", &T::MissileObj);
    fields.Add("BulletObj", &T::BulletObj);
    fields.Add("BulletHole", &T::BulletHole);
    fields.Add("Sparks", &T::Sparks);
    fields.Add("MissileSpawnPoint", &T::MissileSpawnPoint);
    fields.Add("shotErrorRate", &T::shotErrorRate);
    fields.Add("shotMask", &T::shotMask);
    fields.Add("targetMask", &T::targetMask);
    fields.Add("_bodyTran", &T::_bodyTran);
}

void ShotGunShootAttack::Describe(Fields<ShotGunShootAttack>& fields) {
    DescribeShared(fields);
    fields.Add("bulletSpawnPointMinRotation", &ShotGunShootAttack::bulletSpawnPointMinRotation);
    fields.Add("bulletSpawnPointMaxRotation", &ShotGunShootAttack::bulletSpawnPointMaxRotation);
}

void BotShootAttack::Awake() {
    animator = Owner().GetBelow<Animator>(Search::IncludeInactive);
    _monsterAgent = Get<MonsterAgent>();
    // The first tree in group 0 is the one whose bullet count gets spent; trees in other groups
    // are passed over.
    for (const Ref<BehaviourTree>& tree : Owner().GetAll<BehaviourTree>()) {
        if (tree->Group() == 0) {
            _thisBT = tree;
            break;
        }
    }
    if (const Ref<Object> point = TransformExtensions::FindChild_ByTag(Owner(), "ThrowPoint");
        point && point->ChildCount() > 0) {
        _knife = &point->Child(0);
        _knife->SetActive(false);
    }
    // Makes the first attack due at once: with a delay of 2, -2 + 2 = 0, which is below the clock
    // as soon as it has moved off zero.
    lastAttackTime = -repeatAttackDelay;
}

void BotShootAttack::Start() {
    IsKnifeShoot = false;
    // Replaces the described error rate. `Accurate` is used as the widest miss to either side, so
    // a larger value makes a worse shot.
    if (_monsterAgent && _monsterAgent->playerInfo) shotErrorRate = _monsterAgent->playerInfo->Accurate;
}

// The span sets more than the pace, because the pistol multiplies its damage by it. Without
// `pInfo` the old `UID` stays, and hits go on being reported under it.
void BotShootAttack::SetAttackData(float m_Damage, float m_Span, float m_Range,
                                   const std::shared_ptr<SportPlayerInfo>& pInfo) {
    damage = m_Damage;
    attackDistance = m_Range;
    repeatAttackDelay = m_Span;
    if (pInfo) UID = pInfo->UID;
}

bool BotShootAttack::CanAttack() const { return lastAttackTime + repeatAttackDelay < Time::Now(); }

void BotShootAttack::Attack(Object* target) {
    if (!target) return;
    // Only the heading counts, so a target above or below isn't refused for its height. One
    // straight overhead gives no heading at all and passes the check.
    const Vec3 way = Flat(target->Position() - Owner().Position());
    // Turned too far away, the bot holds its fire and its delay does not restart.
    if (length(way) > 1e-4f && Angle(Owner().Forward(), Normalized(way)) > attackAngle) return;
    lastAttackTime = Time::Now();
    const bool close = glm::distance(target->Position(), Owner().Position()) < kKnifeReach;
    if (close && Random.Value() <= kKnifeChance) {
        if (animator) {
            animator->SetLayerWeight(1, 0.5f);
            animator->SetSpeed(1);
            animator->Play("Knife");
        }
        if (_knife) _knife->SetActive(true);
        IsKnifeShoot = true;
        // Added to the time just set, so after a stab the next attack is due half a second later
        // than after a shot.
        lastAttackTime += kKnifeExtraDelay;
        StartRoutine(CheckKnifeSuccess(Ref(target), kKnifeTime));
        return;
    }
    // An earlier stab may still be running; clearing the flag lets the body aim again for this
    // shot.
    if (close) IsKnifeShoot = false;
    CheckAttackSuccess(*target);
}

// With a `time` of 0.45 the blow is judged at 0.225 s and the knife is put away 0.15 s later.
// Reach and angle are tested again at the blow, so a target that has moved off or gone in the
// meantime takes nothing. The weight of layer 1, halved by `Attack`, is restored at the end
// whether or not the stab landed.
Routine BotShootAttack::CheckKnifeSuccess(Ref<Object> target, float time) {
    co_await Seconds(time * 0.5f);
    if (target) {
        const Vec3 way = target->Position() - Owner().Position();
        const Vec3 flat = Flat(way);
        const bool inFront = length(flat) < 1e-4f || Angle(Owner().Forward(), Normalized(flat)) <= kKnifeAngle;
        if (length(way) <= kKnifeReach && inFront) {
            if (const Ref<HealthManager> health = target->Root().Get<HealthManager>())
                health->TakeDamage(UID, KnifeDamage(), &Owner());
        }
    }
    co_await Seconds(time / 3);
    if (_knife) _knife->SetActive(false);
    if (animator) animator->SetLayerWeight(1, 1);
    IsKnifeShoot = false;
}

void BotShootAttack::CheckAttackSuccess(Object& target) {
    if (animator) animator->Play("Shoot");
    SpendBullet();
    Flash();
    float err = shotErrorRate;
    const float squared = glm::dot(target.Position() - Owner().Position(), target.Position() - Owner().Position());
    // The error shrinks with the squared distance: at 5 m, 25 / 100 leaves a quarter of it, so a
    // rate of 0.8 becomes 0.2. Targets without the tag get the full error at any range.
    if (target.HasTag("Player") && squared < kExactWithin) err = Lerp(0.f, shotErrorRate, squared / kExactWithin);
    const float across = Random.Range(-err, err);
    const float up = Random.Range(-err, err);
    // The miss is measured along the target's own right and up axes, so its sideways part turns
    // with the target.
    const Vec3 aim = target.Position() + across * target.Right() + up * target.Up();
    Fire(Muzzle(), aim);
}

// Called once per attack, so a whole volley of pellets costs one bullet. A bot without the tree or
// the variable shoots without counting.
void BotShootAttack::SpendBullet() {
    if (!_thisBT || !_thisBT->HasVariable("mBulletCount")) return;
    _thisBT->SetVariable("mBulletCount", _thisBT->GetVariable<int>("mBulletCount") - 1);
}

Vec3 BotShootAttack::Muzzle() const {
    return MissileSpawnPoint ? MissileSpawnPoint->Position() : Owner().Position() + Vec3(0, 1.4f, 0);
}

// `direction` must have length 1, since a miss is drawn to a point 500 times it from the muzzle.
// Whether the thing struck is organic depends on the layer of its root, not of the part that was
// hit.
void BotShootAttack::ShootRay(Vec3 muzzle, Vec3 direction, float bulletDamage) {
    if (const std::optional<RayHit> hit = Physics::Raycast({muzzle, direction}, kInfinity, shotMask)) {
        Object& struck = hit->collider->Owner();
        const bool organic = targetMask.Has(struck.Root().GetLayer());
        DoShot(direction, hit->point, hit->normal, organic, &struck, bulletDamage);
    } else {
        DoShot(direction, muzzle + kMissReach * direction, kZero, false, nullptr, bulletDamage);
    }
}

// Damage and impact marks come at once, without waiting for the tracer, which is only for show. An
// empty `target` means a miss: the tracer flies and nothing else happens.
void BotShootAttack::DoShot(Vec3 direction, Vec3 hitPoint, Vec3 hitNormal, bool organic, Ref<Object> target,
                            float bulletDamage) {
    GameObjectPool& pool = GameObjectPool::Instance();
    if (BulletObj) {
        const Ref<Object> tracer = &pool.CreateObject(BulletObj, Muzzle(), kNoRotation);
        // A hit 50 m from the bot gives a flight of 0.5 s.
        const float seconds = glm::distance(Owner().Position(), hitPoint) / kTracerSpeed;
        if (target) {
            TweenPosition(tracer, hitPoint, seconds).SetEase(Ease::Linear).OnComplete(tracer.Get(), [tracer] {
                // Cleared before the tracer is pooled, or its next use could draw a streak from
                // this hit to the new muzzle.
                ClearTrailBelow(*tracer);
                GameObjectPool::Instance().CloseGameObjectImmediately(tracer);
            });
        } else if (const Ref<GravityMove> mover = tracer->Get<GravityMove>()) {
            mover->targetPos = hitPoint;
            mover->UpdateDirection();
            mover->SetEnabled(true);
            // The tracer closes itself, so that it ends even when this bot is gone.
            mover->CloseAfterFlight();
        } else {
            pool.CloseGameObjectDelay(tracer, GravityMove::kFlightSeconds);
        }
    }
    if (!target) return;
    if (!organic) {
        const Ref<Object> parent = Scene::Find("Pools/ParticlePools");
        if (BulletHole) {
            // Lifted a centimetre off the surface so that the two don't flicker through each
            // other, with the template's up axis turned to point out of it.
            Object& hole = pool.CreateObject(BulletHole, hitPoint + 0.01f * hitNormal, FromToRotation(kUp, hitNormal));
            if (parent) hole.SetParent(parent);
            pool.CloseGameObjectDelay(&hole, kHoleSeconds);
        }
        if (Sparks) {
            Object& sparks = pool.CreateObject(Sparks, hitPoint, kNoRotation);
            if (parent) sparks.SetParent(parent);
            pool.CloseGameObjectDelay(&sparks, kSparksSeconds);
        }
        // Relies on the sounds to choose from following `shootother0` without a gap in
        // `AudioType`.
        const auto sound = static_cast<AudioType>(static_cast<int>(AudioType::shootother0) + Random.Range(0, 3));
        AudioManager::Instance().PlaySound(sound, hitPoint, 1);
        return;
    }
    // The struck collider may sit on a limb, so health is sought upward from it. Whether this is a
    // head shot isn't decided here; the collider and the ratio are handed on.
    if (const Ref<HealthManager> health = target->GetAbove<HealthManager>()) {
        health->TakeDamage(UID, hitPoint, direction, bulletDamage, target->Get<Collider>().Get(), &Owner(),
                           kHeadShotRatio);
    }
}

// After the animation, so that the pose it leaves is what gets bent toward the target.
void BotShootAttack::LateUpdate() {
    const Object* target = _monsterAgent ? _monsterAgent->TargetTransform() : nullptr;
    if (!target || IsKnifeShoot || !_bodyTran || !MissileSpawnPoint) return;
    const Vec3 aim = target->Position() + kAimAbove - MissileSpawnPoint->Position();
    if (glm::dot(aim, aim) < kClosestAim) return;
    // The shot leaves along the muzzle's downward axis, so that is the axis to bring onto the
    // target.
    const Vec3 down = MissileSpawnPoint->Rotation() * -kUp;
    const Vec3 axis = glm::cross(aim, down);
    // The two directions already lie on one line, which leaves no axis to normalise.
    if (glm::dot(axis, axis) < 1e-10f) return;
    // A positive turn about `cross(aim, down)` would carry `aim` onto `down`; the minus sign
    // carries `down` onto `aim`.
    _bodyTran->RotateInWorld(Normalized(axis), -Angle(aim, down));
}

void PistolShootAttack::Fire(Vec3 muzzle, Vec3 aim) {
    // `damage` acts as a rate per second: 10 with a delay of 0.5 gives 5 a shot, so a faster
    // pistol isn't a stronger one.
    ShootRay(muzzle, Normalized(aim - muzzle), damage * repeatAttackDelay);
}

void PistolShootAttack::Flash() {
    if (!MissileObj) return;
    GameObjectPool& pool = GameObjectPool::Instance();
    const Ref<Object> point = MissileSpawnPoint;
    Object& flash = pool.CreateObject(MissileObj, Muzzle(), point ? point->Rotation() : Owner().Rotation());
    pool.CloseGameObjectDelay(&flash, kFlashSeconds);
}

void ShotGunShootAttack::Fire(Vec3 muzzle, Vec3 aim) {
    const Vec3 straight = Normalized(aim - muzzle);
    for (int pellet = 0; pellet < kPellets; ++pellet) {
        // The limits are offsets added to a unit vector along the world's x and y, not degrees:
        // 0.1 at right angles to the shot bends it by about 5.7 degrees. Each pellet is traced
        // separately and carries the full `damage`, with no scaling by the delay.
        const Vec3 spread{Random.Range(bulletSpawnPointMinRotation, bulletSpawnPointMaxRotation),
                          Random.Range(bulletSpawnPointMinRotation, bulletSpawnPointMaxRotation), 0};
        ShootRay(muzzle, Normalized(straight + spread), damage);
    }
}

// The shotgun's flash is a copy of its own, gone a moment later.
void ShotGunShootAttack::Flash() {
    if (!MissileObj) return;
    const Ref<Object> point = MissileSpawnPoint;
    const Ref<Object> flash =
        &Instantiate(MissileObj, {.position = Muzzle(), .rotation = point ? point->Rotation() : Owner().Rotation()});
    After(kFlashSeconds, [flash] {
        // The flash may already have been destroyed when the time is up, so the reference is
        // tested first.
        if (flash) flash->Destroy();
    });
}

}  // namespace qm
