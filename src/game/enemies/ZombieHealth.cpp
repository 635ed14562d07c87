/*
 * Takes an enemy from spawn to removal: bar and shield at the start, then hits, death, credit and
 * replacement. TakeDamage applies hit effects and the head-shot ratio, and Damage subtracts health
 * and informs the behaviour tree. At zero, a bot is credited to the hitter's UID and killed at
 * once, while a plain zombie is marked dead and credited when Kill is called. Kill strips the
 * components that think and move, and starts the routines that remove the body and bring a
 * successor. Three flags keep this single: dead stops further hits, credited stops a second count,
 * killed stops a second Kill.
 */
#include "game/enemies/ZombieHealth.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/battle/TeachLevelCtrl.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/IAttackAgent.h"
#include "game/enemies/MonsterAgent.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameObjectPool.h"

namespace qm {
namespace {

/// Below this a combatant may flee, once.
constexpr float kFleeHealth = 20;
/// Seconds the body lies before it sinks, and how long it sinks.
constexpr float kLieSeconds = 3;
constexpr float kSinkSeconds = 1;
constexpr int kPlayerUid = 1000;
// AddStageInfo splits sides by this border: 1 to 1999 counts for blue, 2000 and up for red, 0 and
// below for neither.
constexpr int kOtherSideUid = 2000;
/// Seconds of the spawn shield; shorter in the tutorial.
constexpr float kShieldSeconds = 3;
constexpr float kTeachShieldSeconds = 1;
constexpr Color kOurShield{167 / 255.f, 248 / 255.f, 255 / 255.f, 1};
constexpr Color kTheirShield{255 / 255.f, 124 / 255.f, 124 / 255.f, 1};
/// A dead bot of a match comes back this long after its death.
constexpr float kReviveSeconds = 3;
/// A collect-and-survive bot is replaced this long after its death.
constexpr float kReplaceSeconds = 1;
/// Outside the circle: this much health every so many seconds.
constexpr float kCircleHurt = 10;
constexpr float kCircleInterval = 0.2f;
/// A zombie's blood; a bot's is its template's.
constexpr std::string_view kZombieBlood = "Prefabs/Particle/喷血";
constexpr float kBloodSeconds = 0.5f;

GameEnum Mode() { return static_cast<GameEnum>(SaveData::Instance().GameEnum); }

// Skips empty entries and returns null when no participant has the id, which callers must expect.
std::shared_ptr<SportPlayerInfo> Participant(const std::vector<std::shared_ptr<SportPlayerInfo>>& roster, int uid) {
    const auto found = std::ranges::find_if(roster, [uid](const auto& info) { return info && info->UID == uid; });
    return found == roster.end() ? nullptr : *found;
}

std::string PlayerName() {
    const auto& saved = SaveData::Instance().PlayerData;
    return saved ? saved->PlayerName : "";
}

}  // namespace

// Health and its maximum are not among these fields. Both begin at 0 and must come through their
// setters; until health is positive, TakeDamage stops before subtracting anything, and UpdateBar
// does nothing while the maximum is 0.
void ZombieHealth::Describe(Fields<ZombieHealth>& fields) {
    fields.Add("healthHUD", &ZombieHealth::healthHUD);
    fields.Add("bloodSample", &ZombieHealth::bloodSample);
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
        // The bar hangs at the agent's height, or at 2 units when there is no agent.
        const float height = agent ? agent->height : 2;
        Object& bar = Instantiate(healthHUD, {.parent = Ref(&Owner())});
        bar.SetLocalPosition({0, height, 0});
        hud = Ref(&bar);
        healthBar = bar.Find("Bar");
        if (healthBar) {
            // The full width must be read before the first UpdateBar, which overwrites it; read
            // later, a shortened bar would count as full.
            if (auto rect = healthBar->Get<Rect>()) originalBarScale = rect->Size().x;
        }
        UpdateBar();
    }
    // Null for an enemy without a participant; this is what separates a plain zombie from a bot
    // here and in Kill.
    const std::shared_ptr<SportPlayerInfo> info = _monsterAgent ? _monsterAgent->playerInfo : nullptr;
    if (hud) {
        if (const Ref<HealthBillboardManager> bar = hud->Get<HealthBillboardManager>(); bar && info) {
            healthUI = bar;
            if (EnemyDemo* spawner = EnemyDemo::instance.Get()) spawner->SetAIHealthMng(info->UID, bar);
        }
        // Comes after healthUI is set, because LabelBar takes the name's colour from it.
        LabelBar(info);
    }
    // For a zombie the shared blood replaces its own sample, provided the prefab exists.
    if (!_isEnemy && Resources::Exists<Template>(kZombieBlood)) bloodSample = Resources::Load<Template>(kZombieBlood);
    if (_isEnemy && Mode() != GameEnum::CHICKEN_MODE) StartRoutine(SpawnShield());
}

// A combatant's bar names it and shows its flag; any other enemy's bar is a thin strip.
void ZombieHealth::LabelBar(const std::shared_ptr<SportPlayerInfo>& info) {
    const Ref<Object> name = hud->Find("Name");
    const Ref<Object> country = hud->Find("Country");
    const bool labelled = _isEnemy && info && !GameManager::Instance().IsTeachLevel;
    if (name) name->SetActive(labelled);
    if (country) country->SetActive(labelled);
    if (!labelled) {
        // Only the strip's height changes, to 5; its width stays. A combatant left without a
        // label, as in the tutorial, keeps its bar's shape.
        if (const Ref<Object> image = _isEnemy ? nullptr : hud->Find("Image")) {
            if (const Ref<Rect> rect = image->Get<Rect>()) rect->SetSize({rect->Size().x, 5});
        }
        return;
    }
    if (const Ref<Text> text = name ? name->Get<Text>() : nullptr) {
        text->SetText(info->Name);
        if (healthUI) text->SetColor(healthUI->originalColor);
    }
    if (const Ref<Image> flag = country ? country->Get<Image>() : nullptr) {
        flag->SetSprite(
            MediumManager::Instance().GetUISprite(SpriteAtlasEnum::CountryAtlas, std::to_string(info->Country)));
    }
}

// Makes the bot immune for a few seconds after it starts. The flag is raised before the effect is
// looked for, so the immunity holds even when no effect can be found or created.
Routine ZombieHealth::SpawnShield() {
    _isWuDi = true;
    Ref<Object> effect = GameObjectPool::Instance().GetObjectByName("wudi");
    // An effect waiting in the pool is reused; the template is loaded just when there is none.
    if (!effect) {
        if (const Asset<Template> shield = Resources::Load<Template>("Prefabs/UI/Effect/wudi"))
            effect = &GameObjectPool::Instance().CreateObject(shield, Owner());
    }
    if (effect) {
        // A pooled effect may still have the pose and parent of its last use, so all of them are
        // set again before it is shown.
        effect->SetParent(Owner());
        effect->SetLocalRotation(Euler({-90, 0, 0}));
        effect->SetLocalPosition(kZero);
        effect->SetLocalScale(kOne);
        effect->SetActive(true);
        const bool ours = _monsterAgent && _monsterAgent->teamMate;
        // Tints at most the first two children, and fewer when the effect has fewer.
        for (int i = 0; i < std::min(2, effect->ChildCount()); ++i) {
            if (const Ref<ParticleSystem> glow = effect->Child(i).Get<ParticleSystem>())
                glow->SetStartColor(ours ? kOurShield : kTheirShield);
        }
    }
    co_await Seconds(GameManager::Instance().IsTeachLevel ? kTeachShieldSeconds : kShieldSeconds);
    _isWuDi = false;
    if (effect) {
        // Detached before it goes back to the pool, so that it does not share the fate of this
        // enemy's body when that is destroyed.
        effect->SetParent(nullptr);
        GameObjectPool::Instance().CloseGameObjectImmediately(effect);
    }
}

void ZombieHealth::Update() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (!battle || battle->IsGameFinished || dead || Mode() != GameEnum::CHICKEN_MODE) return;
    _chickenTimer += Time::Delta();
    if (_chickenTimer < kCircleInterval) return;
    // The timer also runs inside the circle, so the first hurt can come at once after stepping
    // out.
    _chickenTimer = 0;
    // The circle is passed as origin so that Damage can tell it from an attacker. The UID of 0
    // makes a death here count for neither side.
    if (battle->CheckIsOutOfCircle(Owner().Position())) TakeDamage(0, kCircleHurt, battle->ChickenCircle.Get());
}

void ZombieHealth::TakeDamage(int UID, float damage, Object* origin) {
    // Without a body part there is no blood, push or head shot, so the zero vectors and the ratio
    // of 3 have no effect.
    TakeDamage(UID, kZero, kZero, damage, nullptr, origin, 3);
}

// The order matters: the shield swallows the hit whole, effects and the head-shot ratio come next,
// then the dead test, and health is touched last.
void ZombieHealth::TakeDamage(int UID, Vec3 location, Vec3 direction, float damage, Collider* bodyPart, Object* origin,
                              float headShotRatio) {
    if (_isWuDi) return;
    if (bodyPart) {
        headshot = bodyPart->HasTag("Head");
        // This runs ahead of the dead test, so a ragdoll whose bodies Kill has released can still
        // be pushed by later hits. Kinematic bodies are left alone.
        if (auto body = bodyPart->Body(); body && !body->IsKinematic() && direction != kZero) {
            body->AddImpulse(Normalized(direction) * 100.0f);
        }
        if (bloodSample) {
            // The blood sprays back against the shot; without a direction it keeps the default
            // rotation.
            const Quat back = direction != kZero ? LookRotation(-Normalized(direction)) : kNoRotation;
            GameObjectPool& pool = GameObjectPool::Instance();
            pool.CloseGameObjectDelay(&pool.CreateObject(bloodSample, location, back), kBloodSeconds);
        }
        // With a ratio of 3, a hit of 30 on a collider tagged Head becomes 90, and the number
        // shown below is already the raised one.
        if (headshot) damage *= headShotRatio;
    }
    if (UID == kPlayerUid) HitEffectText(damage, false, 0.8f);
    // Once dead, an enemy takes nothing more: no hit reaction, no flee, no second kill.
    if (dead || health <= 0) return;
    // Cleared for each hit, so that Damage can tell the hit that starts a flight from those that
    // come during it.
    fledNow = false;
    if (!_isEnemy) {
        PlayHitReaction(1, "NoHit");
        UpdateBar();
    } else if (_isReadyToRunaway && health < kFleeHealth && _monsterAgent) {
        // The test sees the health from before this hit. At 25, a hit of 10 leaves 15 without a
        // flight; the next hit finds 15, below 20, and sets it off. The ready flag is then used up
        // for good.
        _monsterAgent->ChangeBTbyGroup(1);
        _isReadyToRunaway = false;
        fledNow = true;
    }
    Damage(damage, origin);
    // dead is tested again because Damage informs the behaviour tree, and a Kill called from there
    // has already set it.
    if (health > 0 || dead) return;
    dead = true;
    // A bot is credited to UID before Kill, which does not credit bots itself. An enemy with
    // neither a participant nor _isEnemy is just marked dead; Kill is left to another caller, such
    // as the tree's death task.
    const bool bot = _monsterAgent && _monsterAgent->playerInfo;
    if (bot) {
        ++_monsterAgent->playerInfo->Died;
        AddStageInfo(UID);
        Kill();
    } else if (_isEnemy) {
        Kill();
    }
}

void ZombieHealth::Damage(float damage, Object* origin) {
    health -= damage;
    if (!_isEnemy) PlayHitReaction(3, "No hit");
    UpdateBar();
    // The field may drop below zero, but the tree is never given less than 0: with 5 left, a hit
    // of 30 stores -25 and passes on 0.
    if (_monsterAgent) _monsterAgent->SetBTHealth(std::max(health, 0.0f));
    // What follows is the bot's answer to being hit; zombies and tutorial enemies stop here.
    if (!_isEnemy || GameManager::Instance().IsTeachLevel || !_monsterAgent) return;
    BehaviourTree* main = _monsterAgent->MainTree();
    if (!main) return;
    const InitGameManager* battle = InitGameManager::instance.Get();
    const bool circle = battle && origin == battle->ChickenCircle.Get();
    // Stored before the event is sent, so that the tree finds the new attacker when it reacts. The
    // circle is no attacker and leaves the previous one in place.
    if (origin && !circle && main->HasVariable("HitOrigin")) main->SetVariable("HitOrigin", origin);
    main->SendEvent("Hit");
    // The flight that this very hit set off goes on; a later hit brings the bot back to the fight.
    if (main->Group() == 1 && !fledNow) _monsterAgent->ChangeBTbyGroup(0);
}

void ZombieHealth::PlayHitReaction(int layer, std::string_view state) {
    // Triggers the reaction only from the named resting state and outside a transition, so quick
    // hits do not set it off again while it is playing.
    if (anim && !anim->IsInTransition(layer) && anim->IsInState(state, layer)) anim->SetTrigger("Hit");
}

void ZombieHealth::UpdateBar() {
    if (!healthBar || maxHealth <= 0) return;
    auto rect = healthBar->Get<Rect>();
    if (!rect) return;
    // The share is kept within 0 and 1, so overkill cannot give a negative width. With a maximum
    // of 200, health 50 and a full width of 80, the bar becomes 20 wide.
    const float share = std::clamp(health / maxHealth, 0.0f, 1.0f);
    rect->SetSize({originalBarScale * share, rect->Size().y});
}

void ZombieHealth::AddHealth(float addHealth) {
    if (dead) return;
    // Healing stops at the maximum: 90 of 100 plus 30 gives 100. The tree gets the capped value,
    // as it holds its own copy of the health.
    health = std::min(maxHealth, health + addHealth);
    UpdateBar();
    if (_monsterAgent) _monsterAgent->SetBTHealth(health);
}

void ZombieHealth::HitEffectText(float damage, bool isHead, float scale) {
    // The killing hit still shows its number, because TakeDamage calls this before it sets dead;
    // hits on the body show none.
    if (dead) return;
    const float height = agent ? agent->height : 2;
    DamageNumber::Show(Owner().Position() + Vec3(0, height, 0), damage, isHead, scale);
}

void ZombieHealth::AddStageInfo(int UID) {
    if (credited) return;
    // Set before the battle is looked up, so a call without a running battle also uses up the
    // credit.
    credited = true;
    InitGameManager* battle = InitGameManager::instance.Get();
    if (!battle || !battle->battleData) return;
    BattleDataModel& model = *battle->battleData;
    const GameManager& state = GameManager::Instance();
    std::string killer;
    bool ownSide = false;
    if (UID <= 0) {
        // A kill by UID 0, such as the circle's, is reported under this name; a negative id leaves
        // the name empty.
        killer = UID == 0 ? "electricity" : "";
    } else if (UID < kOtherSideUid) {
        // The player is counted in the battle data instead of a roster score, and the name is
        // filled in further down from the saved data.
        if (UID == kPlayerUid) {
            ++model.PlayerKIllCount;
            ++battle->StreakKillCount;
            EventCenter::Broadcast(EventTypeEnum::FreshDeathModeMoneyShow);
        } else if (const auto info = Participant(state.OneSportPlayerList, UID)) {
            // An id of this side with no participant, such as the kill volume's, still counts for the side.
            ++info->Score;
            killer = info->Name;
        }
        model.SetBlueKillCount(model.BlueKillCount() + 1);
        ownSide = true;
    } else {
        // For example, UID 2003 is sought in this roster and adds to the red count even if no
        // participant has that id.
        if (const auto info = Participant(state.TwoSportPlayerList, UID)) {
            ++info->Score;
            killer = info->Name;
        }
        model.SetRedKillCount(model.RedKillCount() + 1);
    }
    // Counts every death that gets this far, including those of neither side. Kill later reads
    // this total to decide on a replacement.
    model.SetKillCount(model.KillCount() + 1);
    const std::string victim = Owner().Name();
    if (UID == kPlayerUid) {
        killer = PlayerName();
        if (headshot) {
            battle->HeadShot(killer, victim);
            ++model.HeadShotCount;
        } else {
            battle->NormalShot(killer, victim);
        }
    }
    // Sent last, when the killer's name is settled for the player as well as for the others.
    EventCenter::Broadcast(EventTypeEnum::AddKillSettlement, killer, victim, headshot, ownSide);
}

// Takes no UID: the kill goes to the player whatever caused it, and adds to the total without
// touching either side's count.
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
    // Tests killed rather than dead, because TakeDamage sets dead before it calls Kill, and a test
    // on dead would end the death there.
    if (killed) return;
    killed = true;
    // For callers that come here without a fatal hit, so that later damage and healing are
    // refused.
    dead = true;
    if (!_monsterAgent || !_monsterAgent->playerInfo) AddStageInfo();
    // Taken before the agent goes with the rest of what thinks.
    const std::shared_ptr<SportPlayerInfo> info = _monsterAgent ? _monsterAgent->playerInfo : nullptr;
    const bool teamMate = _monsterAgent && _monsterAgent->teamMate;
    if (_monsterAgent) {
        // The tree is switched off before the components it works with are removed below.
        if (BehaviourTree* main = _monsterAgent->MainTree()) main->SetEnabled(false);
        _monsterAgent->StopAIBehavior();
    }
    // The body keeps its looks, colliders and sounds; what thinks, walks and attacks goes.
    for (const Ref<Component>& part : Owner().GetAll<Component>()) {
        Component* it = part.Get();
        // The attack interface is not itself a Component, so the cast finds every attack whatever
        // its class. This health component must stay, since it runs the routines started below.
        if (dynamic_cast<Brain*>(it) || dynamic_cast<MonsterAgent*>(it) || dynamic_cast<IAttackAgent*>(it) ||
            dynamic_cast<NavAgent*>(it) || dynamic_cast<NavObstacle*>(it)) {
            it->Remove();
        }
    }
    if (useRagdoll) {
        for (const Ref<RigidBody>& body : Owner().GetAllBelow<RigidBody>(Search::IncludeInactive)) {
            // Handing the limbs to physics needs the animator off as well, or it would go on
            // posing them.
            body->SetKinematic(false);
            body->SetVelocity(kZero);
        }
        if (anim) anim->SetEnabled(false);
    } else if (anim) {
        anim->SetSpeed(1);
        anim->Play("Death");
    }
    // Bar updates after this find an empty reference and do nothing.
    if (hud) hud->Destroy();
    StartRoutine(RemoveBody());
    // The tutorial keeps its own list of enemies, so neither the spawner's lists nor a revival are
    // touched.
    if (GameManager::Instance().IsTeachLevel) {
        if (TeachLevelCtrl* course = TeachLevelCtrl::Instance.Get()) course->RemoveEnemy(Owner());
        return;
    }
    EnemyDemo* spawner = EnemyDemo::instance.Get();
    if (!spawner) return;
    std::erase(teamMate ? spawner->listTeam : spawner->listEnemy, Ref(&Owner()));
    const GameEnum mode = Mode();
    if (mode == GameEnum::MULTIPLAY_MODE || mode == GameEnum::DEATH_MODE || mode == GameEnum::MATCH_MODE) {
        // The participant and side are handed over as copies, since the agent that held them has
        // been removed. The wait of 3 seconds ends before RemoveBody destroys this owner, after
        // about 4 or 5.
        StartRoutine(Revive(info, teamMate));
    } else if (mode == GameEnum::CHICKEN_MODE) {
        const InitGameManager* battle = InitGameManager::instance.Get();
        // Lost references must go before the count, or they would pass for living enemies.
        DropEmpty(spawner->listEnemy);
        if (battle && battle->battleData &&
            battle->battleData->KillCount() + std::ssize(spawner->listEnemy) < battle->battleData->TotalCount()) {
            StartRoutine(spawner->ChickenEnemyCreateControl(kReplaceSeconds));
        }
    }
}

// The same participant comes back at one of the start points 1 to 4 of its side, or the tournament opponent anew.
Routine ZombieHealth::Revive(std::shared_ptr<SportPlayerInfo> info, bool teamMate) {
    co_await Seconds(kReviveSeconds);
    // Looked up after the wait, because the battle may have ended or the spawner gone in the
    // meantime.
    const InitGameManager* battle = InitGameManager::instance.Get();
    EnemyDemo* spawner = EnemyDemo::instance.Get();
    if (!spawner || (battle && battle->IsGameFinished)) co_return;
    if (Mode() == GameEnum::MATCH_MODE) {
        co_await spawner->CreateMatchEnemy();
    } else {
        // The upper bound is exclusive, so 5 gives the points 1 to 4.
        spawner->CreateMultiPlayer(Random.Range(1, 5), std::move(info), teamMate);
    }
}

// Clears the body away in about 5 seconds when it sinks and about 4 as a ragdoll, which skips the
// sinking loop.
Routine ZombieHealth::RemoveBody() {
    co_await Seconds(kLieSeconds);
    if (useRagdoll) {
        for (const Ref<Collider>& collider : Owner().GetAllBelow<Collider>(Search::IncludeInactive)) {
            // Without colliders the ragdoll drops through the floor during the last second, which
            // takes the place of the sinking.
            collider->SetEnabled(false);
        }
    } else {
        const Vec3 from = Owner().LocalPosition();
        for (float t = 0; t < kSinkSeconds; t += Time::Delta()) {
            // Worked out from the starting place rather than added up frame by frame, so the depth
            // does not depend on the frame rate: at 0.5 seconds the body is 1 unit down, and it
            // nears 2 at the end.
            Owner().SetLocalPosition(from - Vec3(0, 2 * t / kSinkSeconds, 0));
            co_await NextFrame();
        }
    }
    co_await Seconds(1);
    Owner().Destroy();
}

QM_COMPONENT(ZombieHealth);

}  // namespace qm
