// The spawner: one in every battle scene. It brings the battle's opponents into play in the way of the mode, decides
// the player's start point and facing, and keeps the list of the bots in play and their health bars.
#pragma once

#include <map>
#include <memory>

#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/data/BattleData.h"

namespace qm {

class HealthBillboardManager;
class SkinnedMeshRenderer;
struct SportPlayerInfo;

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

    /// Brings the bot of a participant into play at start point `i` of its side; the player's own record brings none.
    /// The bot is the next of the preloader's queue, or a new one made from the template of its gun.
    Ref<Object> CreateMultiPlayer(int i, std::shared_ptr<SportPlayerInfo> info, bool teamMate);
    /// The tournament opponent, one frame later: the preloader's, or one made from its template.
    Routine CreateMatchEnemy();
    /// One collect-and-survive bot after `delay` seconds, unless the battle's total is reached by then.
    Routine ChickenEnemyCreateControl(float delay);
    /// Starts bringing in both rosters, one bot every 0.1 s, the team-mates first.
    void MultiModeInit();
    /// Starts the endless zombies, as many as 300.
    void SurviveModeInit();
    /// The start point of a team-mate at roster position `i`: the team fills the points around the player's.
    int TeamPointIndex(int i) const { return i - 1 < _playerPosIndex ? i - 1 : i; }
    /// The waypoint inside the circle that a collect-and-survive bot starts at: a drawn one, or the nearest to the
    /// circle's middle when the draws find none.
    Ref<Object> ChickenSpawnPoint();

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
    static constexpr float kRosterPause = 0.1f;  // seconds between two bots of the rosters
    static constexpr int kChickenUid = -1000;
    static constexpr int kDeathMatchSide = 5;
    static constexpr float kSecondChickenDelay = 5;  // seconds
    static constexpr int kChickenDraws = 30;  // waypoint draws before the nearest to the circle's middle is taken

    Routine ZombieRoutine();
    Routine SingleRoutine();
    Routine RosterRoutine();
    void SpawnPlainBot();
    /// Places a bot, shows it, sets it up and enters it on the minimap and in the side's list.
    void BringIn(Object& bot, Vec3 at, Vec3 facing, const std::shared_ptr<SportPlayerInfo>& info, bool teamMate,
                 float damage);
    /// The next of the preloader's queue, or else a new one from the template of the participant's gun.
    Ref<Object> NextBot(const std::shared_ptr<SportPlayerInfo>& info, bool teamMate);
    const Asset<Template>* BotTemplate(const SportPlayerInfo& info, bool teamMate, bool fromTeamList) const;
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
