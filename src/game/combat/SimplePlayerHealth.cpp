/*
 * Both TakeDamage() overloads end in the long one, which writes the new hit points to the shared
 * BattleDataModel and then sets off sound, alarm, marker and flash; a hit that leaves none while
 * `dead` is false goes on to Die(). `_isWuDi` and the battle's end close that path, as does a
 * missing `battleData`, which Start() fetches. Update() fades the flash and, in one mode, applies
 * the circle's damage. A skill event starts the heal, and two small components pass hits with a
 * fixed id to the HealthManager they find.
 */
#include "game/combat/SimplePlayerHealth.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/BattleHUD.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/data/StatFormulas.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(SimplePlayerHealth);
QM_COMPONENT(BDIDamage);
QM_COMPONENT(Suicide);

namespace {

constexpr float kInvincibleSeconds = 3;
constexpr float kLowHealth = 30;
// With the fade below, one hit's flash is gone after a second and a flash at the 0.8 limit after
// two.
constexpr float kFlashPerHit = 0.4f;
constexpr float kFlashFadePerSecond = 0.4f;
constexpr float kMostFlash = 0.8f;
constexpr float kCircleCheckSeconds = 0.2f;
// At one check per 0.2 s this is at most 50 a second before defence, so 100 hit points without
// defence last about two seconds outside the circle.
constexpr float kCircleDamage = 10;
constexpr int kKillVolumeUid = 1;
constexpr int kFirstBotUid = 1001;
constexpr float kEffectScale = 0.85f;
constexpr Vec3 kEffectOffset{0, -0.2f, 0};
/// Effects stand up from the player's feet.
constexpr Vec3 kEffectAngles{-90, 0, 0};
const Color kShieldColor{0.654902f, 0.972549f, 1, 1};
constexpr std::string_view kShieldEffect = "Prefabs/UI/Effect/wudi";
constexpr std::string_view kHealEffect = "Prefabs/UI/Effect/AddHealth";

// Null when there is no battle, so callers test the result before using it.
InitGameManager* Battle() { return InitGameManager::instance ? &*InitGameManager::instance : nullptr; }

bool BattleIsOver() { return Battle() && Battle()->IsGameFinished; }

int Mode() { return SaveData::Instance().GameEnum; }

// In these modes Die() counts the death and revives the player; in the others it ends the battle
// in defeat.
bool RevivesAtDeath() {
    const auto mode = static_cast<GameEnum>(Mode());
    return mode == GameEnum::MULTIPLAY_MODE || mode == GameEnum::DEATH_MODE || mode == GameEnum::MATCH_MODE;
}

}  // namespace

void SimplePlayerHealth::Describe(Fields<SimplePlayerHealth>& fields) {
    fields.Add("hurtPrefab", &SimplePlayerHealth::hurtPrefab);
    fields.Add("screenDamage", &SimplePlayerHealth::screenDamage);
    fields.Add("decayFactor", &SimplePlayerHealth::decayFactor);
}

void SimplePlayerHealth::Awake() {
    // The battle's HUD replaces a preset canvas, and must do so before Setup() below receives it.
    if (InitGameManager* battle = Battle(); battle && battle->BattleHUD) canvas = battle->BattleHUD;
    hurtUI = Owner().Add<HurtHUD>();
    hurtUI->Setup(canvas, hurtPrefab, decayFactor, Owner());
}

void SimplePlayerHealth::Start() {
    _isLowHealth = false;
    // Stays null without a battle; TakeDamage() and NeedleHeal() then return without doing
    // anything.
    battleData = Battle() ? Battle()->battleData.get() : nullptr;
    EventCenter::AddListener(EventTypeEnum::UseSkill,
                             CallBack<SkillTypeEnum>::Of<&SimplePlayerHealth::OnUseSkill>(*this));
}

void SimplePlayerHealth::OnDestroy() {
    EventCenter::RemoveListener(EventTypeEnum::UseSkill,
                                CallBack<SkillTypeEnum>::Of<&SimplePlayerHealth::OnUseSkill>(*this));
}

void SimplePlayerHealth::OnEnable() {
    // A player enabled after the end of the battle gets the result shown again, chosen by the
    // stored `IsWin`.
    if (InitGameManager* battle = Battle(); battle && battle->IsGameFinished) {
        if (GameManager::Instance().IsWin)
            battle->Victory();
        else
            battle->Defeat();
    }
    StartRoutine(Invincible());
    // The first enable is the spawn. Later ones count as revives, and only those unlock the weapon
    // debuff and play the sound.
    if (isFirst) {
        isFirst = false;
        return;
    }
    if (const Ref<WeaponController> root = Get<WeaponController>(); root && root->weaponManager)
        root->weaponManager->UnlockDebuff();
    AudioManager::Instance().PlaySound(AudioType::Revive);
}

Routine SimplePlayerHealth::Invincible() {
    _isWuDi = true;
    Log::Error("生成无敌特效");
    Object& shield = GameObjectPool::Instance().CreateObject(Resources::Require<Template>(kShieldEffect), Owner());
    shield.SetAngles(kEffectAngles);
    shield.SetLocalPosition(kEffectOffset);
    shield.SetLocalScale(kEffectScale);
    // Tints at most the first two children; the minimum keeps the index valid when the effect has
    // fewer.
    for (int i = 0; i < std::min(shield.ChildCount(), 2); ++i)
        if (const Ref<ParticleSystem> particles = shield.Child(i).Get<ParticleSystem>())
            particles->SetStartColor(kShieldColor);
    // The effect can be destroyed during the wait, so a Ref that can be tested is kept across it
    // instead of the plain reference.
    const Ref<Object> held = shield;
    co_await Seconds(kInvincibleSeconds);
    // Cleared before the test for the effect; the other way round, a lost effect would leave the
    // player invincible.
    _isWuDi = false;
    if (!held) co_return;
    // Taken off the player first, so that the pooled effect no longer hangs on the player's
    // object.
    held->SetParent(nullptr);
    GameObjectPool::Instance().CloseGameObjectImmediately(held);
}

void SimplePlayerHealth::Update() {
    if (BattleIsOver()) return;
    FadeFlash(Time::Delta());
    if (static_cast<GameEnum>(Mode()) == GameEnum::CHICKEN_MODE) CheckCircle(Time::Delta());
}

void SimplePlayerHealth::FadeFlash(float delta) {
    // TakeDamage() adds to `alpha` without a limit, and the clamp here comes before drawing: 0.6
    // plus two hits is 1.4, which is shown as 0.8.
    alpha = Clamp(alpha - delta * kFlashFadePerSecond, 0.f, kMostFlash);
    InitGameManager* battle = Battle();
    if (!battle || !battle->BattleHUD) return;
    const Ref<BattleHUD> hud = battle->BattleHUD->Get<BattleHUD>();
    if (hud && hud->image_DamageEffect) hud->image_DamageEffect->SetColor({1, 0, 0, alpha});
}

void SimplePlayerHealth::CheckCircle(float delta) {
    // Frame times add up to the interval, which makes the damage rate largely independent of the
    // frame rate.
    _chickenTimer += delta;
    if (_chickenTimer < kCircleCheckSeconds) return;
    _chickenTimer = 0;
    InitGameManager* battle = Battle();
    if (battle && battle->CheckIsOutOfCircle(Owner().Position()))
        TakeDamage(kCircleUid, kCircleDamage, battle->ChickenCircle.Get());
}

void SimplePlayerHealth::TakeDamage(int UID, float damage, Object* origin) {
    // A hit without geometry has zero vectors and no body part. The long overload below reads only
    // the id, the damage and the origin.
    TakeDamage(UID, kZero, kZero, damage, nullptr, origin, 3);
}

void SimplePlayerHealth::TakeDamage(int UID, Vec3, Vec3, float damage, Collider*, Object* origin, float) {
    // Once the battle has ended, the first end stands: nothing hurts any more.
    if (_isWuDi || !battleData || BattleIsOver()) return;
    // Defence is a percentage: at 25, a hit of 40 takes 30 hit points; at 100 it takes none.
    const float defence = battleData->PlayerPropValue.defence;
    battleData->SetPlayerHp(battleData->PlayerHp() - damage * (1 - defence * 0.01f));
    PlayHurtSound(UID);
    FollowLowHealth(battleData->PlayerHp());
    if (hurtPrefab && canvas && origin && hurtUI)
        hurtUI->DrawHurtUI(origin, static_cast<int>(std::hash<const Object*>{}(origin)));
    // Only raises the value; FadeFlash() limits and draws it on the next update.
    alpha += kFlashPerHit;
    // `dead` keeps further hits on a dead player from running Die() again and crediting a second
    // kill.
    if (battleData->PlayerHp() > 0 || dead) return;
    Die(UID);
}

void SimplePlayerHealth::PlayHurtSound(int UID) {
    if (UID == kCircleUid) return;
    AudioManager::Instance().PlaySound(AudioType::injured1);
    AudioManager::Instance().PlaySound(Random.Range(2, 4) == 2 ? AudioType::injured2 : AudioType::injured3);
}

void SimplePlayerHealth::FollowLowHealth(float hp) {
    // Acts on the crossing, not on each hit: a fall from 35 to 25 starts the alarm, and one from
    // 25 to 15 leaves it running.
    if (hp < kLowHealth && !_isLowHealth) {
        _isLowHealth = true;
        if (!_lowHealthSource)
            _lowHealthSource = AudioManager::Instance().PlayLoopSound(AudioType::lowHealth);
        else
            _lowHealthSource->Play();
    } else if (hp >= kLowHealth && _isLowHealth) {
        _isLowHealth = false;
        if (_lowHealthSource) _lowHealthSource->Stop();
    }
}

void SimplePlayerHealth::Die(int UID) {
    // Set before anything else, so that a hit arriving while the calls below run cannot enter
    // Die() a second time.
    dead = true;
    if (_lowHealthSource) _lowHealthSource->Stop();
    // Comes before Revive() and Defeat(), so that the score and `QPlayerUid` are already up to
    // date when the battle reacts. The name is kept for the settlement broadcast at the end.
    const std::string killer = CreditKill(UID);
    battleData->SetRedKillCount(battleData->RedKillCount() + 1);
    InitGameManager* battle = Battle();
    if (RevivesAtDeath()) {
        ++battleData->PlayerDeathCount;
        if (battle) {
            battle->StreakKillCount = 0;
            battle->Revive();
        }
        EventCenter::Broadcast(EventTypeEnum::FreshDeathModeMoneyShow);
    } else if (battle) {
        battle->Defeat();
    }
    const std::optional<PlayerData>& player = SaveData::Instance().PlayerData;
    EventCenter::Broadcast(EventTypeEnum::AddKillSettlement, killer, player ? player->PlayerName : std::string(), false,
                           false);
    HideHurtObjs();
}

std::string SimplePlayerHealth::CreditKill(int UID) {
    const auto mode = static_cast<GameEnum>(Mode());
    GameManager& game = GameManager::Instance();
    // A match has a single opponent, who gets the point whatever the UID, even for a death by a
    // kill volume.
    if (mode == GameEnum::MATCH_MODE) {
        if (!game.FightPlayerInfo) return {};
        ++game.FightPlayerInfo->Score;
        return game.FightPlayerInfo->Name;
    }
    if (mode != GameEnum::MULTIPLAY_MODE && mode != GameEnum::DEATH_MODE) return {};
    // Stored before the id is checked, so the battle also learns of killers that get no score,
    // such as id 1.
    if (InitGameManager* battle = Battle()) battle->QPlayerUid = UID;
    if (UID < kFirstBotUid) return {};
    // Entries can be empty and are passed over; an id that matches none gives an empty name and no
    // score.
    const auto killer =
        std::ranges::find_if(game.TwoSportPlayerList, [&](const auto& info) { return info && info->UID == UID; });
    if (killer == game.TwoSportPlayerList.end()) return {};
    ++(*killer)->Score;
    const std::optional<std::vector<std::string>>& rivals = SaveData::Instance().BadGuysList;
    // The extra broadcast goes out only when the killer's name is on the player's saved list.
    if (rivals && std::ranges::find(*rivals, (*killer)->Name) != rivals->end())
        EventCenter::Broadcast(EventTypeEnum::KillPlayerEnemyPhiz, UID);
    return (*killer)->Name;
}

void SimplePlayerHealth::HideHurtObjs() {
    if (hurtUI) hurtUI->HideAllHurtUI();
}

void SimplePlayerHealth::OnUseSkill(SkillTypeEnum skill) {
    if (skill == SkillTypeEnum::Needle) StartRoutine(NeedleHeal());
}

Routine SimplePlayerHealth::NeedleHeal() {
    co_await Seconds(0);
    if (!battleData) co_return;
    const std::vector<SkillData>& skills = MediumManager::Instance().GetSkillDatas();
    const auto needle = std::ranges::find(skills, SkillTypeEnum::Needle, &SkillData::SkillTypeEnum);
    if (needle == skills.end()) co_return;
    const auto& owned = SaveData::Instance().SaveSkillDataDic;
    // Null when nothing is saved for this skill; SkillValue() is called with that null too.
    const SaveSkillData* level = owned ? owned->Find(needle->ID) : nullptr;
    const float maximum = battleData->PlayerPropValue.health;
    // The skill's `damage` serves as a percentage of maximum health: with a maximum of 100 and a
    // value of 30, 50 becomes 80, while 90 would become 120 and is cut to 100 below.
    const float healed = battleData->PlayerHp() + maximum * SkillValue(*needle, level).damage / 100;
    battleData->SetPlayerHp(std::min(healed, maximum));
    Object& effect = GameObjectPool::Instance().CreateObject(Resources::Require<Template>(kHealEffect), Owner());
    effect.SetLocalPosition(kZero);
    effect.SetAngles(kEffectAngles);
    GameObjectPool::Instance().CloseGameObjectDelay(effect, 1);
    AudioManager::Instance().PlaySound(AudioType::Needle, Owner().Position(), 1);
}

void BDIDamage::Describe(Fields<BDIDamage>& fields) { fields.Add("startHealth", &BDIDamage::startHealth); }

void BDIDamage::Damage(float amount, Object* origin) {
    // Goes through the base class, so the override on this object decides what the hit does. Id 1
    // is below 1001 and names no killer in the multiplay and death modes.
    if (const Ref<HealthManager> health = Get<HealthManager>()) health->TakeDamage(kKillVolumeUid, amount, origin);
}

void BDIDamage::ResetHealth() {
    currentHealth = startHealth;
    Owner().SetActive(true);
}

void Suicide::OnTriggerEnter(Collider& other) {
    // The huge amount still takes the receiver's normal path: a player with defence 50 loses
    // 49999.5, and one who is invincible on entering loses nothing.
    if (const Ref<HealthManager> health = other.Owner().Get<HealthManager>())
        health->TakeDamage(kKillVolumeUid, 99999, &Owner());
}

}  // namespace qm
