/*
 * Checks the scoreboard panel: who is marked best, how many rows show, and how the board behaves
 * through toggles, deaths and the end of a battle. The fixture writes a board prefab and a scene
 * with a controller and fills both rosters. LoadIn then starts a mode, and the tests push the
 * board on the UI stack or let the HUD, Revive, Victory or Defeat do so. Results are read from the
 * board's objects and from the names on the stack, which must never hold the board twice.
 */
#include <tuple>

#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/BattleHUD.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/PlayerItem.h"
#include "game/battle/UIMutilInfoPanel.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// An empty panel in place of the result screen: the tests need no more than its name on top of the
// stack.
class ResultProbe : public UIBase {};
QM_COMPONENT(ResultProbe);

/// A battle scene with a controller, five fighters a side and a scoreboard of five rows a side.
class Scoreboard : public WorldTest {
protected:
    // The count index 0 gives three rows a side in a rank match, and the kill target of 10 is what
    // the side bars are measured against.
    Scoreboard() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        GameManager::Instance().save = &SaveData::Instance();
        SaveData::Instance().MatchPlayerCountIndex = 0;
        GameManager& state = GameManager::Instance();
        for (int i = 0; i < 5; ++i) {
            state.OneSportPlayerList.push_back(Fighter(1000 + i));
            state.TwoSportPlayerList.push_back(Fighter(2000 + i));
        }
        state.MatchKillTotalCount = 10;
        files.Write("Prefabs/UI/Panel/UICompletePanel.yaml", "ResultProbe: {}");
        // The five row entries are built once and put under both Blue and Red. Doubled braces come
        // out single, and the six leading spaces place the rows below "children:" in the prefab.
        std::string rows;
        for (int i = 0; i < 5; ++i)
            rows += Format(
                "      R{}: {{PlayerItem: {{_nameText: Name, _mvpObj: Mvp}}, children: {{Name: {{Text: {{}}}}, "
                "Mvp: {{}}}}}}\n",
                i);
        // The position {0} is named so that the same rows can be inserted twice. The rows arrive
        // as an argument, so their own braces are not read as placeholders.
        files.Write("Prefabs/UI/Panel/UIMutilInfoPanel.yaml", Format(R"(
UIMutilInfoPanel: {{_bluePlayerParent: Blue, _redPlayerParent: Red, _reviveText: Line, _killedItem: KilledBy,
                   _blueSlider: BlueBar, _maskBG: Mask}}
children:
  Mask: {{}}
  Line: {{Text: {{}}}}
  KilledBy: {{}}
  BlueBar: {{}}
  Blue:
    children:
{0}  Red:
    children:
{0})",
                                                                     rows));
        files.Write("Scenes/Battle.yaml", R"(
children:
  UICanvas: {Canvas: {}, children: {StackPanel: {}}}
  Battle: {InitGameManager: {}})");
    }
    // Clears the rosters and the save, which live in singletons. What a test sets beyond these it
    // has to reset itself.
    ~Scoreboard() override {
        Log::SetEnabled(true);
        GameManager::Instance().OneSportPlayerList.clear();
        GameManager::Instance().TwoSportPlayerList.clear();
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }
    void LoadIn(GameEnum mode) {
        SaveData::Instance().GameEnum = static_cast<int>(mode);
        Scene::Load("Battle");
        Step();
    }
    static std::shared_ptr<SportPlayerInfo> Fighter(int uid) {
        auto info = std::make_shared<SportPlayerInfo>();
        info->UID = uid;
        info->Name = Format("F{}", uid);
        return info;
    }
    static UIManager& Stack() { return UIManager::Instance(); }
    static InitGameManager& Battle() { return *InitGameManager::instance; }
    static Object& Board() { return Stack().GetUI(UIPanelType::UIMutilInfoPanel)->Owner(); }
    static std::string Line() { return Board().Find("Line")->Get<Text>()->GetText(); }
    static int RowsShown(const char* side) {
        int shown = 0;
        // Looks at the Name child and not at the row itself, which is what counts a fighter as
        // shown. Each true adds 1.
        for (const Ref<Object>& row : Board().Find(side)->Children()) shown += row->Find("Name")->IsActiveSelf();
        return shown;
    }
};

TEST_F(Scoreboard, TheBestFighterIsTheFirstOfTheHighestScoresAndATieGoesToThePlayersSide) {
    const auto roster = [](std::vector<int> scores, int firstUid) {
        UIMutilInfoPanel::Roster list;
        for (const int score : scores) {
            list.push_back(Fighter(firstUid++));
            list.back()->Score = score;
        }
        return list;
    };
    // Indexes 0 to 4 are the player's side and the rivals start at 10. The 7 on both sides stays
    // with the player's side and gives 0.
    EXPECT_EQ(UIMutilInfoPanel::GetBestIndex(roster({7, 2, 0, 0, 0}, 1000), roster({1, 7, 7, 0, 0}, 2000)), 0);
    // Two fighters on the same side share the 4, and the first of them wins.
    EXPECT_EQ(UIMutilInfoPanel::GetBestIndex(roster({1, 4, 4, 0, 0}, 1000), roster({0, 0, 0, 0, 3}, 2000)), 1);
    // The 5 of the second rival beats the 4, and as index 1 on that side it gives 11.
    EXPECT_EQ(UIMutilInfoPanel::GetBestIndex(roster({1, 4, 4, 0, 0}, 1000), roster({0, 5, 0, 5, 3}, 2000)), 11);
}

TEST_F(Scoreboard, ADeathMatchShowsFiveASideWhateverTheRankMatchCount) {
    LoadIn(GameEnum::DEATH_MODE);
    Stack().PushPanel(UIPanelType::UIMutilInfoPanel);
    Step(2);
    EXPECT_EQ(RowsShown("Blue"), 5);
    EXPECT_EQ(RowsShown("Red"), 5);
    // The fixture leaves the count index at 0, which means three rows in a rank match. A death
    // match that followed the same rule would have shown 3 above instead of 5.
    EXPECT_EQ(UIMutilInfoPanel::RowsShown(static_cast<int>(GameEnum::MULTIPLAY_MODE), 0), 3);
    EXPECT_EQ(UIMutilInfoPanel::RowsShown(static_cast<int>(GameEnum::MULTIPLAY_MODE), 2), 5);
}

TEST_F(Scoreboard, ATournamentShowsTheTwoFightersAndMarksTheOneAhead) {
    GameManager& state = GameManager::Instance();
    state.PlayerPlayerInfo = Fighter(1000);
    state.FightPlayerInfo = Fighter(0);
    LoadIn(GameEnum::MATCH_MODE);
    Stack().PushPanel(UIPanelType::UIMutilInfoPanel);
    UIMutilInfoPanel& board = *Board().Get<UIMutilInfoPanel>();
    const auto marked = [](const char* row) { return Board().Find(row)->Find("Mvp")->IsActiveSelf(); };
    // The middle case is the tie: 5 against 5 marks the player. Exactly one of the two rows is
    // marked in each case.
    for (const auto& [mine, his, mineBest] : {std::tuple{3, 5, false}, {5, 5, true}, {6, 0, true}}) {
        Battle().battleData->PlayerKIllCount = mine;
        state.FightPlayerInfo->Score = his;
        board.FreshMutilInfo();
        EXPECT_EQ(marked("Blue/R0"), mineBest) << mine << " against " << his;
        EXPECT_EQ(marked("Red/R0"), !mineBest) << mine << " against " << his;
    }
    // The refresh copies the player's kills into the player's own entry, so the last case leaves 6
    // there.
    EXPECT_EQ(state.PlayerPlayerInfo->Score, 6);
    EXPECT_EQ(RowsShown("Blue"), 1);
    EXPECT_EQ(RowsShown("Red"), 1);
    // The fixture's destructor does not touch these two, so they are released here.
    state.PlayerPlayerInfo = state.FightPlayerInfo = nullptr;
}

TEST_F(Scoreboard, TheKilledByStripShowsOnlyForAKillerOnTheRoster) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    Stack().PushPanel(UIPanelType::UIMutilInfoPanel);
    UIMutilInfoPanel& board = *Board().Get<UIMutilInfoPanel>();
    const Object& strip = *Board().Find("KilledBy");
    // 2003 is a rival. 2042 is on no roster, 1002 is on the player's own side and 0 stands for no
    // killer; none of these three may show the strip.
    for (const auto& [uid, shown] : {std::pair{2003, true}, {2042, false}, {1002, false}, {0, false}}) {
        Battle().QPlayerUid = uid;
        board.FreshMutilInfo();
        EXPECT_EQ(strip.IsActiveSelf(), shown) << uid;
    }
}

TEST_F(Scoreboard, TheSideBarsTakeTheShareOfTheKillTarget) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    Stack().PushPanel(UIPanelType::UIMutilInfoPanel);
    // With a target of 10, 4 kills fill 0.4 of the bar, and 12 stop at 1 instead of growing past
    // it.
    for (const auto& [kills, scale] : {std::pair{4, 0.4f}, {12, 1.f}, {0, 0.f}}) {
        Battle().battleData->SetBlueKillCount(kills);
        Board().Get<UIMutilInfoPanel>()->FreshMutilInfo();
        EXPECT_FLOAT_EQ(Board().Find("BlueBar")->LocalScale().y, scale) << kills;
    }
}

// The toggle's board is taken over by a death and by the end, and is never on the stack twice.
TEST_F(Scoreboard, DyingWithTheToggledBoardOpenCountsToTheRespawnAndGoesOn) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    BattleHUD& hud = *Make("BattleHUD: {}").Get<BattleHUD>();
    hud.MutiltopClick();
    Step(2);
    EXPECT_EQ(Line(), "");
    Battle().QPlayerUid = 2001;
    Battle().Revive();
    // Half the six-second revive has passed. The 2.95 seconds left are shown as 3, so the line
    // rounds up.
    Pass(3.05f);
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UIMutilInfoPanel"});
    EXPECT_EQ(Line(), MediumManager::Instance().GetLocalText("1136") + " 3");
    Pass(3);
    // At 6.05 seconds the player is back and the board has closed by itself, although the toggle
    // had opened it.
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{});
    Battle().QPlayerUid = 0;
    hud.MutiltopClick();
    // From an empty stack two clicks must leave the board open, not shut again: the HUD still
    // counts the board it opened before the death.
    hud.MutiltopClick();
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UIMutilInfoPanel"}) << "the toggle works on";
}

TEST_F(Scoreboard, AnEndWithTheToggledBoardOpenCountsDownToTheResult) {
    for (const GameEnum mode : {GameEnum::MULTIPLAY_MODE, GameEnum::DEATH_MODE}) {
        LoadIn(mode);
        BattleHUD& hud = *Make("BattleHUD: {}").Get<BattleHUD>();
        hud.MutiltopClick();
        Step(2);
        Battle().Victory();
        // Two frames are enough for the open board to switch to the countdown. It is reused, so
        // the stack still holds one panel.
        Step(2);
        EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UIMutilInfoPanel"});
        EXPECT_EQ(Line(), MediumManager::Instance().GetLocalText("1164") + " 2");
        Pass(3.1f);
        EXPECT_EQ(Stack().GetTopPanel(), "UICompletePanel") << static_cast<int>(mode);
    }
}

TEST_F(Scoreboard, TheKeyTogglesTheBoardOnlyWhileTheBattleIsOn) {
    LoadIn(GameEnum::DEATH_MODE);
    Make("BattleHUD: {}");
    // Presses and releases the key, gives the HUD two frames to react and returns the panels then
    // on the stack.
    const auto press = [this] {
        Input::Push(KeyEvent{Key::P, true});
        Input::Push(KeyEvent{Key::P, false});
        Step(2);
        return Stack().StackNames();
    };
    GameManager::Instance().IsStart = false;
    EXPECT_EQ(press(), std::vector<std::string>{}) << "not over the ready countdown";
    GameManager::Instance().IsStart = true;
    EXPECT_EQ(press(), std::vector<std::string>{"UIMutilInfoPanel"});
    EXPECT_EQ(press(), std::vector<std::string>{});
    EXPECT_EQ(press(), std::vector<std::string>{"UIMutilInfoPanel"});
    WallClock::Advance(1.1);  // a board closed less than a second before the end would go straight on
    Battle().Victory();
    // During the fight this press would have closed the board; after the end it must leave it
    // alone.
    EXPECT_EQ(press(), std::vector<std::string>{"UIMutilInfoPanel"}) << "the end's board stays";
}

TEST_F(Scoreboard, ABoardClosedAMomentBeforeTheEndLeadsStraightOn) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    Stack().PushPanel(UIPanelType::UIMutilInfoPanel);
    Step(2);
    Board().Get<UIMutilInfoPanel>()->OnMaskClick();
    EXPECT_EQ(Stack().GetTopPanel(), "") << "the mask closes the board during the fight";
    Battle().Defeat();
    // No time is passed beyond two frames, so a countdown of a few seconds could not have
    // finished. The result has to follow at once.
    Step(2);
    EXPECT_EQ(Stack().GetTopPanel(), "UICompletePanel");
}

}  // namespace
}  // namespace qm::test
