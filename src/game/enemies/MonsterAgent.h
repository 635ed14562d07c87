// The body of every enemy in a battle. Its behaviour trees decide; their tasks move, turn, stop and attack only
// through this component, which also pushes the set-up's values into the trees' shared variables.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "game/data/BattleData.h"

namespace qm {

class Animator;
class BehaviourTree;
class IAttackAgent;
class SkinnedMeshRenderer;
class NavAgent;
class NavObstacle;
class ZombieHealth;
struct SportPlayerInfo;

/// The template's data: the agent keeps it and reads none of it.
class EnemyInfo : public Component {
public:
    static void Describe(Fields<EnemyInfo>& fields);

    float health = 0;
    float viewAngle = 0;
    float perceptionRadius = 0;
    float blindEngageTime = 0;
    float bulletDamage = 0;
};

class MonsterAgent : public Component {
public:
    static void Describe(Fields<MonsterAgent>& fields);

    /// As a zombie: the wave's ratios scale the row's health and damage.
    void SetData(float HpRadio, float DmgRadio);
    /// As a bot; `Dmg` has no effect, the participant's `Damage` is the attack's.
    void SetData(float Dmg, std::shared_ptr<SportPlayerInfo> pInfo);
    void CheckMasterMode();
    void StopAIBehavior();

    /// Walks toward `targetPosition`, or stands as an obstacle when already within stopping distance.
    void UpdatePosition(Vec3 targetPosition);
    bool HasArrived() const;
    void Stop();
    void UpdateRotation(Vec3 targetPosition);
    bool TryAttack();
    bool TryHeal() const { return false; }
    bool CanSeeTarget() const;
    /// Runs the trees of one group only: 0 fights, 1 flees.
    void ChangeBTbyGroup(int group);
    void SetBTHealth(float value);
    void Death();

    void MyFreeze(float delay);
    void Freeze();
    void UnFreeze();

    static bool ContainsTransform(const Object* target, const Object* parent);

    IAttackAgent* AttackAgent() const { return attackAgent; }
    Object* TargetTransform() const { return targetTransform.Get(); }
    void SetTargetTransform(Object* value) { targetTransform = Ref(value); }
    bool AttackPosition() const { return attackPosition; }
    void SetAttackPosition(bool value) { attackPosition = value; }
    void SetAttackOffset(Vec3 value) { attackOffset = value; }
    void SetTargetOffset(Vec3 value) { targetOffset = value; }
    NavAgent* Agent() const { return agent.Get(); }
    NavObstacle* Obstacle() const { return obstacle.Get(); }
    qm::EnemyInfo* GetEnemyInfo() const { return enemyInfo.Get(); }
    ZombieHealth* Mhealth() const { return mhealth.Get(); }
    const ZombieData& Data() const { return m_Data; }
    int AtkType() const { return m_AtkType; }
    void SetAtkType(int value) { m_AtkType = value; }
    /// The tree that receives variables and events.
    BehaviourTree* MainTree() const { return monsterBT.Get(); }
    bool IsFrozen() const { return isFreeze; }

    bool teamMate = false;
    bool IsBadGuy = false;
    /// Summoned by another zombie: its death is not counted.
    bool IsSummer = false;
    float JumpHight = 0;
    int m_Id = 0;
    /// A bot's participant record; null for zombies.
    std::shared_ptr<SportPlayerInfo> playerInfo;
    float _damage = 0;
    /// What this enemy's grenades hurt.
    LayerMask _targetLayers;
    /// The name the body was made with, before the spawner named it after its participant.
    std::string templateName;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    /// The trees of group 0.
    std::vector<BehaviourTree*> FightTrees() const;
    void SetZombieSkills(const std::string& skills);
    /// Puts a training target on the radar once the radar has come up.
    Routine MarkOnRadar();

    bool isFreeze = false;
    Ref<BehaviourTree> monsterBT;
    LayerMask ignoreRaycast;
    Ref<NavAgent> agent;
    Ref<NavObstacle> obstacle;
    IAttackAgent* attackAgent = nullptr;
    Ref<Object> targetTransform;
    bool attackPosition = false;
    Vec3 attackOffset{0, 1.5f, 0};
    Vec3 targetOffset{0, 1, 0};
    Ref<qm::EnemyInfo> enemyInfo;
    Ref<ZombieHealth> mhealth;
    int m_AtkType = 0;
    ZombieData m_Data;
    Ref<Animator> _animator;
    std::vector<Ref<BehaviourTree>> _thisBTs;
    bool _isMaster = false;
    float m_Speed = 0, m_PreSpeed = 0;
    bool _isFirst = true;
    /// The body's own meshes and, from the first freeze on, their frosted copies.
    std::vector<Ref<SkinnedMeshRenderer>> _skins;
    std::vector<Ref<SkinnedMeshRenderer>> _skins2;
    void ShowFrost(bool frosted);
    void MakeFrost();
    /// Stopped for the rest of the battle: nothing wakes its trees again.
    bool _isStopped = false;
};

/// Template content may carry this in place of the plain agent.
class TankMonster : public MonsterAgent {};

/// For a template that walks a proxy: the proxy stands as an obstacle once the player is within its stopping distance.
class enemyMovement : public Component {
public:
    static void Describe(Fields<enemyMovement>& fields);

    Ref<Object> model;
    Ref<Object> proxy;

private:
    void Start() override;
    void Update() override;

    Ref<Object> player;
    Ref<NavAgent> agent;
    Ref<NavObstacle> obstacle;
};

}  // namespace qm
