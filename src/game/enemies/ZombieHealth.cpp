#include "game/enemies/ZombieHealth.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/enemies/IAttackAgent.h"
#include "game/enemies/MonsterAgent.h"

namespace qm {
namespace {

/// Below this a combatant may flee, once.
constexpr float kFleeHealth = 20;
/// Seconds the body lies before it sinks, and how long it sinks.
constexpr float kLieSeconds = 3;
constexpr float kSinkSeconds = 1;
constexpr int kPlayerUid = 1000;

}  // namespace

void ZombieHealth::Describe(Fields<ZombieHealth>& fields) {
    fields.Add("healthHUD", &ZombieHealth::healthHUD);
    fields.Add("useRagdoll", &ZombieHealth::useRagdoll);
    fields.Add("_isEnemy", &ZombieHealth::_isEnemy);
}

void ZombieHealth::Awake() {
    agent = Get<NavAgent>();
    _monsterAgent = Get<MonsterAgent>();
    _isReadyToRunaway = true;
    anim = Owner().GetBelow<Animator>(Search::IncludeInactive);
}

void ZombieHealth::Start() {
    if (healthHUD) {
        const float height = agent ? agent->height : 2;
        Object& bar = Instantiate(healthHUD, {.parent = Ref(&Owner())});
        bar.SetLocalPosition({0, height, 0});
        hud = Ref(&bar);
        healthBar = bar.Find("Bar");
        if (healthBar) {
            if (auto rect = healthBar->Get<Rect>()) originalBarScale = rect->Size().x;
        }
        UpdateBar();
    }
}

void ZombieHealth::TakeDamage(int UID, float damage, Object* origin) {
    TakeDamage(UID, kZero, kZero, damage, nullptr, origin, 3);
}

void ZombieHealth::TakeDamage(int UID, Vec3 /*location*/, Vec3 direction, float damage, Collider* bodyPart,
                              Object* origin, float headShotRatio) {
    if (_isWuDi) return;
    if (bodyPart) {
        headshot = bodyPart->HasTag("Head");
        if (auto body = bodyPart->Body(); body && !body->IsKinematic() && direction != kZero) {
            body->AddImpulse(Normalized(direction) * 100.0f);
        }
        if (headshot) damage *= headShotRatio;
    }
    if (UID == kPlayerUid) HitEffectText(damage, false, 0.8f);
    // Once dead, an enemy takes nothing more: no hit reaction, no flee, no second kill.
    if (dead || health <= 0) return;
    if (!_isEnemy) {
        PlayHitReaction(1, "NoHit");
        UpdateBar();
    } else if (_isReadyToRunaway && health < kFleeHealth && _monsterAgent) {
        _monsterAgent->ChangeBTbyGroup(1);
        _isReadyToRunaway = false;
    }
    Damage(damage, origin);
    if (health > 0 || dead) return;
    dead = true;
    const bool bot = _monsterAgent && _monsterAgent->playerInfo;
    if (bot) {
        ++_monsterAgent->playerInfo->Died;
        Kill();
    } else if (_isEnemy) {
        Kill();
    }
}

void ZombieHealth::Damage(float damage, Object* origin) {
    health -= damage;
    if (!_isEnemy) PlayHitReaction(3, "No hit");
    UpdateBar();
    if (_monsterAgent) _monsterAgent->SetBTHealth(std::max(health, 0.0f));
    if (!_isEnemy || GameManager::Instance().IsTeachLevel || !_monsterAgent) return;
    BehaviourTree* main = _monsterAgent->MainTree();
    if (!main) return;
    if (origin && main->HasVariable("HitOrigin")) main->SetVariable("HitOrigin", origin);
    main->SendEvent("Hit");
    if (main->Group() == 1) _monsterAgent->ChangeBTbyGroup(0);
}

void ZombieHealth::PlayHitReaction(int layer, std::string_view state) {
    if (anim && !anim->IsInTransition(layer) && anim->IsInState(state, layer)) anim->SetTrigger("Hit");
}

void ZombieHealth::UpdateBar() {
    if (!healthBar || maxHealth <= 0) return;
    auto rect = healthBar->Get<Rect>();
    if (!rect) return;
    const float share = std::clamp(health / maxHealth, 0.0f, 1.0f);
    rect->SetSize({originalBarScale * share, rect->Size().y});
}

void ZombieHealth::AddHealth(float addHealth) {
    if (dead) return;
    health = std::min(maxHealth, health + addHealth);
    UpdateBar();
    if (_monsterAgent) _monsterAgent->SetBTHealth(health);
}

void ZombieHealth::HitEffectText(float damage, bool isHead, float scale) {
    if (dead) return;
    const float height = agent ? agent->height : 2;
    DamageNumber::Show(Owner().Position() + Vec3(0, height, 0), damage, isHead, scale);
}

void ZombieHealth::AddStageInfo(int /*UID*/) {}

void ZombieHealth::AddStageInfo() {
    // The exploding zombie is credited as it bursts, and its death follows.
    if (credited || (_monsterAgent && _monsterAgent->IsSummer)) return;
    credited = true;
    InitGameManager* battle = InitGameManager::instance.Get();
    if (!battle || !battle->battleData) return;
    BattleDataModel& model = *battle->battleData;
    model.SetKillCount(model.KillCount() + 1);
    const auto& saved = SaveData::Instance().PlayerData;
    const std::string player = saved ? saved->PlayerName : "";
    if (headshot) {
        ++model.HeadShotCount;
        battle->HeadShot(player, Owner().Name());
    } else {
        battle->NormalShot(player, Owner().Name());
    }
}

void ZombieHealth::Kill() {
    if (killed) return;
    killed = true;
    dead = true;
    if (!_monsterAgent || !_monsterAgent->playerInfo) AddStageInfo();
    if (_monsterAgent) {
        if (BehaviourTree* main = _monsterAgent->MainTree()) main->SetEnabled(false);
        _monsterAgent->StopAIBehavior();
    }
    // The body keeps its looks, colliders and sounds; what thinks, walks and attacks goes.
    for (const Ref<Component>& part : Owner().GetAll<Component>()) {
        Component* it = part.Get();
        if (dynamic_cast<Brain*>(it) || dynamic_cast<MonsterAgent*>(it) || dynamic_cast<IAttackAgent*>(it) ||
            dynamic_cast<NavAgent*>(it) || dynamic_cast<NavObstacle*>(it)) {
            it->Remove();
        }
    }
    if (useRagdoll) {
        for (const Ref<RigidBody>& body : Owner().GetAllBelow<RigidBody>(Search::IncludeInactive)) {
            body->SetKinematic(false);
            body->SetVelocity(kZero);
        }
        if (anim) anim->SetEnabled(false);
    } else if (anim) {
        anim->SetSpeed(1);
        anim->Play("Death");
    }
    if (hud) hud->Destroy();
    StartRoutine(RemoveBody());
    if (EnemyDemo* spawner = EnemyDemo::instance.Get()) {
        auto& list = _monsterAgent && _monsterAgent->teamMate ? spawner->listTeam : spawner->listEnemy;
        std::erase(list, Ref(&Owner()));
    }
}

Routine ZombieHealth::RemoveBody() {
    co_await Seconds(kLieSeconds);
    if (useRagdoll) {
        for (const Ref<Collider>& collider : Owner().GetAllBelow<Collider>(Search::IncludeInactive)) {
            collider->SetEnabled(false);
        }
    } else {
        const Vec3 from = Owner().LocalPosition();
        for (float t = 0; t < kSinkSeconds; t += Time::Delta()) {
            Owner().SetLocalPosition(from - Vec3(0, 2 * t / kSinkSeconds, 0));
            co_await NextFrame();
        }
    }
    co_await Seconds(1);
    Owner().Destroy();
}

QM_COMPONENT(ZombieHealth);

}  // namespace qm
