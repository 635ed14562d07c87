/*
 * Follows the tip shown before a fight from its push to the loading scene, for rank, death,
 * tournament and collect-and-survive matches. A test sets the save and the state, pushes the tip
 * and passes time: the tip waits, counts down and then launches, writing the mode, kill target,
 * clock, scene and start counters. Events are caught by counters and by a recorder put in place of
 * the analytics port. A cancel or a scene change before the launch has to leave the save's mode
 * alone.
 */
#include "Heard.h"
#include "MenuTest.h"
#include "engine/platform/Ports.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/modes/FightTipsPanel.h"

namespace qm::test {
namespace {

/// Keeps each event as its name and its id.
class SentEvents final : public Analytics {
public:
    // Writes into a vector that it does not own, which has to be alive whenever an event is sent.
    explicit SentEvents(std::vector<std::string>& sent) : sent(sent) {}
    // Only the value of the first parameter is kept, giving for instance "match_start 14"; further
    // parameters are dropped.
    void Track(const std::string& token, const EventParameters& pairs) override {
        sent.push_back(token + " " + (pairs.empty() ? "" : pairs.front().second));
    }

private:
    std::vector<std::string>& sent;
};

class FightTips : public MenuTest {
protected:
    FightTips() {
        // The table and the analytics port are set up before the menu is entered. Each token
        // equals its event name, so that the recorded text can be read as the name.
        files.Write(
            "Datas/EventData.csv",
            "ToKen,EventName,Des\nmatch_start,match_start,\nstage_start,stage_start,\nfight_start,fight_start,\n");
        Ports::Current().analytics = std::make_unique<SentEvents>(sent);
        EnterMenu();
        // Cuts the wait to 0.3 seconds. Passing 0.36 therefore lands just inside the countdown,
        // and 1.04 more carries past its one second.
        State().MatchTime = 0.3f;
    }
    static void PushTip() { UIManager::Instance().PushTips(UIPanelType::FightTipsPanel, nullptr, false); }
    static Object& Tip() { return UIManager::Instance().GetUI(UIPanelType::FightTipsPanel)->Owner(); }
    static bool Shown(std::string_view path) { return Tip().FindBelow(path)->IsActive(); }
    static std::string Countdown() { return Tip().FindBelow("Countdown/Text")->Get<Text>()->GetText(); }
    // A launch is recognised by the scene alone, so it holds only until another scene is loaded.
    bool Launched() const { return Scene::Name() == "LoadingScene"; }

    std::vector<std::string> sent;
};

TEST_F(FightTips, ARankMatchWaitsCountsDownAndLaunchesWithTheTeamSizesKillTarget) {
    Save().MatchPlayerCountIndex = 1;
    Save().MatchGameStartTimes = 13;
    // A different mode is stored on purpose, to show that the launch itself writes the rank
    // match's mode.
    Save().GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
    const Heard reveal(EventTypeEnum::StartToRankMatch);
    State().RankMatchStart();
    PushTip();
    EXPECT_TRUE(State().IsShowFightTipsPanel);
    EXPECT_EQ(reveal.count, 1);
    EXPECT_TRUE(Shown("Tips/Matching"));
    EXPECT_FALSE(Shown("Tips/Start"));
    // Past the 0.3 second wait but before the end of the countdown, so the two parts of the tip
    // must have changed places without a launch.
    Pass(0.36f);
    EXPECT_TRUE(Shown("Countdown"));
    EXPECT_FALSE(Shown("Tips"));
    EXPECT_EQ(Countdown(), "Starting in 1");
    EXPECT_FALSE(Launched());
    Pass(1.04f);
    ASSERT_TRUE(Launched());
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::MULTIPLAY_MODE));
    EXPECT_EQ(State().MatchKillTotalCount, 8);
    // The clock starts at 10:00, with minutes in MatchTimer and seconds in MatchSeconds.
    EXPECT_EQ(State().MatchTimer, 10);
    EXPECT_EQ(State().MatchSeconds, 0);
    // The counter goes up before it is used: the event below and the choice of the scene both work
    // with 14 and not 13.
    EXPECT_EQ(Save().MatchGameStartTimes, 14);
    // The fourteenth rank match plays the first row of the match-scene table.
    EXPECT_EQ(State().LoadingSceneIndex, Hub().GetSceneIndex(14));
    // The order counts too: the match event is sent ahead of the stage event.
    EXPECT_THAT(sent, ElementsAre("match_start 14", "stage_start -2"));
    EXPECT_FALSE(State().IsShowFightTipsPanel);
}

// The mission writes the mode before it pushes the tip; the home tab rewriting it meanwhile changes nothing.
TEST_F(FightTips, ADeathMatchKeepsItsModeAndCountsNoRankMatch) {
    Save().MatchGameStartTimes = 3;
    Save().GameEnum = static_cast<int>(GameEnum::DEATH_MODE);
    const Heard reveal(EventTypeEnum::StartToRankMatch);
    Hub().IsAutoMatch = true;
    State().RankMatchStart();
    PushTip();
    Save().GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
    // One pass covers both the 0.3 second wait and the one second countdown.
    Pass(1.5f);
    ASSERT_TRUE(Launched());
    EXPECT_EQ(reveal.count, 0);
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::DEATH_MODE));
    EXPECT_EQ(State().MatchKillTotalCount, 999);
    // A clock of 1:30.
    EXPECT_EQ(State().MatchTimer, 1);
    EXPECT_EQ(State().MatchSeconds, 30);
    EXPECT_EQ(Save().MatchGameStartTimes, 3);
    // The scene is drawn at random, so only its range can be checked.
    EXPECT_GE(State().LoadingSceneIndex, 4);
    EXPECT_LE(State().LoadingSceneIndex, 16);
    EXPECT_THAT(sent, ElementsAre("stage_start -10"));
    // The launch clears the flag, so that it does not carry over into the next start.
    EXPECT_FALSE(Hub().IsAutoMatch);
}

TEST_F(FightTips, TheFirstTournamentFightTakesTheFeeAndTheLaterOnesCountTwoAtOnce) {
    Save().MatchLevel = 2;
    Save().PlayerData->PlayerMoney = 5000;
    // A value that no clock would start with: still finding 17 after the launch shows that a
    // tournament fight leaves the clock alone.
    State().MatchSeconds = 17;
    const Heard draw(EventTypeEnum::StartToMatch);
    State().RoundCount = 1;
    PushTip();
    // Level 2 costs 2000, taken from the 5000 as soon as the tip is pushed and not at the launch.
    EXPECT_EQ(Save().PlayerData->PlayerMoney, 3000);
    Pass(0.36f);
    EXPECT_EQ(draw.count, 1);
    Pass(1.04f);
    ASSERT_TRUE(Launched());
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::MATCH_MODE));
    EXPECT_EQ(State().MatchKillTotalCount, 1);
    EXPECT_EQ(State().MatchSeconds, 17);
    EXPECT_GE(State().LoadingSceneIndex, 15);
    EXPECT_LE(State().LoadingSceneIndex, 17);
    EXPECT_EQ(Save().FightGameStartTimes, 1);
    EXPECT_THAT(sent, ElementsAre("fight_start 1", "stage_start -1"));

    // The first fight ended in the loading scene, so the menu has to be loaded again before
    // another tip can be pushed.
    Scene::Load("Menu");
    Step(2);
    // In a later round the tip skips the wait and goes straight to a countdown from 2. The draw
    // event is not sent again and no second fee is taken.
    State().RoundCount = 3;
    PushTip();
    EXPECT_TRUE(Shown("Countdown"));
    EXPECT_EQ(Countdown(), "Starting in 2");
    Pass(1.04f);
    EXPECT_EQ(Countdown(), "Starting in 1");
    Pass(1.04f);
    ASSERT_TRUE(Launched());
    EXPECT_EQ(draw.count, 1);
    EXPECT_EQ(Save().PlayerData->PlayerMoney, 3000);
}

TEST_F(FightTips, CollectAndSurviveWaitsFiveSecondsForTheLobbysFillUp) {
    const Heard fill(EventTypeEnum::StartToChickenModeMatch);
    State().ChickenModeStart();
    PushTip();
    EXPECT_EQ(fill.count, 1);
    // Five seconds of waiting and one of counting make 6: nothing at 5.9, launched at 6.1. The 0.3
    // of MatchTime is not added, or the launch would come only at 6.3.
    Pass(5.9f);
    EXPECT_FALSE(Launched());
    Pass(0.2f);
    ASSERT_TRUE(Launched());
    EXPECT_EQ(State().LoadingSceneIndex, 20);
    EXPECT_EQ(State().MatchKillTotalCount, 50);
    EXPECT_EQ(Save().ChickenGameStartTimes, 1);
    EXPECT_THAT(sent, ElementsAre("stage_start -100"));
}

TEST_F(FightTips, ACancelOrALeftMenuLaunchesNothingAndLetsTheNextStartThrough) {
    Save().GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
    Hub().IsAutoMatch = true;
    State().RankMatchStart();
    PushTip();
    Pass(0.36f);
    // Sent in the middle of the countdown, the last stage at which a start can still be called
    // off.
    EventCenter::Broadcast(EventTypeEnum::CancelMatch);
    // Outlasts what was left of the countdown, so a launch that was merely delayed would be
    // noticed.
    Pass(2);
    EXPECT_FALSE(Launched());
    EXPECT_EQ(Tip().LocalScale(), Vec3(0));
    EXPECT_FALSE(Hub().IsAutoMatch);
    // The mode and the events belong to the launch, so a cancelled start must have changed or sent
    // neither.
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::ZOMBIE_MODE));
    EXPECT_TRUE(sent.empty());

    // Going to another scene during the countdown takes the tip with it.
    Hub().IsAutoMatch = true;
    PushTip();
    Pass(0.36f);
    Scene::Load("Menu");
    Step(2);
    // The flag has to fall even though the tip went with its scene and neither launched nor was
    // cancelled.
    EXPECT_FALSE(State().IsShowFightTipsPanel);
    EXPECT_FALSE(Hub().IsAutoMatch);
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::ZOMBIE_MODE));
}

}  // namespace
}  // namespace qm::test
