#include "game/battle/InitGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleHUD.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/TriggerVolumes.h"
#include "game/battle/UIReadyPanel.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/UIManager.h"

namespace qm {

QM_COMPONENT(InitGameManager);

namespace {

GameEnum Mode() {
    const SaveData* save = GameManager::Instance().save;
    return save ? static_cast<GameEnum>(save->GameEnum) : GameEnum::SINGLE_MODE;
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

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
    fields.Add("shrinkSpeed", &InitGameManager::shrinkSpeed);
}

void InitGameManager::Awake() {
    battleData = std::make_unique<BattleDataModel>();
    instance = this;
}

void InitGameManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void InitGameManager::Start() {
    GameManager& state = GameManager::Instance();
    ++state.ThisTimePlayCount;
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
    PlacePlayer();
    MakePlayer();
    SetUpEffects();
    PlayMusic();
    MediumManager::Instance().LastEnterTime = DateTime::Now();
    PlayMainCamera = PlayerViewCamera = Scene::FindTagged("MainCamera");
    if (state.save) ++state.save->GamePlayTotal;
}

void InitGameManager::PlacePlayer() {
    playerTransform = Scene::Find("Player");
    if (!playerTransform) {
        Log::Error("场景中没有Player");
        return;
    }
    if (GameManager::Instance().IsTeachLevel || !EnemyDemo::instance) return;
    playerTransform->SetPosition(EnemyDemo::instance->GetPlayerInitPos());
    const Vec3 facing = EnemyDemo::instance->GetPlayerDirect();
    if (facing != Vec3(0)) playerTransform->SetRotation(LookRotation(facing));
}

void InitGameManager::MakePlayer() {
    if (!FPSControllerObj || !playerTransform) return;
    Object& player = Instantiate(FPSControllerObj, {.position = playerTransform->Position() + Vec3(0, 0.1f, 0),
                                                    .rotation = playerTransform->Rotation()});
    StripClone(player);
    FPSController = &player;
}

void InitGameManager::SetUpEffects() {
    _effectParent = Scene::Find("UICanvas");
    if (!_effectParent) {
        Log::Error("场景中没有UICanvas");
        return;
    }
    GameObjectPool& pool = GameObjectPool::Instance();
    if (const auto badge = Resources::Load<Template>("Prefabs/UI/Effect/HeadShot 1")) {
        _headShot1Effect = &pool.CreateObject(badge, *_effectParent);
        _headShot1Effect->SetLocalPosition(kBadgePosition);
        _headShot1Effect->SetLocalAngles({-108, 0, 0});
    }
    _zhuaEffect = Resources::Load<Template>("Prefabs/UI/Effect/Zhua");
    _nianyeEffect = Resources::Load<Template>("Prefabs/UI/Effect/NianYe");
    if (const auto warning = Resources::Load<Template>("Prefabs/UI/Effect/Warning")) {
        _warningEffect = &pool.CreateObject(warning, *_effectParent);
        _warningEffect->SetLocalPosition(kBadgePosition);
        _warningEffect->SetActive(false);
    }
}

void InitGameManager::PlayMusic() {
    switch (Mode()) {
    case GameEnum::MULTIPLAY_MODE:
        AudioManager::Instance().ChangeBgm(
            static_cast<AudioType>(static_cast<int>(AudioType::matchBGM1) + Random.Range(0, 3)));
        break;
    case GameEnum::MATCH_MODE: break;
    default: AudioManager::Instance().ChangeBgm(AudioType::zombieBGM);
    }
}

void InitGameManager::Update() {
    if (IsGameFinished) return;
    if (isShowWarning) {
        warningTimer -= Time::Delta();
        if (warningTimer <= 0) {
            Show(_warningEffect, false);
            isShowWarning = false;
        }
    }
}

void InitGameManager::DisableOperate() {
    disableControl = true;
    if (TouchHUD) TouchHUD->Owner().SetActive(false);
}

void InitGameManager::EnableOperate() {
    disableControl = false;
    if (TouchHUD) TouchHUD->Owner().SetActive(true);
    if (const Ref<qm::BattleHUD> hud = BattleHUD ? BattleHUD->Get<qm::BattleHUD>() : nullptr; hud && hud->tr_CrossHair)
        hud->tr_CrossHair->SetActive(true);
}

void InitGameManager::PlayWarningTip() {
    if (!isShowWarning) {
        Show(_warningEffect, true);
        isShowWarning = true;
    }
    warningTimer = kWarningSeconds;
}

void InitGameManager::FreezePlayer() {
    if (TouchHUD) TouchHUD->Owner().SetActive(false);
    if (BattleHUD) Show(BattleHUD->Find("BattleHUD"), false);
}

void InitGameManager::MakeDeathObject() {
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
    StopRoutines();
    Show(_headShot1Effect, false);
    GameManager& state = GameManager::Instance();
    state.IsWin = false;
    state.IsUnlessZombie = false;
    IsGameFinished = true;
    const GameEnum mode = Mode();
    if (mode != GameEnum::MULTIPLAY_MODE) MakeDeathObject();
    FreezePlayer();
    UIManager& panels = UIManager::Instance();
    if (mode == GameEnum::MULTIPLAY_MODE) {
        AudioManager::Instance().PlaySound(AudioType::matchLoose);
        const Ref<UIBase> top = panels.GetPeek();
        if (!top || top->Owner().Name() != "UIMutilInfoPanel") panels.PushPanel(UIPanelType::UIMutilInfoPanel);
        return;
    }
    panels.PushPanel(UIPanelType::UICompletePanel);
}

void InitGameManager::Victory() {
    if (IsGameFinished) return;
    UIQuitTipsPanel::CloseIfOpen();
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
        const Ref<UIBase> top = panels.GetPeek();
        if (!top || top->Owner().Name() != "UIMutilInfoPanel") panels.PushPanel(UIPanelType::UIMutilInfoPanel, kPanelDelay);
        return;
    }
    panels.PushPanel(UIPanelType::UICompletePanel, kPanelDelay);
}

void InitGameManager::Revive() {
    UIQuitTipsPanel::CloseIfOpen();
    MakeDeathObject();
}
void InitGameManager::StopPing() { FreezePlayer(); }
void InitGameManager::HeadShot(const std::string&, const std::string&) {}
void InitGameManager::NormalShot(const std::string&, const std::string&) {}
void InitGameManager::PlayZhuaEffect() {
    if (!_zhuaEffect || !_effectParent) return;
    GameObjectPool& pool = GameObjectPool::Instance();
    Object& claw = pool.CreateObject(_zhuaEffect, *_effectParent);
    claw.SetActive(true);
    claw.SetLocalAngles({static_cast<float>(Random.Range(0, 360)), 90, -90});
    // A uniform direction, as a point in the unit circle normalised gives.
    const float turn = Random.Range(0.f, 2 * glm::pi<float>());
    claw.SetLocalPosition({std::cos(turn) * kClawRadius, std::sin(turn) * kClawRadius, 0});
    pool.CloseGameObjectDelay(&claw, 1);
}

void InitGameManager::PlayNianYeEffect() {
    if (!_nianyeEffect || !_effectParent) return;
    GameObjectPool& pool = GameObjectPool::Instance();
    Object& slime = pool.CreateObject(_nianyeEffect, *_effectParent);
    slime.Move(slime.Forward() * 0.1f);
    slime.SetLocalAngles({-90, 0, 0});
    slime.SetActive(true);
    pool.CloseGameObjectDelay(&slime, 2);
}

bool InitGameManager::CheckIsOutOfCircle(Vec3 position) const {
    if (!ChickenCircle || ChickenCircle->ChildCount() == 0) return false;
    const Vec3 centre = ChickenCircle->Position();
    const Vec3 edge = ChickenCircle->Child(0).Position();
    const Vec3 offset = centre - edge;
    const Vec3 flat = centre - Vec3(position.x, centre.y, position.z);
    return glm::dot(offset, offset) < glm::dot(flat, flat);
}

void InitGameManager::FreshChickenCollectEquipProp() {}

}  // namespace qm
