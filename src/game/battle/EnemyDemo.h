// The spawner: one in every battle scene. It brings the battle's opponents into play in the way of the mode, decides
// the player's start point and facing, and keeps the list of the bots in play and their health bars.
#pragma once

#include <map>

#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "game/data/BattleData.h"

namespace qm {

class HealthBillboardManager;
class SkinnedMeshRenderer;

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
    /// Stops every bot in play, the enemies first.
    void StopAllFighting();
    /// Lets every bot in play see whether it has scored enough to fight at its best.
    void CheckAIKillCount();
    /// Marks the best bot, unless the player leads.
    void FreshAIMvpShow();
    /// The bot that last killed the player, if it is still in play.
    Ref<Object> GetKillPlayerEnemy() const;
    /// Draws every enemy's body with `shader`; one whose name holds "XRay" shows them through walls, also those that
    /// come later.
    void OpenOrCloseNightVision(Asset<Shader> shader);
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
    static constexpr int kEndlessCount = 300;
    static constexpr float kEndlessPause = 5;  // seconds between two endless zombies
    static constexpr int kPlayerUid = 1000;

    Routine ZombieRoutine();
    Routine EndlessRoutine();
    void SpawnZombie(Object& zombie);
    void SpawnEndlessZombie();
    std::vector<Ref<Object>> BotsInPlay() const;
    Vec3 PlayerPosition();
    Ref<Object> Side(bool team);

    /// Takes note of a new enemy's bodies, and gives them the night-vision look while it is on.
    void AddEnemySkins(Object& enemy);
    void XRayLook(SkinnedMeshRenderer& skin) const;

    std::vector<Ref<Object>> _zombieInitPosList;
    std::vector<Ref<SkinnedMeshRenderer>> _enemysSkins;
    bool _isNightVision = false;
    Asset<Shader> _xRayShader;
};

}  // namespace qm
