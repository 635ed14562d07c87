/*
 * Runs a battle scene from set-up to its end. Start builds the HUD, the touch controls and the
 * player in an order where later steps use what earlier ones stored, and Update then drives the
 * warning overlay and the shrinking circle. Defeat, Victory and StopPing end the battle; they
 * share IsGameFinished, which lets the first result through and holds back later results, kill
 * feedback and Update. Revive is the way back from a death that does not end the battle. The
 * battle model made in Awake carries health, kill count and bag bonuses between these steps.
 */
#include "game/battle/InitGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BattleHUD.h"
#include "game/battle/ChickenRules.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/TeachLevelCtrl.h"
#include "game/battle/TriggerVolumes.h"
#include "game/battle/UIMutilInfoPanel.h"
#include "game/battle/UIReadyPanel.h"
#include "game/combat/CameraControl.h"
#include "game/combat/GunScript.h"
#include "game/combat/SimplePlayerHealth.h"
#include "game/combat/SkillBar.h"
#include "game/combat/WeaponController.h"
#include "game/combat/WeaponManager.h"
#include "game/data/ArmoryData.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/UIManager.h"

namespace qm {

QM_COMPONENT(InitGameManager);

namespace {

// The save holds the mode as a number; without a save the battle counts as SINGLE_MODE.
GameEnum Mode() {
    const SaveData* save = GameManager::Instance().save;
    return save ? static_cast<GameEnum>(save->GameEnum) : GameEnum::SINGLE_MODE;
}

// Cuts the first "(Clone)", 7 characters, out of the name; a name without it stays as it is.
void StripClone(Object& object) {
    std::string name = object.Name();
    if (const size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    object.SetName(name);
}

}  // namespace

void InitGameManager::Describe(Fields<InitGameManager>& fields) {
    fields.Add("TouchHUDObj", &InitGameManager::TouchHUDObj);
    fields.Add("FPSControllerObj", &InitGameManager::FPSControllerObj);
    fields.Add("BattleHUDObj", &InitGameManager::BattleHUDObj);
    fields.Add("ChickenCircle", &InitGameManager::ChickenCircle);
    fields.Add("CollectEquipPrefab", &InitGameManager::CollectEquipPrefab);
    fields.Add("freezeTexture", &InitGameManager::freezeTexture);
    fields.Add("shrinkSpeed", &InitGameManager::shrinkSpeed);
}

void InitGameManager::Awake() {
    // The model is made before the instance is published, so whoever finds the manager finds a
    // model with it.
    battleData = std::make_shared<BattleDataModel>();
    instance = this;
}

void InitGameManager::OnDestroy() {
    // Clears the slot only while it still points here, so a manager that has taken it over in the
    // meantime stays reachable.
    if (instance.Get() == this) instance = nullptr;
}

void InitGameManager::Start() {
    GameManager& state = GameManager::Instance();
    ++state.ThisTimePlayCount;
    // Whole seconds from 1 to 5, since the upper bound is left out.
    KillSomeOneTimer = static_cast<float>(Random.Range(1, 6));
    IsGameFinished = false;
    StreakKillCount = 0;
    Object::Create("ParticlePools", &Object::Create("Pools"));
    if (BattleHUDObj) {
        Object& hud = Instantiate(BattleHUDObj);
        StripClone(hud);
        BattleHUD = &hud;
    }
    if (TouchHUDObj) {
        Object& touch = Instantiate(TouchHUDObj);
        StripClone(touch);
        TouchHUD = touch.Get<TouchController>();
    }
    // The start point has to be settled before MakePlayer, which copies its position and rotation.
    // The touch controls come earlier still, because MakePlayer hands their bullet text to the
    // weapons.
    PlacePlayer();
    MakePlayer();
    if (TouchHUD && TouchHUD->skillContent) skillManager = TouchHUD->skillContent->Get<SkillManager>();
    skillDatas = MediumManager::Instance().GetSkillDatas();
    SetUpEffects();
    // Needs the skillManager and skillDatas set above; without touch controls there is no
    // skillManager and no button is filled.
    SetUpSkills();
    PlayMusic();
    MediumManager::Instance().LastEnterTime = DateTime::Now();
    PlayMainCamera = PlayerViewCamera = Scene::FindTagged("MainCamera");
    if (state.save) ++state.save->GamePlayTotal;
    if (Mode() == GameEnum::CHICKEN_MODE)
        PlacePickups();
    else
        PlaceCatchFloor();
}

// Reads the start point after PlacePlayer has moved it, so the floor's height follows the spawn
// that was chosen for this battle.
void InitGameManager::PlaceCatchFloor() {
    const auto plane = Resources::Load<Template>("Prefabs/Plane");
    if (!plane || !playerTransform) return;
    const Vec3 player = playerTransform->Position();
    Instantiate(plane, {.position = Vec3(player.x, player.y - kCatchFloorDepth, 0)});
}

// Twenty points drawn without repeats, or every point of a scene that has fewer.
void InitGameManager::PlacePickups() {
    const std::vector<Ref<Object>> points = Scene::FindAllTagged("EquipPos");
    Log::Info("装备生成点个数：{}", points.size());
    if (!CollectEquipPrefab || points.empty()) return;
    const int count = static_cast<int>(points.size());
    std::vector<bool> used(points.size(), false);
    for (int placed = 0; placed < std::min(count, kPickups); ++placed) {
        // Draws again while the point is taken. This ends because the loop places no more pickups
        // than there are points, so a free one is left at each draw, even when all of them get
        // used.
        int index = Random.Range(0, count);
        while (used[index]) index = Random.Range(0, count);
        used[index] = true;
        Object& pickup = GameObjectPool::Instance().CreateObject(CollectEquipPrefab, Owner());
        pickup.SetPosition(points[index]->Position());
        pickup.SetRotation(points[index]->Rotation());
    }
}

void InitGameManager::PlacePlayer() {
    playerTransform = Scene::Find("Player");
    if (!playerTransform) {
        Log::Error("场景中没有Player");
        return;
    }
    // A teach level, or a scene without a spawner, keeps the position the scene gives the "Player"
    // object.
    if (GameManager::Instance().IsTeachLevel || !EnemyDemo::instance) return;
    playerTransform->SetPosition(EnemyDemo::instance->GetPlayerInitPos());
    const Vec3 facing = EnemyDemo::instance->GetPlayerDirect();
    // A zero vector has no direction to look along, so the scene's own rotation then stands.
    if (facing != Vec3(0)) playerTransform->SetRotation(LookRotation(facing));
}

void InitGameManager::MakePlayer() {
    if (!FPSControllerObj || !playerTransform) return;
    // The object in the scene is only a marker; the real player is made from the template, 0.1
    // above it, clear of a floor at the marker's height. The marker stays behind and serves
    // ReviveRoutine as the place to return to.
    Object& player = Instantiate(FPSControllerObj, {.position = playerTransform->Position() + Vec3(0, 0.1f, 0),
                                                    .rotation = playerTransform->Rotation()});
    StripClone(player);
    FPSController = &player;
    if (GameManager::Instance().IsTeachLevel && TeachLevelCtrl::Instance) TeachLevelCtrl::Instance->_player = &player;
    const Ref<WeaponManager> weapons = WeaponsOf(player);
    if (weapons && TouchHUD && TouchHUD->bulletText) weapons->bulletNumber = TouchHUD->bulletText->Get<Text>();
}

void InitGameManager::SetUpEffects() {
    // Badge, warning and overlays all hang on this canvas. Without it _effectParent stays empty,
    // PlayOverlay returns at once, and the badge and warning are not made.
    _effectParent = Scene::Find("UICanvas");
    if (!_effectParent) {
        Log::Error("场景中没有UICanvas");
        return;
    }
    GameObjectPool& pool = GameObjectPool::Instance();
    if (const auto badge = Resources::Load<Template>("Prefabs/UI/Effect/HeadShot 1")) {
        // Flat on the canvas, since a turn about its x axis would fold the plate; and hidden, or its sparks would
        // fly as the battle opens. Each kill shows it again.
        _headShot1Effect = &pool.CreateObject(badge, *_effectParent);
        _headShot1Effect->SetLocalPosition(kBadgePosition);
        _headShot1Effect->SetActive(false);
    }
    // Only the templates of these two are kept, because several can be on screen at once and
    // PlayOverlay takes a new object for each hit. Badge and warning exist once and are switched
    // on and off.
    _zhuaEffect = Resources::Load<Template>("Prefabs/UI/Effect/Zhua");
    _nianyeEffect = Resources::Load<Template>("Prefabs/UI/Effect/NianYe");
    if (const auto warning = Resources::Load<Template>("Prefabs/UI/Effect/Warning")) {
        _warningEffect = &pool.CreateObject(warning, *_effectParent);
        _warningEffect->SetLocalPosition(kBadgePosition);
        _warningEffect->SetActive(false);
    }
}

void InitGameManager::SetUpSkills() {
    const SaveData* save = GameManager::Instance().save;
    if (!skillManager || !save || !save->PlayerData) return;
    const std::vector<int>& chosen = save->PlayerData->PlayerSelectSkill;
    for (size_t i = 0; i < chosen.size(); ++i) {
        const auto row = std::ranges::find(skillDatas, chosen[i], &SkillData::ID);
        // A chosen id that the table no longer has gets no button.
        if (row == skillDatas.end()) continue;
        // The slot is the position in the chosen list, so an id that was skipped leaves a gap:
        // with the second of three missing, slots 0 and 2 are filled.
        skillManager->SetUpSkill(static_cast<int>(i), *row);
    }
}

void InitGameManager::PlayMusic() {
    switch (Mode()) {
        case GameEnum::MULTIPLAY_MODE:
            // Picks matchBGM1 or one of the two entries after it, so these three must stay next to
            // each other in AudioType.
            AudioManager::Instance().ChangeBgm(
                static_cast<AudioType>(static_cast<int>(AudioType::matchBGM1) + Random.Range(0, 3)));
            break;
        // Leaves whatever music is playing.
        case GameEnum::MATCH_MODE:
            break;
        default:
            AudioManager::Instance().ChangeBgm(AudioType::zombieBGM);
    }
}

void InitGameManager::Update() {
    // Stops the circle and the timed kills as well, so that they no longer move the count behind a
    // result.
    if (IsGameFinished) return;
    if (isShowWarning) {
        warningTimer -= Time::Delta();
        if (warningTimer <= 0) {
            Show(_warningEffect, false);
            isShowWarning = false;
        }
    }
    if (Mode() == GameEnum::CHICKEN_MODE) UpdateChicken();
}

void InitGameManager::DisableOperate() {
    disableControl = true;
    if (TouchHUD) TouchHUD->Owner().SetActive(false);
}

void InitGameManager::EnableOperate() {
    disableControl = false;
    if (TouchHUD) TouchHUD->Owner().SetActive(true);
    // The member BattleHUD hides the class of the same name, hence the qm:: in front of the type.
    if (const Ref<qm::BattleHUD> hud = BattleHUD ? BattleHUD->Get<qm::BattleHUD>() : nullptr; hud && hud->tr_CrossHair)
        hud->tr_CrossHair->SetActive(true);
}

void InitGameManager::PlayWarningTip() {
    if (!isShowWarning) {
        Show(_warningEffect, true);
        isShowWarning = true;
    }
    // Each call starts the full time again without showing the effect anew, so calls that come
    // closer together than kWarningSeconds keep it up without a break.
    warningTimer = kWarningSeconds;
}

void InitGameManager::PlayZhuaEffect() { PlayOverlay(_zhuaEffect, kClawSeconds, true); }

void InitGameManager::PlayNianYeEffect() { PlayOverlay(_nianyeEffect, kSlimeSeconds, false); }

// A claw lands somewhere on a ring round the crosshair at any angle; the slime covers the middle. Both fade as they go.
void InitGameManager::PlayOverlay(const Asset<Template>& overlay, float seconds, bool scattered) {
    if (!overlay || !_effectParent) return;
    GameObjectPool& pool = GameObjectPool::Instance();
    Object& effect = pool.CreateObject(overlay, *_effectParent);
    if (scattered) {
        effect.SetLocalAngles({0, 0, static_cast<float>(Random.Range(0, 360))});
        // Normalising the drawn point moves it from inside the unit circle onto its rim, so the
        // claw lands exactly kClawRadius from the middle.
        effect.SetLocalPosition(Vec3(Normalized(Random.InsideUnitCircle()) * kClawRadius, 0));
    } else {
        effect.SetLocalPosition(kZero);
    }
    effect.SetActive(true);
    CanvasGroup& group = effect.GetOrAdd<CanvasGroup>();
    // An object that comes back from the pool was faded to 0 by its last use and would stay
    // invisible.
    group.SetAlpha(1);
    TweenAlpha(&group, 0, seconds).SetEase(Ease::InQuad);
    // The same time as the fade, so the object goes back to the pool just as it has become
    // invisible.
    pool.CloseGameObjectDelay(&effect, seconds);
}

// Takes control away but leaves the player object in place. Each part is looked up and checked by
// itself, so a player that lacks one still has the others switched off.
void InitGameManager::FreezePlayer() {
    if (TouchHUD) TouchHUD->Owner().SetActive(false);
    if (FPSController) {
        if (const Ref<CameraControl> look = FPSController->Get<CameraControl>()) look->SetEnabled(false);
        if (const Ref<SimplePlayerHealth> health = FPSController->Get<SimplePlayerHealth>()) health->HideHurtObjs();
        if (const Ref<WeaponManager> weapons = WeaponsOf(*FPSController)) {
            if (const Ref<GunScript> gun = weapons->NowGun()) gun->SetEnabled(false);
            if (weapons->CrossHair) weapons->CrossHair->Owner().SetActive(false);
        }
    }
    if (BattleHUD) Show(BattleHUD->Find("BattleHUD"), false);
}

Ref<WeaponManager> InitGameManager::WeaponsOf(const Object& player) {
    const Ref<WeaponController> controller = player.Get<WeaponController>();
    return controller ? controller->weaponManager : nullptr;
}

void InitGameManager::MakeDeathObject() {
    const Ref<WeaponController> controller = FPSController ? FPSController->Get<WeaponController>() : nullptr;
    if (controller && controller->deathObj) {
        Object& death = Instantiate(controller->deathObj,
                                    {.position = FPSController->Position(), .rotation = FPSController->Rotation()});
        // Cut loose from any parent, so that hiding the player below cannot hide the body too.
        death.SetParent(nullptr);
        death.SetActive(true);
        // Kept so that ReviveRoutine can remove the body when the player is back.
        cloneDeathObj = &death;
    }
    AudioManager::Instance().PlaySound(AudioType::playerDead);
    ShowPlayer(false);
}

void InitGameManager::ShowPlayer(bool shown) {
    Show(FPSController, shown);
    if (TouchHUD) TouchHUD->Owner().SetActive(shown);
}

void InitGameManager::Defeat() {
    if (IsGameFinished) return;
    UIQuitTipsPanel::CloseIfOpen();
    // Ends a revive or a badge that is still waiting. The badge is then hidden by hand, since its
    // routine can no longer do it.
    StopRoutines();
    Show(_headShot1Effect, false);
    GameManager& state = GameManager::Instance();
    state.IsWin = false;
    state.IsUnlessZombie = false;
    // Set before the broadcast and the panels, so that a listener which calls Defeat or Victory in
    // turn gets nowhere.
    IsGameFinished = true;
    const GameEnum mode = Mode();
    // In HudRules a rank match is lost on score or on the clock, not by a death of the player, so
    // no body is left for it.
    if (mode != GameEnum::MULTIPLAY_MODE) MakeDeathObject();
    FreezePlayer();
    if (mode == GameEnum::MULTIPLAY_MODE) {
        AudioManager::Instance().PlaySound(AudioType::matchLoose);
        EventCenter::Broadcast(EventTypeEnum::StopAllFighting);
        UIMutilInfoPanel::Open();
        return;
    }
    // A defeat shows its panel at once; Victory waits kPanelDelay first.
    ShowResult(0);
}

void InitGameManager::Victory() {
    if (IsGameFinished) return;
    UIQuitTipsPanel::CloseIfOpen();
    // Comes before the board or result is put on its way, and ends a revive that would otherwise
    // still be waiting.
    StopRoutines();
    Show(_warningEffect, false);
    Show(_headShot1Effect, false);
    GameManager& state = GameManager::Instance();
    state.IsWin = true;
    state.IsUnlessZombie = false;
    IsGameFinished = true;
    disableControl = true;
    FreezePlayer();
    const GameEnum mode = Mode();
    UIManager& panels = UIManager::Instance();
    if (mode == GameEnum::MULTIPLAY_MODE || mode == GameEnum::DEATH_MODE) {
        AudioManager::Instance().PlaySound(AudioType::matchWin);
        EventCenter::Broadcast(EventTypeEnum::StopAllFighting);
        // The board may be up already, as during a revive; it is then opened again at once with no
        // wait for kPanelDelay.
        if (panels.GetTopPanel() == "UIMutilInfoPanel") {
            UIMutilInfoPanel::Open();
        } else {
            After(kPanelDelay, [] { UIMutilInfoPanel::Open(); });
        }
        return;
    }
    ShowResult(kPanelDelay);
}

// With a delay above 0 the panel is only queued, and StopPing can still cancel it; with 0 it is
// pushed straight away.
void InitGameManager::ShowResult(float delay) {
    UIManager& panels = UIManager::Instance();
    if (delay > 0) {
        panels.PushPanel(UIPanelType::UICompletePanel, delay);
    } else {
        panels.PushPanel(UIPanelType::UICompletePanel);
    }
}

void InitGameManager::Revive() {
    UIQuitTipsPanel::CloseIfOpen();
    MakeDeathObject();
    // The routine runs on the manager and not on the player, who has just been hidden by
    // MakeDeathObject.
    StartRoutine(ReviveRoutine());
}

Routine InitGameManager::ReviveRoutine() {
    co_await Seconds(kReviveStep);
    // The battle may end during either wait, so the flag is read again after each. The board is up
    // for the second wait only.
    if (!IsGameFinished) UIMutilInfoPanel::Open();
    co_await Seconds(kReviveStep);
    // An ended battle keeps its board and its hidden player; going on would close the board and
    // bring the player back behind it.
    if (IsGameFinished) co_return;
    Log::Info("面板名称：UIMutilInfoPanel");
    UIManager::Instance().PopPanel("UIMutilInfoPanel");
    if (FPSController && playerTransform) {
        FPSController->SetPosition(playerTransform->Position());
        FPSController->SetRotation(playerTransform->Rotation());
        if (const Ref<CameraControl> look = FPSController->Get<CameraControl>()) look->InitRotate();
    }
    // Full health under the stats in force. It is refilled before dead is cleared, so the player
    // does not count as alive with the health of the death.
    battleData->SetPlayerHp(battleData->PlayerPropValue.health);
    if (FPSController) {
        if (const Ref<SimplePlayerHealth> health = FPSController->Get<SimplePlayerHealth>()) health->dead = false;
    }
    ShowPlayer(true);
    if (cloneDeathObj) cloneDeathObj->Destroy();
}

// The battle ends here without a result: neither end may come after it.
void InitGameManager::StopPing() {
    IsGameFinished = true;
    StopRoutines();
    UIManager::Instance().CancelDelayedPushes();  // a result on its way would settle the battle
    FreezePlayer();
    EventCenter::Broadcast(EventTypeEnum::StopAllFighting);
}

void InitGameManager::HeadShot(const std::string&, const std::string&) { KillFeedback(true); }
void InitGameManager::NormalShot(const std::string&, const std::string&) { KillFeedback(false); }

// The kill that ends a match is counted before it is celebrated, so by then the board may already be up.
void InitGameManager::KillFeedback(bool headShot) {
    if (IsGameFinished) return;
    const GameEnum mode = Mode();
    if (mode != GameEnum::MULTIPLAY_MODE && mode != GameEnum::DEATH_MODE && mode != GameEnum::MATCH_MODE) return;
    AudioManager::Instance().PlaySound(StreakSound(StreakKillCount, headShot));
    // The sound plays even where the badge could not be made.
    if (!_headShot1Effect) return;
    StartRoutine(ShowBadge());
    _headShot1Effect->SetLocalPosition(kBadgeShowPosition);
    // Off and on again makes a badge that is still up from the last kill start over.
    _headShot1Effect->SetActive(false);
    _headShot1Effect->SetActive(true);
}

AudioType InitGameManager::StreakSound(int streak, bool headShot) {
    static constexpr AudioType kStreaks[] = {AudioType::killingSpree, AudioType::multiKill, AudioType::megaKill,
                                             AudioType::dominating,   AudioType::godLike,   AudioType::massacre,
                                             AudioType::unstoppable};
    // Below three in a row the sound tells a head shot from a normal one; from the third on the
    // streak alone decides.
    if (streak <= 2) return headShot ? AudioType::headShot : AudioType::normalShot;
    if (streak >= 10) return AudioType::rampage;
    // Streaks 3 to 9 use entries 0 to 6; the two returns above keep the index inside the table.
    return kStreaks[streak - 3];
}

// Six kills fill a tier and the next one starts a new group: 6 gives "ui (4)" with 6 pips, 7 gives
// "ui (5)" with 1, 13 gives "ui (6)" with 1. Past 18 the last tier's number goes on growing, and
// the loop in ShowBadge stops at kPips.
InitGameManager::BadgeTier InitGameManager::TierOf(int streak) {
    if (streak <= 6) return {"ui (4)", streak};
    if (streak <= 12) return {"ui (5)", streak - 6};
    return {"ui (6)", streak - 12};
}

Routine InitGameManager::ShowBadge() {
    Log::Info("击杀{}", StreakKillCount);
    if (StreakKillCount == 0 || !_headShot1Effect) co_return;
    const BadgeTier tier = TierOf(StreakKillCount);
    const Ref<Object> group = _headShot1Effect->Find(tier.group);
    if (!group) co_return;
    // Child 0 of a group is its plate and child i + 1 is pip i, so a group needs kPips + 1
    // children. A streak of 8 takes "ui (5)" with 2 pips: children 0, 1 and 2 go on, those after
    // them off.
    for (int i = 0; i < kPips; ++i) {
        if (i < tier.pips) {
            // The fade at the end of the last badge left these at alpha 0.
            for (const Ref<Object>& child : group->Children()) SetAlpha(*child, 1);
            group->SetLocalScale(0.f);
            TweenScale(*group, kBadgeScale, 0.4f);
            group->SetActive(true);
            group->Child(0).SetActive(true);
            group->Child(i + 1).SetActive(true);
        } else {
            // After a step up a tier the old group may still be on, as "ui (4)" at the seventh
            // kill, and would show through the new one.
            for (const Ref<Object>& other : _headShot1Effect->Children()) {
                if (other != group) other->SetActive(false);
            }
            group->Child(i + 1).SetActive(false);
        }
    }
    co_await Seconds(0.8f);
    for (const Ref<Object>& child : group->Children()) {
        const Ref<Graphic> graphic = child->GetBelow<Graphic>(Search::IncludeInactive);
        if (!graphic) continue;
        const Tween fade = TweenAlpha(graphic, 0, 0.8f);
        // All fades take the same 0.8 s, so one of them is enough to switch the group off. It
        // hangs on child 0, which therefore has to have a Graphic. The group is checked again
        // because it may be gone by then.
        if (child == &group->Child(0))
            fade.OnComplete(this, [group] {
                if (group) group->SetActive(false);
            });
    }
}

// Reaches hidden graphics too, so that a pip is already opaque when it is switched on.
void InitGameManager::SetAlpha(Object& object, float alpha) {
    for (const Ref<Graphic>& graphic : object.GetAllBelow<Graphic>(Search::IncludeInactive)) graphic->SetAlpha(alpha);
}

void InitGameManager::UpdateChicken() {
    // The x scale is tested for both axes, which shrink by the same amount while z keeps its size.
    // The last step may end slightly below kSmallestCircle; after that the circle stands still.
    if (ChickenCircle && ChickenCircle->LocalScale().x >= kSmallestCircle) {
        const Vec3 scale = ChickenCircle->LocalScale();
        const float shrink = shrinkSpeed * Time::Delta();
        ChickenCircle->SetLocalScale({scale.x - shrink, scale.y - shrink, scale.z});
    }
    // Timed kills stand for opponents who are not in the scene, so they stop once the bots in play
    // account for all that is left. With a total of 30 and 4 bots alive, the last timed kill is
    // number 26, and the other 4 have to fall in play.
    const int live = EnemyDemo::instance ? static_cast<int>(EnemyDemo::instance->listEnemy.size()) : 0;
    // Bots brought in while a timed kill was counted may take the sum past the total.
    if (live + battleData->KillCount() >= battleData->TotalCount()) return;
    KillSomeOneTimer -= Time::Delta();
    if (KillSomeOneTimer > 0) return;
    KillSomeOneTimer = static_cast<float>(Random.Range(1, 6));
    battleData->SetKillCount(battleData->KillCount() + 1);
    MediumManager& hub = MediumManager::Instance();
    // Both names are drawn at random, since no bot in the scene took part in this kill.
    EventCenter::Broadcast(EventTypeEnum::AddKillSettlement, hub.GetARandomName(), hub.GetARandomName(), false, false);
}

bool InitGameManager::CheckIsOutOfCircle(Vec3 position) const {
    // Without a circle, or without the child that marks its edge, nobody counts as outside.
    if (!ChickenCircle || ChickenCircle->ChildCount() == 0) return false;
    const Vec3 centre = ChickenCircle->Position();
    const Vec3 edge = ChickenCircle->Child(0).Position();
    const Vec3 offset = centre - edge;
    const Vec3 flat = centre - Vec3(position.x, centre.y, position.z);
    // Squared distances compare the same way and spare the roots. Taking the centre's height for
    // the position leaves height out: with the edge 50 m away, a point 30 m and 40 m off gives
    // 2500 and is still inside, while 30 m and 41 m gives 2581 and is out. The edge child moves in
    // as its parent shrinks.
    return glm::dot(offset, offset) < glm::dot(flat, flat);
}

void InitGameManager::FreshChickenCollectEquipProp() {
    // The bag counts in collect-and-survive alone; elsewhere a weapon switch would carry it into every battle.
    if (Mode() != GameEnum::CHICKEN_MODE) return;
    const SaveData* save = GameManager::Instance().save;
    const MediumManager& hub = MediumManager::Instance();
    const Ref<WeaponManager> weapons = FPSController ? WeaponsOf(*FPSController) : nullptr;
    const int mainGun = save && save->PlayerData ? save->PlayerData->MainWeapon : 0;
    // An id of 0 means no gun has been noted yet, and the main gun is taken to be in hand.
    if (weapons && weapons->nowEquipWeaponID == 0) weapons->nowEquipWeaponID = mainGun;
    const int gun = weapons ? weapons->nowEquipWeaponID : mainGun;
    // The bonus is worked out from the whole bag and the values of the gun in hand, so it has to
    // be worked out again when either changes.
    const chicken::BagBonus bonus =
        chicken::BonusOf(save && save->CollectEquipList ? *save->CollectEquipList : std::vector<RewardCardItem>{},
                         [&] { return hub.GetGunPropValueByID(gun); });
    BattleDataModel& model = *battleData;
    model.ChickenAddPlayerPropValue = bonus.player;
    model.ChickenAddGunPropValue = bonus.gun;
    // Starts from the player's stats outside the battle and not from the model's boosted ones;
    // otherwise each call would add the bag once more.
    const PlayerPropValue stats =
        chicken::Boosted(hub.GetPlayerFinalPropValue(), bonus.player, hub.PlayerPropRange.MaxDefense);
    if (model.PlayerPropValue.health != 0) {
        // Keeps the share of health: 60 of 100 becomes 90 when the maximum rises to 150. This has
        // to come before the stats are replaced, since it divides by the old maximum, and the test
        // above keeps that from being 0.
        model.SetPlayerHp(stats.health / model.PlayerPropValue.health * model.PlayerHp());
        model.PlayerPropValue = stats;
        // A moveSpeed of 100 gives a movement speed of 6, and 200 gives 7.
        if (const Ref<CameraControl> camera = FPSController ? FPSController->Get<CameraControl>() : nullptr)
            camera->movementSpeed = (stats.moveSpeed - 100) / 100 + 6;
    }
    // Sent once the model holds the new values, so that listeners read those.
    EventCenter::Broadcast(EventTypeEnum::FreshChickenPropShow);
    if (!weapons) return;
    // Any id other than the main gun's is taken for the second weapon. The damage is refreshed
    // last because ChickenAddGunPropValue must be in the model by then, and the search includes
    // hidden objects in case the gun is not shown at the moment.
    const Ref<Object> held = gun == mainGun ? weapons->MainWeapon : weapons->SubWeapon;
    if (const Ref<GunScript> script = held ? held->GetBelow<GunScript>(Search::IncludeInactive) : nullptr)
        script->FreshGunDamage();
}

}  // namespace qm
