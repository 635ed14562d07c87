// The battle controller: one in every battle scene. It builds the battle when the scene comes up (the model, the HUD,
// the touch controls, the player at its start point, the screen effects and the music), turns the controls off and
// on around the ready countdown, plays the kill and hit overlays, revives the player where the mode allows, and ends
// the battle once, with a victory or a defeat.
#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/battle/BattleDataModel.h"
#include "game/data/ArmoryData.h"
#include "game/framework/AudioManager.h"

namespace qm {

class SkillManager;
class Texture;
class TouchController;
class WeaponManager;

class InitGameManager : public Component {
public:
    static void Describe(Fields<InitGameManager>& fields);

    /// The controller of the current scene; empty outside a battle.
    static inline Ref<InitGameManager> instance;

    /// Called by the ready countdown as it comes up and as it closes.
    void DisableOperate();
    void EnableOperate();
    /// The first of the two ends stands; any later call does nothing.
    void Victory();
    void Defeat();
    /// At the player's death in the modes that respawn.
    void Revive();
    /// The connection was lost: the player and the enemies freeze, and the battle is never settled.
    void StopPing();
    void HeadShot(const std::string& killerName, const std::string& deadName);
    void NormalShot(const std::string& killerName, const std::string& deadName);
    void PlayZhuaEffect();
    void PlayNianYeEffect();
    void PlayWarningTip();
    /// The collect-and-survive circle.
    bool CheckIsOutOfCircle(Vec3 position) const;
    void FreshChickenCollectEquipProp();

    std::shared_ptr<BattleDataModel> battleData;
    Asset<Template> TouchHUDObj;
    Asset<Template> FPSControllerObj;
    Asset<Template> BattleHUDObj;
    Ref<TouchController> TouchHUD;
    /// The player made from `FPSControllerObj`.
    Ref<Object> FPSController;
    /// The HUD made from `BattleHUDObj`.
    Ref<Object> BattleHUD;
    /// Input is ignored while it is set.
    bool disableControl = false;
    bool IsGameFinished = false;
    /// The player's kills since the last death.
    int StreakKillCount = 0;
    bool isMvp = false;
    /// The participant id of the player's last killer.
    int QPlayerUid = 0;
    Ref<Object> cloneDeathObj;
    Ref<Object> PlayMainCamera;
    Ref<Object> PlayerViewCamera;
    Ref<Object> ChickenCircle;
    Asset<Template> CollectEquipPrefab;
    /// The skill bar of the touch controls, and the skill table's rows.
    Ref<SkillManager> skillManager;
    std::vector<SkillData> skillDatas;
    /// The frost that frozen enemies wear over their own texture.
    Asset<Texture> freezeTexture;
    /// The start and respawn point.
    Ref<Object> playerTransform;
    float shrinkSpeed = 10;      // circle scale per second
    float KillSomeOneTimer = 0;  // seconds
    float warningTimer = 0;      // seconds
    bool isShowWarning = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayOverlay(const Asset<Template>& overlay, float seconds, bool scattered);
    void ShowResult(float delay);
    void SetUpSkills();

    static constexpr float kWarningSeconds = 3;
    static constexpr float kPanelDelay = 1;           // seconds from a victory to its panel
    static constexpr Vec3 kBadgePosition{0, 262, 0};  // canvas units
    static constexpr float kClawRadius = 200;         // canvas units from the centre
    static constexpr float kClawSeconds = 1;
    static constexpr float kSlimeSeconds = 2;
    static constexpr Vec3 kBadgeShowPosition{0, 262, -0.1f};
    static constexpr float kBadgeScale = 0.7f;
    static constexpr int kPips = 6;
    static constexpr float kReviveStep = 3;       // seconds
    static constexpr float kSmallestCircle = 10;  // scale
    static constexpr int kPickups = 20;
    /// How far below the player the floor that catches falls lies.
    static constexpr float kCatchFloorDepth = 15;

    /// A group of the kill badge and how many of its pips a streak lights.
    struct BadgeTier {
        std::string group;
        int pips;
    };
    static AudioType StreakSound(int streak, bool headShot);
    static BadgeTier TierOf(int streak);
    static void SetAlpha(Object& object, float alpha);
    static Ref<WeaponManager> WeaponsOf(const Object& player);

    void KillFeedback(bool headShot);
    Routine ShowBadge();
    Routine ReviveRoutine();
    void UpdateChicken();
    void PlacePlayer();
    void PlacePickups();
    void PlaceCatchFloor();
    void MakePlayer();
    void SetUpEffects();
    void PlayMusic();
    /// What both ends do to the player, the controls and the HUD.
    void FreezePlayer();
    void MakeDeathObject();
    void ShowPlayer(bool shown);

    Ref<Object> _effectParent;
    Ref<Object> _headShot1Effect;
    Ref<Object> _warningEffect;
    Asset<Template> _zhuaEffect;
    Asset<Template> _nianyeEffect;
};

}  // namespace qm
