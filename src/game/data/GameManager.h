// The state of the current run that is not saved: the flags of the mode being launched or played, the match values,
// the target of the scene change under way, the rosters of bots, the money and gold changes that every menu panel
// uses, and the listeners that show tips. It comes up with the first scene and lives for the whole run, where it also
// applies the stored picture quality and size and abandons a battle that was left in the background too long.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/scene/Template.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

class SaveData;

class GameManager : public MonoSingleton<GameManager> {
public:
    static void Describe(Fields<GameManager>& fields);

    /// A gain, 0 included, flies `count` coins; a spend above the balance is refused with a tip and a highlight.
    bool ChangePlayerMoney(int value, int count);
    /// The same for gold; a gain's fly starts at `posTran` when it is given.
    bool ChangePlayerGold(int value, int count, Ref<Object> posTran);

    void ShowTips(std::string id);
    void ShowPowerTips(int delta);
    void ShowNotEnoughTips(Vec3 position, Vec2 size, Ref<Object> parent);
    /// The tip and the highlight of a refused spend, at the parent of the main menu's icon.
    void RefuseSpend(const std::string& tip, Ref<Object> icon);

    // Mode launches and rosters.
    void MatchStart();
    void RankMatchStart();
    void ChickenModeStart();
    /// Both teams of a rank match: the player and four team mates, and five opponents.
    void SetRankMatchPlayersInfos();
    /// A new collect-and-survive bot.
    std::shared_ptr<SportPlayerInfo> GetASportPlayerInfo(int uid);

    /// The balance after a change, or none for a spend above it. A gain stops at the largest int.
    static std::optional<int> ChangedBalance(int balance, int value);
    /// What a picture size step renders at, truncated; none for a step that leaves the resolution alone.
    static std::optional<IVec2> PictureSize(int prictureMass, IVec2 fullSize);
    /// Whether coming back after so long ends the battle.
    static bool LeftTooLong(double secondsAway) { return secondsAway > kBackgroundSeconds; }

    SaveData* save = nullptr;
    std::string LoadingSceneName;
    int LoadingSceneIndex = 0;
    bool IsStart = false;
    bool IsWin = false;
    int StarCount = 0;
    Asset<Template> addMoneyTween;
    Asset<Template> addGoldTween;
    /// An ad has the screen, so leaving the app does not end the battle.
    bool IsShowADFocusLeave = false;
    bool IsRankMatching = false;
    bool IsMatching = false;
    bool IsTaskMode = false;
    bool IsShowFightTipsPanel = false;
    bool IsFinished = false;
    /// The tournament's round, 1 to 4.
    int RoundCount = 1;
    std::vector<std::string> SportPlayersNameList;
    std::vector<std::shared_ptr<SportPlayerInfo>> OneSportPlayerList;
    std::vector<std::shared_ptr<SportPlayerInfo>> TwoSportPlayerList;
    std::vector<std::shared_ptr<SportPlayerInfo>> ThreeSportPlayerList;
    std::vector<std::shared_ptr<SportPlayerInfo>> FinalSportPlayerList;
    std::vector<bool> OneLightList;
    std::vector<bool> TwoLightList;
    std::vector<bool> ThreeLightList;
    std::vector<EquipData> MatchRewardList;
    std::shared_ptr<SportPlayerInfo> FightPlayerInfo;
    std::shared_ptr<SportPlayerInfo> PlayerPlayerInfo;
    bool IsStageMode = false;
    int SelectSingleModeID = 1;
    int SelectZombieModeID = 1;
    bool IsChickenMode = false;
    bool IsUnlessZombie = false;
    /// Comes from the first scene: nothing in the code sets it.
    bool IsTeachLevel = false;
    int RankAddPoint = 0;
    /// The pace of matchmaking, in seconds.
    float MatchTime = 0;
    int ThisTimePlayCount = 0;
    int MatchKillTotalCount = 10;
    /// Minutes and seconds of the match clock.
    int MatchTimer = 10;
    int MatchSeconds = 0;
    float MatchDifficultLevel = 0.02f;
    DateTime pauseTime;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;

private:
    static constexpr double kBackgroundSeconds = 20;
    /// Scenes below this build index are the start, the main menu and the loading scene.
    static constexpr int kFirstBattleScene = 3;

    /// What tells money and gold apart in a change.
    struct Purse {
        const Asset<Template>& fly;
        std::string tip;
        Ref<Object> icon;
        /// 1 money, 2 gold.
        int refresh;
    };

    void ApplyPicture();
    bool ChangeBalance(int& balance, int value, int count, const Purse& purse, Ref<Object> from);
    /// Flies `count` icons of the template from the pressed button, or from `from` when it is given.
    void ShowGain(const Asset<Template>& fly, int count, Ref<Object> from);
    void FocusRegained();

    std::string PoolName();
    std::string UnusedPoolName();
    std::shared_ptr<SportPlayerInfo> TeamMate(int index);
    std::shared_ptr<SportPlayerInfo> Opponent(int index);
    void TakeRival(SportPlayerInfo& bot);
};

}  // namespace qm
