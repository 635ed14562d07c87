/*
 * Checks a panel of three missions, each of which rests for fifteen minutes after a start. A start
 * stamps the mission's time in the save, sets the mode and flags, sends an analytics event, and
 * then loads a scene or, for the death match, pushes a tip that counts down first. On later frames
 * the panel compares that stamp with the wall clock to show a timer or open the mission again. The
 * clock is stopped and moved by hand, apart from the frames run by Step and Pass, so the times can
 * be checked exactly.
 */
#include "MenuTest.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Ports.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/modes/Level.h"
#include "game/modes/UIMissionPanel.h"

namespace qm::test {
namespace {

// An empty panel named by the prefab that the fixture writes, so that the home tab can be pushed
// without the real one's contents.
class MissionCover : public UIBase {};
QM_COMPONENT(MissionCover);

/// Keeps what was sent.
class SentEvents final : public Analytics {
public:
    // Holds the fixture's list by reference, because the port owns this object while the tests
    // read the list. The list must outlive the port's use of it.
    explicit SentEvents(std::vector<EventParameters>& sent) : sent(sent) {}
    void Track(const std::string& /*token*/, const EventParameters& pairs) override { sent.push_back(pairs); }

private:
    std::vector<EventParameters>& sent;
};

/// The menu's canvas and the shipped mission panel over a new save, with the wall clock stopped.
class MissionPanel : public MenuTest {
protected:
    MissionPanel() {
        // Nothing moves this clock except Advance, so a lock time equals DateTime::Now() for as
        // long as a test leaves it alone.
        WallClock::StopAt(WallClock::TimePoint(std::chrono::hours(24 * 365 * 55)));
        files.Write("Prefabs/UI/Panel/UIMainPanel.yaml", "MissionCover: {}");
        EnterMenu(3);
        // Put in place after the menu has come up, so whatever the menu sends is not in the list
        // and a test can expect exactly one event.
        Ports::Current().analytics = std::make_unique<SentEvents>(sent);
    }
    ~MissionPanel() override {
        GameManager& state = GameManager::Instance();
        state.IsTaskMode = state.IsUnlessZombie = state.IsMatching = state.IsFinished = false;
        state.IsRankMatching = state.IsShowFightTipsPanel = false;
        MediumManager::Instance().IsAutoMatch = false;
        state.MatchRewardList.clear();
        WallClock::Release();
    }
    // Runs no frame of its own, unlike the helpers of the other panels. A test that reads timers
    // or plates has to call Step first.
    static UIMissionPanel& Open() {
        UIManager::Instance().PushPanel(UIPanelType::UIMissionPanel);
        return *UIManager::Instance().GetUI(UIPanelType::UIMissionPanel)->Owner().Get<UIMissionPanel>();
    }
    // The panel lists its missions in the order of the enum, and the save keeps their lock times
    // in the same order. A value beyond the list throws.
    static Level& Mission(UIMissionPanel& panel, TaskMission mission) {
        return *panel.Missions().at(static_cast<std::size_t>(mission));
    }
    static bool Shown(Level& level, std::string_view path) { return level.Owner().FindBelow(path)->IsActive(); }
    static std::string Timer(Level& level) {
        return level.Owner().FindBelow("Plate/Timer/Time")->Get<Text>()->GetText();
    }
    static DateTime LockTime(TaskMission mission) {
        return Save().MissionLockDataTimeList->at(static_cast<std::size_t>(mission));
    }
    static void SetLockTime(TaskMission mission, DateTime time) {
        Save().MissionLockDataTimeList->at(static_cast<std::size_t>(mission)) = time;
    }

    std::vector<EventParameters> sent;
};

TEST(MissionTimer, ShowsWholeSecondsLeftWithinADay) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 899.99 gives 14:59. Times below zero show as zero, and
    // whole days fall away, so two days and 900 seconds read like 900 seconds.
    for (const Case& c : {Case{900, "00:15:00"}, Case{899.99, "00:14:59"}, Case{0.5, "00:00:00"}, Case{-3, "00:00:00"},
                          Case{3 * 3600 + 61, "03:01:01"}, Case{2 * 86400 + 900, "00:15:00"}})
        EXPECT_EQ(missions::TimerText(c.seconds), c.shown) << c.seconds;
}

TEST_F(MissionPanel, ANewSaveShowsEveryMissionOpenAndRaised) {
    UIMissionPanel& panel = Open();
    Step(2);
    ASSERT_EQ(panel.Missions().size(), 3u);
    for (const Ref<Level>& level : panel.Missions()) {
        EXPECT_TRUE(level->IsUnlocked());
        EXPECT_TRUE(Shown(*level, "btn_Start"));
        EXPECT_TRUE(Shown(*level, "Ready"));
        EXPECT_FALSE(Shown(*level, "Resting"));
        EXPECT_FALSE(Shown(*level, "Plate"));
        // An open mission stands 45 higher than a resting one, which lies at 0.
        EXPECT_FLOAT_EQ(level->Owner().LocalPosition().y, 45);
    }
}

TEST_F(MissionPanel, StartingTheDefenceLocksItFromThePressAndLaunchesItsScene) {
    Level& defence = Mission(Open(), TaskMission::SpecialDefence);
    Step(2);
    State().IsMatching = true;
    // One drawn reward is enough to make this a tournament that is owed a payment, in contrast to
    // the empty one in the next test.
    State().MatchRewardList.emplace_back();
    defence.Begin();
    // The rest counts from the press, not from the end of the mission.
    EXPECT_EQ(LockTime(TaskMission::SpecialDefence), DateTime::Now());
    EXPECT_FALSE(defence.IsUnlocked());
    EXPECT_FALSE(Shown(defence, "btn_Start"));
    EXPECT_TRUE(Shown(defence, "Plate/Timer/Time"));
    EXPECT_FLOAT_EQ(defence.Owner().LocalPosition().y, 0);
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::SPDEFENCE_MODE));
    EXPECT_EQ(State().LoadingSceneIndex, 18);
    EXPECT_TRUE(State().IsTaskMode && State().IsUnlessZombie);
    EXPECT_FALSE(State().IsStageMode);
    // A tournament whose rewards were drawn is finished, to be paid when the menu next opens its bracket.
    EXPECT_TRUE(State().IsMatching && State().IsFinished);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (EventParameters{{"id", "-20"}}));
}

TEST_F(MissionPanel, SurvivalTakesOneOfTheFirstThreeBattleScenesAndEndsAnEmptyTournament) {
    std::set<int> scenes;
    // The scene varies from start to start, so it is collected over many. If the three were
    // equally likely, 30 starts would miss one of them about 16 times in a million.
    for (int i = 0; i < 30; ++i) {
        // The start in the round before has locked the mission; the default time puts that rest
        // long in the past.
        SetLockTime(TaskMission::Survival, DateTime());
        Level& survival = Mission(Open(), TaskMission::Survival);
        // No rewards were drawn, so there is nothing to pay: the tournament is dropped, and
        // IsFinished must stay down as well.
        State().IsMatching = true;
        survival.Begin();
        scenes.insert(State().LoadingSceneIndex);
        // The panel is popped so that the next push is a new entry, which takes in the changed
        // lock time.
        UIManager::Instance().PopPanel("UIMissionPanel");
    }
    EXPECT_EQ(scenes, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::SURVIVAL_MODE));
    EXPECT_FALSE(State().IsMatching || State().IsFinished);
    EXPECT_EQ(sent.back(), (EventParameters{{"id", "-30"}}));
}

// The mode is the mission's from the press: the home tab, opened during the countdown, writes the zombie mode into
// the save, and the tip still launches a death match.
TEST_F(MissionPanel, TheDeathMatchCountsDownInTheTipAndOpeningTheHomeTabMeanwhileKeepsIt) {
    State().MatchTime = 0.3f;
    Level& match = Mission(Open(), TaskMission::DeathMatch);
    Step(2);
    match.Begin();
    EXPECT_EQ(LockTime(TaskMission::DeathMatch), DateTime::Now());
    EXPECT_TRUE(State().IsShowFightTipsPanel && State().IsRankMatching && State().IsTaskMode);
    EXPECT_TRUE(MediumManager::Instance().IsAutoMatch);
    // This mission keeps its five players in the second list, not in the first as the rank lobby
    // does.
    EXPECT_EQ(State().TwoSportPlayerList.size(), 5u);
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::DEATH_MODE));
    UIManager::Instance().PushPanel(UIPanelType::UIMainContentPanel);
    Step();
    // An ASSERT, since the check after the launch means something only if the home tab has really
    // overwritten the mode.
    ASSERT_EQ(Save().GameEnum, static_cast<int>(GameEnum::ZOMBIE_MODE));
    Pass(1.5f);
    ASSERT_EQ(Scene::Name(), "LoadingScene");
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::DEATH_MODE));
    EXPECT_EQ(State().MatchKillTotalCount, 999);
    EXPECT_GE(State().LoadingSceneIndex, 4);
    EXPECT_LE(State().LoadingSceneIndex, 16);
    // A mission's match is launched by the same tip as a rank match but must not be counted as
    // one.
    EXPECT_EQ(Save().MatchGameStartTimes, 0);
    EXPECT_EQ(sent, (std::vector<EventParameters>{{{"id", "-10"}}}));
}

// The rest is spent at the press, also when the match is then cancelled, as the rank lobby's button does it.
TEST_F(MissionPanel, ACancelledDeathMatchStaysLockedAndLetsTheOtherMissionsStart) {
    UIMissionPanel& panel = Open();
    Step(2);
    Mission(panel, TaskMission::DeathMatch).Begin();
    Pass(0.5f);
    // Cancels in the lobby's way: the match flag goes down, the event is sent, and the tip's flag
    // follows. Two seconds later nothing may have been loaded.
    State().IsRankMatching = false;
    EventCenter::Broadcast(EventTypeEnum::CancelMatch);
    State().IsShowFightTipsPanel = false;
    Pass(2);
    EXPECT_NE(Scene::Name(), "LoadingScene");
    EXPECT_FALSE(Mission(panel, TaskMission::DeathMatch).IsUnlocked());
    // Only the cancelled mission rests; the flags it left behind must not hold up another one.
    Mission(panel, TaskMission::SpecialDefence).Begin();
    EXPECT_EQ(State().LoadingSceneIndex, 18);
}

TEST_F(MissionPanel, APressWhileAMatchIsMadeOrATipIsOpenSpendsNothing) {
    Level& survival = Mission(Open(), TaskMission::Survival);
    Step(2);
    const DateTime before = LockTime(TaskMission::Survival);
    // Raises one flag at a time and lowers it again, which shows that either alone is enough to
    // refuse the press. Neither the lock time, the task flag nor the event list may change.
    for (bool* busy : {&State().IsRankMatching, &State().IsShowFightTipsPanel}) {
        *busy = true;
        survival.Begin();
        *busy = false;
    }
    EXPECT_EQ(LockTime(TaskMission::Survival), before);
    EXPECT_TRUE(survival.IsUnlocked());
    EXPECT_FALSE(State().IsTaskMode);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MissionPanel, AMissionThatOpensWhileShownKeepsItsPlateUntilTheNextEntry) {
    // Puts the start 898 seconds back, so 2 of the 900 seconds of rest remain.
    SetLockTime(TaskMission::DeathMatch, DateTime::Now().Plus(-(15 * 60 - 2)));
    UIMissionPanel& panel = Open();
    Level& match = Mission(panel, TaskMission::DeathMatch);
    Step();
    EXPECT_EQ(Timer(match), "00:00:02");
    EXPECT_TRUE(Shown(match, "Resting"));
    WallClock::Advance(1.5);
    Step();
    // Half a second is left: the timer already reads zero because fractions are cut, but the
    // mission is still locked.
    EXPECT_EQ(Timer(match), "00:00:00");
    EXPECT_FALSE(match.IsUnlocked());
    WallClock::Advance(0.5);
    Step();
    // Exactly 900 seconds have passed, and the limit itself already counts as over.
    EXPECT_TRUE(match.IsUnlocked());
    EXPECT_TRUE(Shown(match, "btn_Start") && Shown(match, "Ready"));
    EXPECT_FALSE(Shown(match, "Resting") || Shown(match, "Plate/Timer/Time"));
    // The button and the ready view change at once, while the plate and the lower position stay
    // until the panel is entered again, so the entry does not jump while it is being looked at.
    EXPECT_TRUE(Shown(match, "Plate"));
    EXPECT_FLOAT_EQ(match.Owner().LocalPosition().y, 0);

    // The test goes on using panel and match after this pop, so it relies on the manager keeping
    // the panel object for the next push.
    UIManager::Instance().PopPanel("UIMissionPanel");
    Open();
    Step();
    EXPECT_FALSE(Shown(match, "Plate"));
    EXPECT_FLOAT_EQ(match.Owner().LocalPosition().y, 45);
    // Started again, it shows its timer once more.
    Level& survival = Mission(panel, TaskMission::Survival);
    // One second of rest remains. The panel is reopened to take in the new time, and the clock
    // then passes the limit while the mission is on view.
    SetLockTime(TaskMission::Survival, DateTime::Now().Plus(-(15 * 60 - 1)));
    UIManager::Instance().PopPanel("UIMissionPanel");
    Open();
    WallClock::Advance(1);
    Step();
    ASSERT_TRUE(survival.IsUnlocked());
    survival.Begin();
    // The timer had been hidden when the rest ran out with the plate still up, so the start has to
    // switch it on again.
    EXPECT_TRUE(Shown(survival, "Plate/Timer/Time"));
}

TEST_F(MissionPanel, AClockSetBackKeepsTheMissionLockedUntilItsTimeComesRound) {
    // The stored start lies two days and one hour ahead of now. With the rest that leaves two
    // days, one hour and fifteen minutes, of which the timer shows only 01:15:00 because it drops
    // whole days.
    SetLockTime(TaskMission::SpecialDefence, DateTime::Now().Plus(2 * 86400 + 3600));
    Level& defence = Mission(Open(), TaskMission::SpecialDefence);
    Step();
    EXPECT_FALSE(defence.IsUnlocked());
    EXPECT_EQ(Timer(defence), "01:15:00");
}

}  // namespace
}  // namespace qm::test
