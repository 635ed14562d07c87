// The zombies' attacks: the claw, the leap and the spat missile, the missile itself, and the blast of an exploding
// zombie. Each attack restarts its repeat delay the moment it is made, before its hit is judged.
#pragma once

#include "engine/scene/Template.h"
#include "game/enemies/IAttackAgent.h"

namespace qm {

class Animator;

/// What every zombie attack shares: its ready test and set-up.
class ZombieAttackBase : public Component, public IAttackAgent {
public:
    void SetAttackData(float m_Damage, float m_Span, float m_Range,
                       const std::shared_ptr<SportPlayerInfo>& pInfo) override;
    float AttackDistance() const override { return attackDistance; }
    bool CanAttack() const override;
    float AttackAngle() const override { return attackAngle; }

    float damage = 0;
    float attackDistance = 2;
    /// Seconds.
    float repeatAttackDelay = 2;
    /// Engine time of the last attack.
    float lastAttackTime = 0;
    float attackAngle = 120;

protected:
    void Awake() override;
    /// Whether `target` stands within `reach` and within `angle` degrees of the attacker's facing.
    bool Reaches(const Object& target, float reach, float angle) const;
    /// The plain hit of every zombie attack: id 0, the attacker as origin.
    void Hurt(Object& target) const;

    Ref<Animator> animator;
};

class MeleeAttack : public ZombieAttackBase {
public:
    static void Describe(Fields<MeleeAttack>& fields);

    void SetAttackData(float m_Damage, float m_Span, float m_Range,
                       const std::shared_ptr<SportPlayerInfo>& pInfo) override;
    float AttackDistance() const override { return attackSuccessDistance; }
    void Attack(Object* target) override;

    float attackSuccessAngle = 120;
    float attackSuccessDistance = 2;
    /// Seconds from the swing to the strike.
    float attackSuccessTime = 0.5f;

private:
    void Awake() override;
};

class JumpAttack : public ZombieAttackBase {
public:
    static void Describe(Fields<JumpAttack>& fields);

    void Attack(Object* target) override;
    // Animation events of the leap.
    void StartJump();
    void CheckAttackEffect();
    void EndJump();

    float attackSuccessDistance = 2.5f;
    float attackSuccessAngle = 90;
    float jumpAccelerate = 30;
    float jumpSpeed = 9;
    Ref<Object> attackTarget;
};

class RemoteAttack : public ZombieAttackBase {
public:
    static void Describe(Fields<RemoteAttack>& fields);

    void Attack(Object* target) override;

    /// Seconds from the swing to the launch.
    float attackSuccessTime = 0.5f;
    float attackStopTime = 1;
    Asset<Template> MissileObj;
    Ref<Object> MissileSpawnPoint;

private:
    void Launch(Object* target);
};

/// A lobbed missile: it flies a parabola to where its target stood at launch and hurts only the player.
class MyMissile : public Component {
public:
    static void Describe(Fields<MyMissile>& fields);

    static Vec3 GetParabolaInitVelocity(Vec3 from, Vec3 to, float gravity, float heightOff, float rangeOff);
    static Vec3 GetParabolaNextPosition(Vec3 position, Vec3 velocity, float gravity, float time);

    Ref<Object> target;
    float hight = 16;
    float gravity = -9.8f;
    Asset<Template> hitEffect;
    /// Multiplies the frame time: the flight goes this much faster than a real fall.
    float speed = 1;
    float damage = 0;

private:
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void Strike(Object& other, Vec3 point);

    Vec3 position, dest, velocity;
    float time = 0;
    bool struck = false;
};

/// The blast of an exploding zombie: it hurts what stands on the player's layer within 5 units, once per collider.
class ZombieExploseDamage : public Component {
public:
    static void Describe(Fields<ZombieExploseDamage>& fields);

    float damage = 0;

private:
    void Start() override;
};

}  // namespace qm
