/*
 * Checks the rank match lobby: starting and cancelling a match, choosing the team size, revealing
 * the roster, and settling the points of the match before. A press draws a roster into GameManager
 * and pushes a tip whose countdown loads the battle; a second press must undo all of it. Opening
 * the panel either settles points waiting in RankAddPoint or joins a match already counting down.
 * These flags outlive the panel and the scene, so the tests set them to imitate earlier play and
 * the fixture resets them.
 */
#include "Heard.h"
#include "MenuTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/modes/MatchMemberBtn.h"
#include "game/modes/UIMatchPanel.h"

namespace qm::test {
namespace {

/// The menu's canvas and the shipped lobby and tip, with a loading scene that loads nothing further.
class MatchLobby : public MenuTest {
protected:
    MatchLobby() { EnterMenu(); }
    // A roster, a flag or points left over here would be taken by the next test's lobby as a match
    // to show or to settle.
    ~MatchLobby() override {
        GameManager& state = State();
        state.IsRankMatching = state.IsTaskMode = state.IsShowFightTipsPanel = false;
        state.RankAddPoint = 0;
        state.OneSportPlayerList.clear();
        Hub().IsAutoMatch = Hub().isShowRankPanel = false;
    }
    UIMatchPanel& Open() {
        Stack().PushPanel(UIPanelType::UIMatchPanel);
        Step(2);
        return *Stack().GetUI(UIPanelType::UIMatchPanel)->Owner().Get<UIMatchPanel>();
    }
    static Object& Below(std::string_view path) {
        const Ref<Object> found = Stack().GetUI(UIPanelType::UIMatchPanel)->Owner().FindBelow(path);
        // Names the missing path in the failure, where a null reference would not.
        if (!found) throw std::runtime_error(std::string(path));
        return *found;
    }
    static std::string TextOf(std::string_view path) { return Below(path).Get<Text>()->GetText(); }
    static bool Shown(std::string_view path) { return Below(path).IsActive(); }
    /// The slot cards, the player's first.
    static std::vector<Ref<Object>> Slots() { return Below("Slots/1").Children(); }
    static bool Hidden(const Ref<Object>& slot) { return slot->Find("Unknown")->IsActiveSelf(); }
    // A lock marks a place beyond the chosen team size. It is separate from the unknown cover,
    // which also lies over a teammate not yet revealed, so a slot can carry both.
    static bool Locked(const Ref<Object>& slot) { return slot->Find("Lock")->IsActiveSelf(); }
    bool Launched() const { return Scene::Name() == "LoadingScene"; }
};

TEST_F(MatchLobby, AStartLeavesNoTaskMissionBehindAndASecondPressCancelsEverything) {
    GameManager& state = State();
    state.IsTaskMode = true;
    UIMatchPanel& lobby = Open();
    lobby.BeginClick();
    EXPECT_FALSE(state.IsTaskMode) << "the match's result would go to the missions";
    EXPECT_TRUE(state.IsRankMatching);
    EXPECT_TRUE(state.IsShowFightTipsPanel);
    // The wait is chosen at the start and differs from run to run, so only its limits can be
    // checked. The passes of 2.5 and 3 seconds below are longer than the longest of one second.
    EXPECT_GE(state.MatchTime, 0.3f);
    EXPECT_LE(state.MatchTime, 1.0f);
    EXPECT_TRUE(Shown("btn_Chalange/TimerContent"));
    EXPECT_EQ(state.OneSportPlayerList.size(), 5u);

    Hub().IsAutoMatch = true;  // as a quick start from the home tab leaves it
    lobby.BeginClick();
    EXPECT_FALSE(state.IsRankMatching);
    EXPECT_FALSE(state.IsShowFightTipsPanel);
    EXPECT_FALSE(Hub().IsAutoMatch) << "the next start would load a battle without a roster";
    // An emptied roster is what lets the next start draw a new one, as the last part of this test
    // checks.
    EXPECT_TRUE(state.OneSportPlayerList.empty());
    EXPECT_TRUE(Shown("btn_Chalange/BeginContent"));
    EXPECT_FALSE(Shown("btn_Chalange/TimerContent"));
    Pass(3);
    EXPECT_FALSE(Launched());

    // A start while some other tip is open does nothing; the next real start builds its roster again.
    state.IsShowFightTipsPanel = true;
    // The press finds the tip flag raised, so it must leave the match flag down and launch
    // nothing.
    lobby.BeginClick();
    EXPECT_FALSE(state.IsRankMatching);
    state.IsShowFightTipsPanel = false;
    lobby.BeginClick();
    EXPECT_EQ(state.OneSportPlayerList.size(), 5u);
    Pass(2.5f);
    EXPECT_TRUE(Launched());
}

TEST_F(MatchLobby, TheRevealShowsTheChosenTeamAndLocksThePlacesBeyondIt) {
    UIMatchPanel& lobby = Open();
    const std::vector<Ref<Object>> slots = Slots();
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[0]->FindBelow("Name")->Get<Text>()->GetText(), "Player");
    Below("Sizes/Three").Get<MatchMemberBtn>()->ChooseThis();
    // Index 0 stands for the team of three; the choice is stored in the save and shown by full
    // opacity against one half.
    EXPECT_EQ(Save().MatchPlayerCountIndex, 0);
    EXPECT_EQ(Below("Sizes/Three").Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(Below("Sizes/Five").Get<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_TRUE(Shown("Sizes/Three/Selected"));
    EXPECT_FALSE(Shown("Sizes/Five/Selected"));
    // Three places are open, slots 0 to 2, and the locks begin with slot 3.
    EXPECT_FALSE(Locked(slots[2]));
    EXPECT_TRUE(Locked(slots[3]) && Locked(slots[4]));

    lobby.BeginClick();
    // Right after the press one of the two teammates may already be revealed, so it is enough that
    // one is still hidden. A second later both must show.
    EXPECT_TRUE(Hidden(slots[1]) || Hidden(slots[2]));
    Pass(1);
    const auto& team = State().OneSportPlayerList;
    for (int k = 1; k < 3; ++k) {
        EXPECT_FALSE(Hidden(slots[k])) << k;
        // Slot k shows member k of the roster, with the player in slot 0, which is why the loop
        // starts at 1.
        EXPECT_EQ(slots[k]->FindBelow("Name")->Get<Text>()->GetText(), team[k]->Name) << k;
    }
    EXPECT_TRUE(Hidden(slots[3]) && Locked(slots[3]));
    EXPECT_TRUE(Hidden(slots[4]) && Locked(slots[4]));
}

TEST_F(MatchLobby, TheFirstComingUpSettlesTheLastMatchOnce) {
    Save().RankPoint = 40;
    Save().StreakCount = 2;
    // Points waiting here are what tells the lobby that a match has to be settled. They are set
    // back to 0 afterwards, so a later opening finds nothing.
    State().RankAddPoint = 10;
    State().IsRankMatching = true;
    Open();
    // From 40 to 70 is 30: the 10 points won and 20 more, with the streak standing at 2.
    EXPECT_EQ(Save().RankPoint, 70);
    EXPECT_EQ(State().RankAddPoint, 0);
    EXPECT_FALSE(State().IsRankMatching);
    EXPECT_EQ(TextOf("Rank/Name"), "Pfc L II");
    EXPECT_EQ(TextOf("Streak/Count"), "+2");
    EXPECT_EQ(Slots()[0]->FindBelow("Points")->Get<Text>()->GetText(), "Rank points: 70");
    // The four stars of before are lit at once, the three new ones one by one.
    const std::vector<Ref<Object>> stars = Below("Rank/Stars").Children();
    // A star stands for ten points here: 40 points light stars 0 to 3, and 70 reach as far as star
    // 6.
    EXPECT_TRUE(stars[3]->Find("Light")->IsActiveSelf());
    EXPECT_LT(stars[3]->Find("Light")->Get<Image>()->GetColor().b, 0.5f) << "a lit star keeps its amber";
    EXPECT_FALSE(stars[4]->Find("Light")->IsActiveSelf());
    // Time enough for all three new stars; star 7 must stay dark.
    Pass(2);
    EXPECT_TRUE(stars[6]->Find("Light")->IsActiveSelf());
    EXPECT_FALSE(stars[7]->Find("Light")->IsActiveSelf());
}

TEST_F(MatchLobby, OpenedDuringAQuickStartsWaitItLeavesTheMatchUnderWayAndCancelsIt) {
    GameManager& state = State();
    // Builds by hand what a quick start leaves: the automatic flag, the running match, its roster,
    // and then the tip that counts down.
    Hub().IsAutoMatch = true;
    state.RankMatchStart();
    state.SetRankMatchPlayersInfos();
    Stack().PushTips(UIPanelType::FightTipsPanel, nullptr, false);
    UIMatchPanel& lobby = Open();
    // Settling an earlier match clears this flag, but here the tip is still counting for the
    // match, so opening the lobby must leave it set.
    EXPECT_TRUE(state.IsRankMatching);
    EXPECT_TRUE(Shown("btn_Chalange/TimerContent"));
    EXPECT_FALSE(Hidden(Slots()[4])) << "the automatic roster shows at once";
    lobby.BeginClick();
    EXPECT_FALSE(state.IsRankMatching || state.IsShowFightTipsPanel || Hub().IsAutoMatch);
    Pass(3);
    EXPECT_FALSE(Launched());
}

TEST_F(MatchLobby, ARankUpCutShortByATabStillPaysItsReward) {
    struct Case {
        const char* what;
        // How long the player watches the rank-up before leaving: 0.1 s breaks it off, 8 s let it
        // finish. Both must pay the same.
        float secondsBeforeTab;
    };
    for (const Case& c : {Case{"cut short", 0.1f}, Case{"played out", 8}}) {
        // Points and best are equal, and so are level and best level. The 10 points won are enough
        // to lift level 1 to 2 and so make a new best.
        Save().RankPoint = Save().RankBestPoint = 95;
        Save().RankLevel = Save().RankBestLevel = 1;
        Save().StreakCount = 1;
        Save().PlayerData->RankPower = 0;
        Save().PlayerData->PlayerLevel = 3;
        Save().PlayerData->PlayerExp = 4;
        Save().UnRecievedLevelGiftCount = 0;
        State().RankAddPoint = 10;
        Open();
        EXPECT_EQ(Save().RankLevel, 2) << c.what;
        Pass(c.secondsBeforeTab);
        // The rank panel lies over the lobby, so it is popped first; the lobby follows, as when
        // the player changes the tab.
        Stack().PopPanel("UIRankPanel");
        Stack().PopPanel("UIMatchPanel");
        Step();
        const PlayerData& player = Save().PlayerData.value();
        // The power gained varies, so starting from 0 it is checked only to lie between 50 and 99.
        EXPECT_GE(player.RankPower, 50) << c.what;
        EXPECT_LE(player.RankPower, 99) << c.what;
        // One whole player level is paid, from 3 to 4, while the experience of 4 within the level
        // stays untouched.
        EXPECT_EQ(player.PlayerLevel, 4) << c.what;
        EXPECT_EQ(player.PlayerExp, 4) << c.what;
        EXPECT_EQ(Save().UnRecievedLevelGiftCount, 1) << c.what;
        // Back in the lobby nothing is paid twice.
        Stack().PushPanel(UIPanelType::UIMatchPanel);
        Pass(1);
        Stack().PopPanel("UIMatchPanel");
        EXPECT_EQ(Save().PlayerData->PlayerLevel, 4) << c.what;
        EXPECT_EQ(Save().PlayerData->RankPower, player.RankPower) << c.what;
        // Loads the menu again so that the second case begins without the panels of the first.
        Scene::Load("Menu");
        Step(2);
    }
}

TEST_F(MatchLobby, NothingToSettleSendsTheMenusPromptsAndTheTestButtonsStopAtLevelOne) {
    // The listeners have to exist before the panel is opened, since the prompts go out as it comes
    // up.
    const Heard rate(EventTypeEnum::ShowRatePanel);
    const Heard freeGun(EventTypeEnum::ShowFreeWeaponPanel);
    UIMatchPanel& lobby = Open();
    EXPECT_EQ(rate.count, 1);
    EXPECT_EQ(freeGun.count, 1);
    EXPECT_EQ(Save().RankPoint, 0);
    EXPECT_FALSE(Shown("Rank/Debug")) << "the test buttons show only with the debug option";
    // The level is already 1, so the press must change neither the rank nor the player's level.
    lobby.SubRankLevel();
    EXPECT_EQ(Save().RankLevel, 1);
    EXPECT_EQ(Save().PlayerData->PlayerLevel, 1);
    lobby.AddRankLevel();
    EXPECT_EQ(Save().RankLevel, 2);
    EXPECT_EQ(TextOf("Rank/Name"), "Pfc U V");
}

}  // namespace
}  // namespace qm::test
