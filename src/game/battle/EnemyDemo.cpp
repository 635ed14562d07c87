#include "game/battle/EnemyDemo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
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
}

void EnemyDemo::Start() {
    listEnemy.clear();
    GameManager& state = GameManager::Instance();
    if (state.IsTeachLevel) return;
    _zombieInitPosList = Scene::FindAllTagged("WayPoint");
    const GameEnum mode = state.save ? static_cast<GameEnum>(state.save->GameEnum) : GameEnum::SINGLE_MODE;
    if (mode == GameEnum::ZOMBIE_MODE) {
        zombieModeData = MediumManager::Instance().GetZombieModeDataByID(state.SelectZombieModeID);
        if (Scene::Name() == "ZombieDebug") return;
        EnemyCount = static_cast<int>(std::floor(zombieModeData.Number));
        StartRoutine(ZombieRoutine());
    }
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
}

Vec3 EnemyDemo::PlayerPosition() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return battle && battle->FPSController ? battle->FPSController->Position() : GetPlayerInitPos();
}

void EnemyDemo::SetAIHealthMng(int uid, Ref<HealthBillboardManager> bar) { AIHealthMngDic[uid] = bar; }

void EnemyDemo::ShowAIEmociton(int uid, int emoID) {
    const auto found = AIHealthMngDic.find(uid);
    if (found == AIHealthMngDic.end() || !found->second) return;
    Log::Info("表情 {} {}", uid, emoID);
}

void EnemyDemo::StopAllFighting() {}

}  // namespace qm
