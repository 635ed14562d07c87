#include "game/battle/EnemyDemo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/InGameObjLoadManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(EnemyDemo);

void EnemyDemo::Describe(Fields<EnemyDemo>& fields) { fields.Add("EnemyCount", &EnemyDemo::EnemyCount); }

void EnemyDemo::Awake() {
    instance = this;
    _playerPosIndex = Random.Range(0, 5);
    _initPosRange = Random.Value();
    const SaveData* save = GameManager::Instance().save;
    if (save && static_cast<GameEnum>(save->GameEnum) == GameEnum::SPDEFENCE_MODE) _initPosRange = 0;
}

void EnemyDemo::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    EventCenter::RemoveListener(EventTypeEnum::StopAllFighting, CallBack<>::Of<&EnemyDemo::StopAllFighting>(*this));
    EventCenter::RemoveListener(EventTypeEnum::SetEnemyNightVision,
                                CallBack<Asset<Shader>>::Of<&EnemyDemo::OpenOrCloseNightVision>(*this));
}

void EnemyDemo::Start() {
    listEnemy.clear();
    GameManager& state = GameManager::Instance();
    if (state.IsTeachLevel) return;
    _zombieInitPosList = Scene::FindAllTagged("WayPoint");
    const GameEnum mode = state.save ? static_cast<GameEnum>(state.save->GameEnum) : GameEnum::SINGLE_MODE;
    if (mode == GameEnum::ZOMBIE_MODE) {
        zombieModeData = MediumManager::Instance().GetZombieModeDataByID(state.SelectZombieModeID);
        if (Scene::Name() != "ZombieDebug") {
            EnemyCount = static_cast<int>(std::floor(zombieModeData.Number));
            StartRoutine(ZombieRoutine());
        }
    } else if (mode == GameEnum::SURVIVAL_MODE || mode == GameEnum::SPDEFENCE_MODE) {
        EnemyCount = kEndlessCount;
        StartRoutine(EndlessRoutine());
    }
    EventCenter::AddListener(EventTypeEnum::StopAllFighting, CallBack<>::Of<&EnemyDemo::StopAllFighting>(*this));
    EventCenter::AddListener(EventTypeEnum::SetEnemyNightVision,
                             CallBack<Asset<Shader>>::Of<&EnemyDemo::OpenOrCloseNightVision>(*this));
}

Ref<Object> EnemyDemo::Side(bool team) {
    return Owner().Find(team ? "Spawns/MultiMode/Team" : "Spawns/MultiMode/Enemy")
               ? Owner().Find(team ? "Spawns/MultiMode/Team" : "Spawns/MultiMode/Enemy")
               : Owner().FindBelow(team ? "MultiMode/Team" : "MultiMode/Enemy");
}

Vec3 EnemyDemo::GetPlayerInitPos() {
    const Ref<Object> side = Side(_initPosRange < 0.5f);
    if (!side || side->ChildCount() <= _playerPosIndex) return Owner().Position();
    return side->Child(_playerPosIndex).Position();
}

Vec3 EnemyDemo::GetPlayerDirect() {
    const Ref<Object> other = Side(_initPosRange >= 0.5f);
    if (!other || other->ChildCount() <= _playerPosIndex) return Vec3(0, 0, 1);
    Vec3 facing = other->Child(_playerPosIndex).Position() - GetPlayerInitPos();
    facing.y = 0;
    return facing;
}

Ref<Object> EnemyDemo::ZombieSpawnPoint(Vec3 player) {
    DropEmpty(_zombieInitPosList);
    if (_zombieInitPosList.empty()) return nullptr;
    const Ref<Object> drawn = _zombieInitPosList[Random.Range(0, static_cast<int>(_zombieInitPosList.size()))];
    const auto far = [&](const Ref<Object>& point) {
        const Vec3 offset = point->Position() - player;
        return glm::dot(offset, offset) > kFarFromPlayer * kFarFromPlayer;
    };
    if (far(drawn)) return drawn;
    for (const Ref<Object>& point : _zombieInitPosList) {
        if (far(point)) return point;
    }
    return drawn;
}

Routine EnemyDemo::ZombieRoutine() {
    co_await NextFrame();
    while (!GameManager::Instance().IsStart) co_await NextFrame();
    std::deque<Ref<Object>>& queue = InGameObjLoadManager::Instance().enemyObjQueue;
    for (int i = 0; i < EnemyCount; ++i) {
        while (!queue.empty() && !queue.front()) queue.pop_front();
        if (queue.empty()) {
            Log::Error("僵尸队列为空，还差{}个僵尸", EnemyCount - i);
            co_return;
        }
        const Ref<Object> zombie = queue.front();
        queue.pop_front();
        SpawnZombie(*zombie);
        co_await Seconds(zombieModeData.InitSpan);
    }
}

// One zombie every five seconds, each of the next level, for as long as the endless battle lasts.
Routine EnemyDemo::EndlessRoutine() {
    while (!GameManager::Instance().IsStart) co_await NextFrame();
    MediumManager& hub = MediumManager::Instance();
    zombieUnlessLevel = 1;
    zombieModeData = hub.GetZombieModeDataByID(zombieUnlessLevel);
    SpawnEndlessZombie();
    while (true) {
        ++zombieUnlessLevel;
        if (!GameManager::Instance().IsUnlessZombie) co_return;
        co_await Seconds(kEndlessPause);
        zombieModeData = hub.GetZombieModeDataByID(zombieUnlessLevel);
        SpawnEndlessZombie();
        EventCenter::Broadcast(EventTypeEnum::ReflashZombieUnlessLevelInfo, zombieUnlessLevel);
    }
}

void EnemyDemo::SpawnEndlessZombie() {
    std::vector<int> levels;
    std::string line = "生成的僵尸类型";
    for (const std::string_view part : Split(zombieModeData.Type, '&')) {
        line += " " + std::string(part);
        levels.push_back(std::atoi(std::string(part).c_str()));
    }
    Log::Info("{}", line);
    const auto& names = MediumManager::Instance().zombieTypeList;
    if (levels.empty()) return;
    const int level = levels[Random.Range(0, static_cast<int>(levels.size()))];
    if (level < 1 || level > std::ssize(names) || names[level - 1].empty()) {
        Log::Error("没有等级 {} 的僵尸", level);
        return;
    }
    const auto& ofLevel = names[level - 1];
    const std::string& name = ofLevel[Random.Range(0, static_cast<int>(ofLevel.size()))];
    const Asset<Template>* prefab =
        InGameObjLoadManager::FindPrefab(InGameObjLoadManager::Instance()._zombiePrefabs, name);
    if (!prefab) {
        Log::Error("没有敌人模板 {}", name);
        return;
    }
    const Ref<Object> point = ZombieSpawnPoint(PlayerPosition());
    Object& zombie = Instantiate(
        *prefab, {.position = point ? point->Position() : Owner().Position(), .rotation = Quat(1, 0, 0, 0)});
    if (const Ref<MonsterAgent> agent = zombie.Get<MonsterAgent>())
        agent->SetData(zombieModeData.HpRadio, zombieModeData.DmgRadio);
    if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(zombie, false);
    AddEnemySkins(zombie);
}

void EnemyDemo::SpawnZombie(Object& zombie) {
    zombie.SetParent(Owner());
    const Ref<Object> point = ZombieSpawnPoint(PlayerPosition());
    zombie.SetPosition(point ? point->Position() : Owner().Position());
    zombie.SetRotation(Quat(1, 0, 0, 0));
    if (const Ref<MonsterAgent> agent = zombie.Get<MonsterAgent>())
        agent->SetData(zombieModeData.HpRadio, zombieModeData.DmgRadio);
    zombie.SetActive(true);
    zombie.SetParent(nullptr);
    if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(zombie, false);
    AddEnemySkins(zombie);
}

void EnemyDemo::AddEnemySkins(Object& enemy) {
    enemy.ForEach(Search::IncludeInactive, [this](Object& part) {
        if (const Ref<SkinnedMeshRenderer> skin = part.Get<SkinnedMeshRenderer>()) {
            _enemysSkins.push_back(skin);
            if (_isNightVision) XRayLook(*skin);
        }
    });
}

void EnemyDemo::XRayLook(SkinnedMeshRenderer& skin) const {
    for (const Asset<Material>& material : skin.OwnMaterials()) {
        const Asset<Texture> texture = material->GetTexture();
        material->SetShader(_xRayShader);
        material->SetTexture("_TextureSample0", texture);
        material->SetColor("_XRayColor", Color{0.48235294f, 1, 0, 0});
        material->SetFloat("_XRayBias", 2.96f);
        material->SetFloat("_ASOutlineWidth", 0.03f);
    }
}

void EnemyDemo::OpenOrCloseNightVision(Asset<Shader> shader) {
    if (!shader) return;
    _isNightVision = shader->name.find("XRay") != std::string::npos;
    if (_isNightVision) _xRayShader = shader;
    std::erase_if(_enemysSkins, [](const Ref<SkinnedMeshRenderer>& skin) { return !skin; });
    for (const Ref<SkinnedMeshRenderer>& skin : _enemysSkins) {
        if (_isNightVision) {
            XRayLook(*skin);
        } else {
            for (const Asset<Material>& material : skin->OwnMaterials()) material->SetShader(shader);
        }
    }
}

Vec3 EnemyDemo::PlayerPosition() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return battle && battle->FPSController ? battle->FPSController->Position() : GetPlayerInitPos();
}

void EnemyDemo::SetAIHealthMng(int uid, Ref<HealthBillboardManager> bar) { AIHealthMngDic[uid] = bar; }

void EnemyDemo::ShowAIEmociton(int uid, int emoID) {
    const auto found = AIHealthMngDic.find(uid);
    if (found == AIHealthMngDic.end() || !found->second) return;
    found->second->ShowEmoticon(emoID);
}

std::vector<Ref<Object>> EnemyDemo::BotsInPlay() const {
    std::vector<Ref<Object>> bots = listEnemy;
    bots.insert(bots.end(), listTeam.begin(), listTeam.end());
    return bots;
}

void EnemyDemo::StopAllFighting() {
    for (const Ref<Object>& bot : BotsInPlay()) {
        if (const Ref<MonsterAgent> agent = bot ? bot->Get<MonsterAgent>() : nullptr) agent->StopAIBehavior();
    }
}

void EnemyDemo::CheckAIKillCount() {
    for (const Ref<Object>& bot : BotsInPlay()) {
        if (const Ref<MonsterAgent> agent = bot ? bot->Get<MonsterAgent>() : nullptr) agent->CheckMasterMode();
    }
}

void EnemyDemo::FreshAIMvpShow() {
    const GameManager& state = GameManager::Instance();
    int best = 0;
    int bestId = 0;
    const auto consider = [&](const std::shared_ptr<SportPlayerInfo>& info) {
        if (info && info->Score >= best) {
            best = info->Score;
            bestId = info->UID;
        }
    };
    for (const auto& info : state.TwoSportPlayerList) consider(info);
    for (size_t i = 1; i < state.OneSportPlayerList.size(); ++i) consider(state.OneSportPlayerList[i]);
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (battle && battle->battleData && battle->battleData->PlayerKIllCount >= best) return;
    for (const auto& [uid, bar] : AIHealthMngDic) {
        if (bar) bar->ShowMvp(uid == bestId);  // a bar whose bot is gone is passed over
    }
}

Ref<Object> EnemyDemo::GetKillPlayerEnemy() const {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (!battle || battle->QPlayerUid < kPlayerUid) return nullptr;
    for (const Ref<Object>& enemy : listEnemy) {
        const Ref<MonsterAgent> agent = enemy ? enemy->Get<MonsterAgent>() : nullptr;
        if (agent && agent->playerInfo && agent->playerInfo->UID == battle->QPlayerUid) return enemy;
    }
    return nullptr;
}

}  // namespace qm
