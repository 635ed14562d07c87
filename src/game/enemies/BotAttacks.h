// The bots' guns: a pistol that fires one bullet a shot and a shotgun that fires five pellets. Close up a bot stabs
// with its knife half of the time. Every shot spends one bullet of the fight tree's "mBulletCount"; the tree reloads.
// After the animation of each frame the bot bends its aiming bone so that the muzzle points at its target.
#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "game/enemies/IAttackAgent.h"

namespace qm {

class Animator;
class BehaviourTree;
class MonsterAgent;

/// What the two guns share; they differ in their pellets, their flash and their damage.
class BotShootAttack : public Component, public IAttackAgent {
public:
    void SetAttackData(float m_Damage, float m_Span, float m_Range,
                       const std::shared_ptr<SportPlayerInfo>& pInfo) override;
    float AttackDistance() const override { return attackDistance; }
    bool CanAttack() const override;
    float AttackAngle() const override { return attackAngle; }
    void Attack(Object* target) override;

    float damage = 0;
    float attackDistance = 30;
    /// Seconds.
    float repeatAttackDelay = 1;
    /// Engine time of the last attack.
    float lastAttackTime = 0;
    float attackAngle = 10;
    Asset<Template> MissileObj;
    Asset<Template> BulletObj;
    Asset<Template> BulletHole;
    Asset<Template> Sparks;
    Ref<Object> MissileSpawnPoint;
    /// How far a shot may stray, in metres at the target; a participant's `Accurate` replaces it.
    float shotErrorRate = 10;
    LayerMask shotMask;
    LayerMask targetMask;
    Ref<Object> _bodyTran;
    int UID = 0;
    bool IsKnifeShoot = false;

protected:
    template <class T>
    static void DescribeShared(Fields<T>& fields);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Fires the shot at the aim point: one ray for the pistol, five for the shotgun.
    virtual void Fire(Vec3 muzzle, Vec3 aim) = 0;
    virtual void Flash() = 0;
    virtual float KnifeDamage() const = 0;
    /// One ray from the muzzle: a hit, or a miss that flies on 500 metres.
    void ShootRay(Vec3 muzzle, Vec3 direction, float bulletDamage);
    void DoShot(Vec3 direction, Vec3 hitPoint, Vec3 hitNormal, bool organic, Ref<Object> target, float bulletDamage);
    Vec3 Muzzle() const;

private:
    Routine CheckKnifeSuccess(Ref<Object> target, float time);
    void CheckAttackSuccess(Object& target);
    void SpendBullet();

    Ref<Animator> animator;
    Ref<MonsterAgent> _monsterAgent;
    Ref<BehaviourTree> _thisBT;
    Ref<Object> _knife;
};

class PistolShootAttack : public BotShootAttack {
public:
    static void Describe(Fields<PistolShootAttack>& fields) { DescribeShared(fields); }

private:
    void Fire(Vec3 muzzle, Vec3 aim) override;
    void Flash() override;
    float KnifeDamage() const override { return damage * repeatAttackDelay; }
};

class ShotGunShootAttack : public BotShootAttack {
public:
    static void Describe(Fields<ShotGunShootAttack>& fields);

    float bulletSpawnPointMinRotation = -0.1f;
    float bulletSpawnPointMaxRotation = 0.1f;

private:
    static constexpr int kPellets = 5;

    void Fire(Vec3 muzzle, Vec3 aim) override;
    void Flash() override;
    float KnifeDamage() const override { return repeatAttackDelay > 0 ? damage / repeatAttackDelay : damage; }
};

}  // namespace qm
