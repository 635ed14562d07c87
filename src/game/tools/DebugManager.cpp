/*
 * Puts a battle together by hand for testing. DebugManager sets the zombie mode, loads the
 * atlases, then reveals its objects in timed steps, while a button turns typed text into a
 * template and then into a placed monster. testloadscene shares the atlas loading, but checks a
 * typed scene index before it changes any game state. Missing scene references are mostly
 * tolerated: the step that needs them is skipped.
 */
#include "game/tools/DebugManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/TriggerVolumes.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/enemies/MonsterAgent.h"
#include "game/framework/AssetManager.h"
#include "game/framework/UIEventListener.h"

namespace qm {

void LoadSpriteAtlases(const std::function<void()>& loaded) {
    for (const SpriteAtlasEnum atlas : EnumValues<SpriteAtlasEnum>()) {
        const std::string name = EnumName(atlas);
        MediumManager& hub = MediumManager::Instance();
        // Registered atlases are passed over before loading, so they cost no load and do not reach
        // the callback.
        if (hub.HasSpriteAtlas(name)) continue;
        hub.AddSpriteAtlas(name, AssetManager::LoadAssetsFormResource<SpriteAtlas>("Prefabs/UI/" + name));
        if (loaded) loaded();
    }
}

void DebugManager::Describe(Fields<DebugManager>& fields) {
    fields.Add("ZombieID", &DebugManager::ZombieID);
    fields.Add("btn_Init", &DebugManager::btn_Init);
    fields.Add("_initPos", &DebugManager::_initPos);
    fields.Add("InitPos", &DebugManager::InitPos);
    fields.Add("Controller", &DebugManager::Controller);
    fields.Add("BTInit", &DebugManager::BTInit);
    fields.Add("EnemyAgent", &DebugManager::EnemyAgent);
}

void DebugManager::Awake() {
    SaveData::Instance().GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
    GameManager::Instance().SelectZombieModeID = 1;
}

void DebugManager::Start() {
    if (btn_Init) UIEventListener::GET(*btn_Init).OnClick.Add(this, [this](Object&) { Spawn(); });
    // The callback runs inside this call, so the loop over the atlases is finished before the
    // routine below starts its first wait.
    LoadSpriteAtlases([this] { ++_loadedCount; });
    StartRoutine(AfterAtlases());
}

void DebugManager::Update() {
    if (Input::WasPressed(Key::M)) ToggleControls();
}

Routine DebugManager::AfterAtlases() {
    co_await Seconds(kShowDelay);
    if (_initPos) _initPos->SetActive(true);
    // The frame in between lets _initPos become active ahead of the other two.
    co_await NextFrame();
    for (const Ref<Object>& shown : {Controller, BTInit}) {
        if (shown) shown->SetActive(true);
    }
    co_await Seconds(kHealthDelay);
    // The instance is looked up only after the waits, and with no battle by then the health is
    // left alone.
    if (InitGameManager::instance) InitGameManager::instance->battleData->SetPlayerHp(kSturdyHealth);
}

Asset<Template> DebugManager::TemplateFor(std::string_view typed) const {
    typed = Trim(typed);
    const std::optional<int> id = ParseNumber<int>(typed);
    if (!id) return nullptr;
    // The limit itself still belongs to the table: 2000 is looked up among the rows, 2001 takes
    // the first of EnemyAgent.
    if (*id > kLastZombieId) return EnemyAgent.empty() ? nullptr : EnemyAgent.front();
    const auto& rows = MediumManager::Instance().ZombieDatas();
    // Text is compared and not numbers, so "007" parses as 7 but finds no row, because the id 7 is
    // written "7".
    const auto row =
        std::ranges::find_if(rows, [&](const ZombieData& zombie) { return std::to_string(zombie.Id) == typed; });
    if (row == rows.end()) return nullptr;
    return AssetManager::LoadAssetsFormResource<Template>("Prefabs/Zombie/" + row->Name);
}

void DebugManager::Spawn() {
    // Without an input field the text is empty, which parses to no number and ends in the log line
    // below.
    const std::string typed = ZombieID ? ZombieID->GetText() : std::string();
    const Asset<Template> prefab = TemplateFor(typed);
    if (!prefab || !InitPos) {
        Log::Info("nothing to spawn for '{}'", typed);
        return;
    }
    Object& zombie = Instantiate(prefab, {.position = InitPos->Position(), .rotation = kNoRotation});
    // A template without a MonsterAgent is still placed, only without this setup.
    if (const Ref<MonsterAgent> agent = zombie.Get<MonsterAgent>()) agent->SetData(1.f, 1.f);
}

void DebugManager::ToggleControls() const {
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    if (battle && battle->TouchHUD) battle->TouchHUD->Owner().SetActive(!battle->TouchHUD->Owner().IsActive());
}

void testloadscene::Describe(Fields<testloadscene>& fields) {
    fields.Add("inputField", &testloadscene::inputField);
    fields.Callable("loadScene", &testloadscene::loadScene);
}

void testloadscene::Start() { LoadSpriteAtlases(nullptr); }

void testloadscene::loadScene() {
    const std::string typed = inputField ? inputField->GetText() : std::string();
    const std::optional<int> index = ParseNumber<int>(Trim(typed));
    const int scenes = static_cast<int>(Project::Current().scenes.size());
    // With five scenes, 0 to 4 pass. The check stands before every change of state, so a refused
    // text leaves the current mode as it was.
    if (!index || *index < 0 || *index >= scenes) {
        Log::Error("'{}' is no build index: the scenes are 0 to {}", typed, scenes - 1);
        return;
    }
    GameManager& state = GameManager::Instance();
    // The match and the mode are set before the load, so that the new scene finds them in place.
    state.RankMatchStart();
    state.SetRankMatchPlayersInfos();
    SaveData::Instance().GameEnum = static_cast<int>(GameEnum::MULTIPLAY_MODE);
    Scene::Load(*index);
}

QM_COMPONENT(DebugManager);
QM_COMPONENT(testloadscene);

}  // namespace qm
