// The rank-match lobby: the player's rank with its division and a row of ten stars, the streak bonus, the team slots
// with the player's card first, the three team-size buttons, and the one button that starts the making of a match or
// cancels it. When the lobby first comes up after a battle it settles the last rank match into the save and plays the
// change on the star row; a new best rank flies the stars to the experience pips and opens the leaderboard.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/modes/MatchRules.h"

namespace qm {

class CanvasGroup;
class MatchMemberBtn;
class Message;
class RankStarItem;
class StarCollectionMove;

class UIMatchPanel : public UIBase {
public:
    static void Describe(Fields<UIMatchPanel>& fields);

    void OnEnter() override;

    /// Starts the making of a match, or cancels the one under way.
    void BeginClick();
    /// The start tip's word that the match is being made: the player's side is revealed.
    void StartToRankMatch();
    void FreshMemberBtns();
    /// The player's card in slot 0.
    void SetPlayerShow();
    void StarFlyPerFinished(bool interrupted);
    void OpenRankPanel();

    // The test buttons.
    void AddRankLevel();
    void SubRankLevel();
    void AddGold();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void Listen(bool on);
    void InitSetList();
    void InitMemberBtns();
    void SetRankInfo();
    void ShowRankName();
    void SetRankIcon(int level);
    void ShowMatching(bool matching);
    void HideSlots(int shown);
    void GrantOwedRankUp();
    void Back();
    Routine ShowAddStar(int addLevel, int firstStars, int newStars, bool starFly);
    Routine FlyRankStars();
    Routine PlayersInit();
    Routine ShowAutoMatch();
    Routine LightStars(int from, int count);
    Routine PutOutStars(int from, int count);

    Ref<CanvasGroup> canvasGroup;
    Ref<Object> btn_Chalange;
    Ref<Object> _moneyContent;
    Ref<Object> _timerContent;
    Ref<Object> _teamMate;
    Ref<Text> _streak;
    Ref<Text> _streakCount;
    Ref<Image> _rankIcon;
    Ref<Text> _rankName;
    Ref<Object> _starParent;
    Ref<StarCollectionMove> _starFlyContrl;
    Ref<Object> btn_AddRankLevel;
    Ref<Object> btn_SubRankLevel;
    Ref<Object> btn_AddGold;
    Ref<Object> _debugButtons;
    Ref<Object> btn_Rank;
    Ref<Object> btn_Back;
    Ref<MatchMemberBtn> _memBerThreeBtn;
    Ref<MatchMemberBtn> _memBerFourBtn;
    Ref<MatchMemberBtn> _memBerFiveBtn;

    std::vector<Ref<Message>> _roundOne1List;
    std::vector<Ref<RankStarItem>> _rankStarList;
    int _showStarIndex = -1;
    int _flyStarCount = 0;
    RoutineHandle playersInit;
    /// The rank-up reward of a settlement whose star fly has not begun; granted without it when the lobby goes first.
    bool rankUpOwed = false;
    bool listening = false;
};

}  // namespace qm
