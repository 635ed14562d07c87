// The spawner: one in every battle scene. It brings the battle's opponents into play in the way of the mode, decides
// the player's start point and facing, and keeps the list of the bots in play and their health bars.
#pragma once

#include <map>

#include "engine/scene/Object.h"
#include "game/data/BattleData.h"

namespace qm {

class HealthBillboardManager;

class EnemyDemo : public Component {
public:
    static void Describe(Fields<EnemyDemo>& fields);

    /// The spawner of the current scene; empty outside a battle.
    static inline Ref<EnemyDemo> instance;

    Vec3 GetPlayerInitPos();
    /// Not normalised; level.
    Vec3 GetPlayerDirect();
    /// Registers or replaces the health bar of a participant.
    void SetAIHealthMng(int uid, Ref<HealthBillboardManager> bar);
    void ShowAIEmociton(int uid, int emoID);
    void StopAllFighting();
    /// A waypoint more than 20 m from the player where there is one.
    Ref<Object> ZombieSpawnPoint(Vec3 player);

    /// The battle's opponents; the HUD reads it as the total to defeat.
    int EnemyCount = 0;
    std::vector<Ref<Object>> listEnemy;
    std::vector<Ref<Object>> listTeam;
    std::map<int, Ref<HealthBillboardManager>> AIHealthMngDic;
    std::vector<std::string> enemyName{"Pistol", "SMG", "Rifle", "ShotGun", "SR"};
    SingleModeData singleModeData;
    ZombieModeData zombieModeData;
    int zombieUnlessLevel = 0;
    float _initPosRange = 0;  // below 0.5 the player starts on the "Team" side
    int _playerPosIndex = 0;  // 0 to 4

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kFarFromPlayer = 20;  // metres

    Routine ZombieRoutine();
    void SpawnZombie(Object& zombie);
    Vec3 PlayerPosition();
    Ref<Object> Side(bool team);

    std::vector<Ref<Object>> _zombieInitPosList;
};

}  // namespace qm
