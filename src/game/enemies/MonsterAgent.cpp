/*
 * Joins an enemy's behaviour trees to its body: animator, navigation agent, obstacle, health and
 * attack component. Awake collects these parts, and one of the two SetData overloads then loads
 * the stats from a zombie row or a participant's record and publishes them to the trees as
 * variables. Update holds the body still until the battle starts, and afterwards feeds its pace to
 * the animator, while tree tasks call the methods for moving, turning and attacking. `_isFirst`,
 * `isFreeze` and `_isStopped` are shared by the starting, freezing and stopping code to settle
 * whether a tree may run. The separate enemyMovement switches a proxy between walking and blocking
 * by its distance to the player.
 */
#include "game/enemies/MonsterAgent.h"

#include <algorithm>

#include "engine/ai/BehaviourTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/IAttackAgent.h"
#include "game/enemies/ZombieHealth.h"

namespace qm {
namespace {

/// The navigation agent's speed that plays the animator's full run.
constexpr float kRunPace = 3.5f;
constexpr Color kFrostRim{84 / 255.f, 157 / 255.f, 238 / 255.f, 0};
constexpr float kFrostRimPower = 4;
constexpr float kRadarDelaySeconds = 0.1f;

// Points into the manager's table, or is null for an unknown id; both SetData overloads copy the
// row instead of keeping the pointer.
const ZombieData* ZombieRow(int id) {
    const auto& rows = MediumManager::Instance().ZombieDatas();
    const auto found = std::ranges::find(rows, id, &ZombieData::Id);
    return found == rows.end() ? nullptr : &*found;
}

// Takes the first row of that kind in table order; a kind without a row gets a cooldown of 0.
float FirstSkillCd(SkillTypeEnum kind) {
    const auto& rows = MediumManager::Instance().GetSkillDatas();
    const auto found = std::ranges::find(rows, kind, &SkillData::SkillTypeEnum);
    return found == rows.end() ? 0 : found->CD;
}

// One match is enough: {4, 8} against a list of 2 and 8 is true, and an empty list is false.
bool HoldsAny(const std::vector<int>& list, std::initializer_list<int> ids) {
    return std::ranges::any_of(ids, [&](int id) { return std::ranges::find(list, id) != list.end(); });
}

}  // namespace

void EnemyInfo::Describe(Fields<EnemyInfo>& fields) {
    fields.Add("health", &EnemyInfo::health);
    fields.Add("viewAngle", &EnemyInfo::viewAngle);
    fields.Add("perceptionRadius", &EnemyInfo::perceptionRadius);
    fields.Add("blindEngageTime", &EnemyInfo::blindEngageTime);
    fields.Add("bulletDamage", &EnemyInfo::bulletDamage);
}

void MonsterAgent::Describe(Fields<MonsterAgent>& fields) {
    fields.Add("ignoreRaycast", &MonsterAgent::ignoreRaycast);
    fields.Add("_targetLayers", &MonsterAgent::_targetLayers);
    fields.Add("attackOffset", &MonsterAgent::attackOffset);
    fields.Add("targetOffset", &MonsterAgent::targetOffset);
    fields.Add("m_Id", &MonsterAgent::m_Id);
}

void MonsterAgent::Awake() {
    templateName = Owner().Name();
    for (const Ref<BehaviourTree>& tree : Owner().GetAll<BehaviourTree>()) {
        _thisBTs.push_back(tree);
        // Set before ChangeBTbyGroup can start a tree, so that its tasks already find the agent
        // they work through.
        tree->SetVariable("Agent", static_cast<Component*>(this));
    }
    if (!_thisBTs.empty()) monsterBT = _thisBTs.front();
    if (!GameManager::Instance().IsTeachLevel) ChangeBTbyGroup(0);
    agent = Get<NavAgent>();
    obstacle = Get<NavObstacle>();
    enemyInfo = Get<qm::EnemyInfo>();
    mhealth = Get<ZombieHealth>();
    for (const Ref<Component>& part : Owner().GetAll<Component>()) {
        // The attack interface is no Component, so it can't be looked up like the parts above;
        // each component is cast instead. If several match, the last one is kept.
        if (auto* attack = dynamic_cast<IAttackAgent*>(part.Get())) attackAgent = attack;
    }
    _animator = Owner().GetBelow<Animator>(Search::IncludeInactive);
    // Kinematic bodies ignore forces, so physics does not pull the limbs away from the animation.
    for (const Ref<RigidBody>& body : Owner().GetAllBelow<RigidBody>(Search::IncludeInactive)) body->SetKinematic(true);
    // In the teaching level the body gets a record and 20 health here, so it has both before any
    // SetData.
    if (GameManager::Instance().IsTeachLevel) {
        playerInfo = std::make_shared<SportPlayerInfo>();
        playerInfo->Health = 20;
        if (mhealth) {
            mhealth->SetMaxHealth(20);
            mhealth->SetHealth(20);
        }
        teamMate = false;
        StartRoutine(MarkOnRadar());
    }
}

Routine MonsterAgent::MarkOnRadar() {
    co_await Seconds(kRadarDelaySeconds);
    if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(&Owner(), false);
}

// A body may be moved while it sleeps. The warp brings the navigation agent to where it stands
// now, so that it does not set off from its old place.
void MonsterAgent::OnEnable() {
    if (agent) agent->Warp(Owner().Position());
}

// Covers an enemy that first wakes after the battle has ended: it must not begin to fight.
void MonsterAgent::Start() {
    if (const InitGameManager* battle = InitGameManager::instance.Get(); battle && battle->IsGameFinished) {
        StopAIBehavior();
    }
}

// Runs the trees of `group` and stops the others. If several trees share the group they all run
// and `monsterBT` is the last of them; if none has it, all stop and `monsterBT` keeps its former
// value.
void MonsterAgent::ChangeBTbyGroup(int group) {
    if (_isStopped) return;
    for (const Ref<BehaviourTree>& tree : _thisBTs) {
        if (!tree) continue;
        if (tree->Group() == group) {
            tree->SetEnabled(true);
            tree->StartBehaviour();
            monsterBT = tree;
        } else {
            tree->StopBehaviour();
            tree->SetEnabled(false);
        }
    }
}

// Meant as final: with `_isStopped` set, ChangeBTbyGroup and UnFreeze return early, and the first
// frame of battle leaves the tree off.
void MonsterAgent::StopAIBehavior() {
    _isStopped = true;
    for (const Ref<BehaviourTree>& tree : _thisBTs) {
        if (tree) tree->SetEnabled(false);
    }
    if (agent) agent->SetEnabled(false);
}

void MonsterAgent::Update() {
    const GameManager& game = GameManager::Instance();
    if (game.IsTeachLevel) return;
    // Repeated on each frame before the start, which also undoes the enabling of the agent in
    // SetData.
    if (!game.IsStart) {
        if (agent) agent->SetEnabled(false);
        if (monsterBT) monsterBT->SetEnabled(false);
        if (_animator) _animator->SetEnabled(false);
        return;
    }
    // Runs once, on the first frame after the start, and undoes the hold above for tree and
    // animator. The agent stays off until UpdatePosition or another call needs it.
    if (_isFirst) {
        _isFirst = false;
        // A tree that a freeze or the end of the battle stopped stays stopped.
        if (monsterBT && !isFreeze && !_isStopped) monsterBT->SetEnabled(true);
        if (_animator) _animator->SetEnabled(true);
    }
    if (isFreeze) {
        if (_animator) _animator->SetSpeed(0);
        return;
    }
    // A pace of 1.75 gives 0.5, half of the full run. A disabled agent counts as standing still,
    // whatever velocity it last had.
    m_Speed = agent && agent->IsEnabled() ? length(agent->Velocity()) / kRunPace : 0;
    // Eases towards the new pace: at 0.02 s a frame the step is 0.2, so from 0 towards 1 it goes
    // 0.2, then 0.36. The cap at 1 keeps frames longer than 0.1 s from overshooting.
    m_PreSpeed = Lerp(m_PreSpeed, m_Speed, std::min(1.0f, Time::Delta() * 10));
    m_Speed = m_PreSpeed;
    if (_animator) _animator->SetFloat("MoveSpeed", m_Speed);
}

// The zombie's set-up: the row for `m_Id` gives the stats, and the two factors scale health and
// damage. An unknown id is logged and leaves the earlier stats in place.
void MonsterAgent::SetData(float HpRadio, float DmgRadio) {
    if (agent) agent->SetEnabled(true);
    IsSummer = false;
    const ZombieData* row = ZombieRow(m_Id);
    if (!row) {
        Log::Error("没有僵尸数据 {}", m_Id);
        return;
    }
    m_Data = *row;
    if (mhealth) {
        // The fraction is cut off before scaling: 105.9 at a factor of 1.5 gives 157.5.
        mhealth->SetMaxHealth(static_cast<float>(static_cast<int>(m_Data.Hp)) * HpRadio);
        mhealth->SetHealth(mhealth->MaxHealth());
    }
    playerInfo = nullptr;
    m_AtkType = m_Data.AtkType;
    _damage = m_Data.AtkDmg * DmgRadio;
    JumpHight = m_Data.JumpHight;
    if (attackAgent) attackAgent->SetAttackData(_damage, m_Data.AtkSpan, m_Data.AtkRange, nullptr);
    // The tree's range is half a unit longer than the one handed to the attack component: a row
    // with 2 gives the tree 2.5.
    if (monsterBT) monsterBT->SetVariable("AtkRange", m_Data.AtkRange + 0.5f);
    SetZombieSkills(m_Data.Skill);
    // Has to follow the health setters above, because it publishes the maximum as well as the
    // current value.
    if (mhealth) SetBTHealth(mhealth->Health());
}

// Each id in a list such as "1&3" turns on variables named after its row: one called Jump would
// set CanJump, and JumpCD if its cooldown is not 0. A zero cooldown keeps the tree's own value,
// and unknown ids are passed over.
void MonsterAgent::SetZombieSkills(const std::string& skills) {
    if (skills.empty() || !monsterBT) return;
    const auto& rows = MediumManager::Instance().ZombieSkillDatas();
    for (const std::string_view part : Split(skills, '&')) {
        const int id = std::atoi(std::string(part).c_str());
        Log::Info("僵尸技能 {}", id);
        const auto skill = std::ranges::find(rows, id, &ZombieSkillData::Id);
        if (skill == rows.end()) continue;
        monsterBT->SetVariable("Can" + skill->Name, true);
        if (skill->Cd != 0) monsterBT->SetVariable(skill->Name + "CD", skill->Cd);
    }
}

// Has three cases. Without a record the row's stats are used as they are; in the teaching level
// only the health and the record are taken, and the method returns before it touches the trees;
// otherwise a bot is set up, with health, damage and skills from its record. The damage argument
// plays no part.
void MonsterAgent::SetData(float /*Dmg*/, std::shared_ptr<SportPlayerInfo> pInfo) {
    if (agent) agent->SetEnabled(true);
    if (const ZombieData* row = ZombieRow(m_Id)) m_Data = *row;
    if (!pInfo) {
        playerInfo = nullptr;
        if (attackAgent) attackAgent->SetAttackData(m_Data.AtkDmg, m_Data.AtkSpan, m_Data.AtkRange, nullptr);
    } else if (GameManager::Instance().IsTeachLevel) {
        if (mhealth) {
            mhealth->SetMaxHealth(pInfo->Health);
            mhealth->SetHealth(pInfo->Health);
        }
        playerInfo = std::move(pInfo);
        return;
    } else {
        // Copied rather than moved, because the record is still read below and shared with the
        // attack component.
        playerInfo = pInfo;
        if (mhealth) {
            mhealth->SetMaxHealth(pInfo->Health);
            mhealth->SetHealth(pInfo->Health);
        }
        if (monsterBT) {
            monsterBT->SetVariable("SkillRange", pInfo->SkillRange);
            monsterBT->SetVariable("ThrowCD", FirstSkillCd(SkillTypeEnum::Grenade));
            monsterBT->SetVariable("BuildCD", FirstSkillCd(SkillTypeEnum::Shield));
            monsterBT->SetVariable("NeedleCD", FirstSkillCd(SkillTypeEnum::Needle));
            monsterBT->SetVariable("CanNeedle", HoldsAny(pInfo->SkillList, {2}));
            monsterBT->SetVariable("CanBuild", HoldsAny(pInfo->SkillList, {4, 8}));
            monsterBT->SetVariable("CanThrow", HoldsAny(pInfo->SkillList, {1, 3, 5, 7}));
            monsterBT->SetVariable("CheckMoveTime", Random.Range(0.5f, 1.0f));
            monsterBT->SetVariable("coverRange", pInfo->coverRange);
        }
        IsBadGuy = pInfo->IsBadGuy;
        m_AtkType = m_Data.AtkType;
        if (attackAgent) attackAgent->SetAttackData(pInfo->Damage, m_Data.AtkSpan, m_Data.AtkRange, pInfo);
        // Clearing the flag lets a new record be judged afresh. The check must come after
        // CheckMoveTime is drawn above, or the random value would overwrite the 0.1 it sets.
        _isMaster = false;
        CheckMasterMode();
    }
    // Drawn for each body, so that equal enemies do not all use one range: a row with 100 gives a
    // value between 30 and 100.
    if (monsterBT) monsterBT->SetVariable("AtkRange", Random.Range(m_Data.AtkRange - 70, m_Data.AtkRange));
    if (mhealth) SetBTHealth(mhealth->Health());
}

// Takes effect once for each record, at a score of 2 or more: `_isMaster` blocks repeats until
// SetData clears it. CheckMoveTime then falls from its random 0.5 to 1.0 to a fixed 0.1.
void MonsterAgent::CheckMasterMode() {
    if (_isMaster || !playerInfo || playerInfo->Score < 2) return;
    _isMaster = true;
    Log::Info("{} 进入高手模式", Owner().Name());
    for (BehaviourTree* tree : FightTrees()) tree->SetVariable("CheckMoveTime", 0.1f);
}

// The trees of group 0, whether running or not. The pointers are bare, so use the list at once and
// don't store it.
std::vector<BehaviourTree*> MonsterAgent::FightTrees() const {
    std::vector<BehaviourTree*> trees;
    for (const Ref<BehaviourTree>& tree : _thisBTs) {
        if (tree && tree->Group() == 0) trees.push_back(tree.Get());
    }
    return trees;
}

void MonsterAgent::UpdatePosition(Vec3 targetPosition) {
    if (isFreeze || !agent) return;
    const Vec3 way = targetPosition - Owner().Position();
    // Compares squares to spare a root: with a stopping distance of 2, a target 1.5 away gives
    // 2.25 < 4, and the body stands as an obstacle for others. Height counts here, unlike in
    // HasArrived.
    if (dot(way, way) < agent->stoppingDistance * agent->stoppingDistance) {
        agent->SetEnabled(false);
        if (obstacle) obstacle->SetEnabled(true);
        return;
    }
    // The obstacle goes off before the agent comes on; otherwise the body would be blocked by its
    // own obstacle.
    if (obstacle) obstacle->SetEnabled(false);
    agent->SetEnabled(true);
    agent->SetDestination(targetPosition);
}

// Measured on the ground plane, so a destination at another height can still be reached. A body
// without an agent counts as arrived, which keeps a caller from waiting for a walk that can't
// happen.
bool MonsterAgent::HasArrived() const {
    if (!agent) return true;
    const Vec3 way = agent->Destination() - Owner().Position();
    return length(Flat(way)) <= agent->stoppingDistance;
}

void MonsterAgent::Stop() {
    if (agent) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(true);
}

void MonsterAgent::UpdateRotation(Vec3 targetPosition) {
    if (isFreeze) return;
    const Vec3 from = agent ? agent->Owner().Position() : Owner().Position();
    const Vec3 way = Flat(targetPosition - from);
    // A target straight above or below gives no direction to look in.
    if (way == kZero) return;
    // At 0.02 s a frame this turns a tenth of the remaining way. glm::lerp for quaternions wants a
    // factor from 0 to 1, hence the cap, and its result is no longer of unit length, hence the
    // normalize.
    const float t = std::min(1.0f, Time::Delta() * 5);
    Owner().SetRotation(glm::normalize(glm::lerp(Owner().Rotation(), LookRotation(Normalized(way)), t)));
}

// Tasks call this on every update; CanAttack sets the rhythm, and true means that an attack was
// fired on this call.
bool MonsterAgent::TryAttack() {
    if (!attackAgent || !attackAgent->CanAttack()) return false;
    attackAgent->Attack(targetTransform.Get());
    return true;
}

bool MonsterAgent::CanSeeTarget() const {
    if (!targetTransform || !attackAgent) return false;
    Object& target = *targetTransform;
    // A target at exactly the attack distance is already too far.
    if (distance(Owner().Position(), target.Position()) >= attackAgent->AttackDistance()) return false;
    // Both offsets are in local space and turn with their object, so the line runs between the
    // same points of the bodies whichever way they face.
    const Vec3 from = Owner().Position() + Owner().Rotation() * attackOffset;
    const Vec3 to = target.Position() + target.Rotation() * targetOffset;
    if (const std::optional<RayHit> hit = Physics::Linecast(from, to, ignoreRaycast))
        return ContainsTransform(&target, &hit->collider->Owner());
    // Nothing in the way: a target without a body to hit is seen, and so is one that walks.
    return target.IsActive() && (!target.Get<Collider>() || target.Get<CharacterMover>());
}

// Health and maximum go out together, so that a tree can test a fraction as HealthPercent does.
void MonsterAgent::SetBTHealth(float value) {
    for (BehaviourTree* tree : FightTrees()) {
        tree->SetVariable("Health", value);
        if (mhealth) tree->SetVariable("MaxHealth", mhealth->MaxHealth());
    }
}

void MonsterAgent::Death() {
    if (mhealth) mhealth->Kill();
}

void MonsterAgent::MyFreeze(float delay) {
    Freeze();
    After(delay, [this] { UnFreeze(); });
}

void MonsterAgent::Freeze() {
    if (_animator) {
        _animator->SetSpeed(0);
        _animator->SetFloat("MoveSpeed", 0);
    }
    if (monsterBT) monsterBT->SetEnabled(false);
    isFreeze = true;
    // The ice is made at the first freeze and reused later. It must exist before ShowFrost hides
    // the normal meshes, or nothing would be drawn.
    if (_skins2.empty()) MakeFrost();
    ShowFrost(true);
    if (agent) agent->SetEnabled(false);
}

// Each mesh gets a twin under the same parent that wears ice: the rim-lit shader over the body's own texture.
void MonsterAgent::MakeFrost() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    // Collected before any twin is made, so the loop does not copy its own copies.
    _skins = Owner().GetAllBelow<SkinnedMeshRenderer>(Search::IncludeInactive);
    for (const Ref<SkinnedMeshRenderer>& skin : _skins) {
        const Asset<Material> own = skin->SharedMaterial();
        Object& twin = Duplicate(skin->Owner(), {.parent = skin->Owner().Parent()});
        twin.SetLocalPosition(skin->Owner().LocalPosition());
        twin.SetLocalRotation(skin->Owner().LocalRotation());
        const Ref<SkinnedMeshRenderer> frosted = twin.Get<SkinnedMeshRenderer>();
        // A material of its own for each twin, so that the colours set here don't reach the body's
        // shared material.
        auto ice = std::make_shared<Material>(Shader::Named("RimLight"));
        ice->SetColor("_RimColor", kFrostRim);
        ice->SetFloat("_RimPower", kFrostRimPower);
        if (own) ice->SetTexture(Material::kMainTexture, own->GetTexture());
        if (battle && battle->freezeTexture) ice->SetTexture("_BumpMap", battle->freezeTexture);
        frosted->SetMaterial(ice);
        _skins2.push_back(frosted);
    }
}

void MonsterAgent::ShowFrost(bool frosted) {
    for (const Ref<SkinnedMeshRenderer>& skin : _skins) {
        if (skin) skin->SetEnabled(!frosted);
    }
    for (const Ref<SkinnedMeshRenderer>& skin : _skins2) {
        if (skin) skin->SetEnabled(frosted);
    }
}

void MonsterAgent::UnFreeze() {
    // A body that is dead or stopped keeps its ice and stays frozen, even when the timer of
    // MyFreeze runs out.
    if (_isStopped || (mhealth && mhealth->dead)) return;
    if (_animator) _animator->SetSpeed(1);
    // Before the battle's first frame the tree is left off; Update turns it on once `isFreeze` is
    // cleared.
    if (monsterBT && !_isFirst) monsterBT->SetEnabled(true);
    if (agent) agent->SetEnabled(true);
    ShowFrost(false);
    isFreeze = false;
}

// Climbs from `target` through its parents, so an object contains itself. A null target gives
// false.
bool MonsterAgent::ContainsTransform(const Object* target, const Object* parent) {
    for (const Object* at = target; at; at = at->Parent().Get()) {
        if (at == parent) return true;
    }
    return false;
}

void enemyMovement::Describe(Fields<enemyMovement>& fields) {
    fields.Add("model", &enemyMovement::model);
    fields.Add("proxy", &enemyMovement::proxy);
}

// Both lookups happen only here; if proxy, agent or player is missing, Update does nothing.
void enemyMovement::Start() {
    if (proxy) {
        agent = proxy->Get<NavAgent>();
        obstacle = proxy->Get<NavObstacle>();
    }
    player = Scene::FindTagged("Player");
}

void enemyMovement::Update() {
    if (!proxy || !agent || !player) return;
    const Vec3 way = player->Position() - proxy->Position();
    // Close means nearer than the stopping distance, height included. The agent goes off before
    // the obstacle comes on, and comes on only after the obstacle is off, so the proxy never
    // blocks itself.
    const bool close = dot(way, way) < agent->stoppingDistance * agent->stoppingDistance;
    if (close) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(close);
    if (!close) agent->SetEnabled(true);
}

QM_COMPONENT(MonsterAgent);
QM_COMPONENT(enemyMovement);
QM_COMPONENT(TankMonster);
QM_COMPONENT(EnemyInfo);

}  // namespace qm
