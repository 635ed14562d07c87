/*
 * Runs the battle controller and the enemy spawner in a small scene and checks how a battle
 * starts, warns, revives and ends. The fixture writes the prefabs and the scene, loads it in
 * single mode, and a test that needs another mode calls LoadIn again, which replaces the
 * controller behind InitGameManager::instance. Tests then call the controller directly, let time
 * run with Pass or Step, and read the scene objects, the battle data or the GameManager singleton.
 * A result panel appears some time after the end is called, so tests on it pass 1.5 seconds before
 * they count.
 */
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/battle/TriggerVolumes.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Counts how often the end-of-battle screen comes up.
class EndProbe : public UIBase {
public:
    // Static because the panel is built from its prefab and the tests hold no pointer to it. The
    // count outlives a test, so the fixture's constructor sets it back to 0.
    static inline int entered = 0;
    void OnEnter() override { ++entered; }
};
QM_COMPONENT(EndProbe);

// Both result panels carry EndProbe, so the count rises whichever of them a mode brings up.
class Battle : public WorldTest {
protected:
    Battle() {
        EndProbe::entered = 0;
        files.Write("Prefabs/UI/Panel/UICompletePanel.yaml", "EndProbe: {}");
        files.Write("Prefabs/UI/Panel/UIMutilInfoPanel.yaml", "EndProbe: {}");
        // Three badge groups with the same layout: F comes first and the six pips follow, an order
        // that Lit relies on.
        files.Write("Prefabs/UI/Effect/HeadShot 1.yaml", R"(
children:
  ui (4): {active: false, children: {F: {Image: {}}, P1: {}, P2: {}, P3: {}, P4: {}, P5: {}, P6: {}}}
  ui (5): {active: false, children: {F: {Image: {}}, P1: {}, P2: {}, P3: {}, P4: {}, P5: {}, P6: {}}}
  ui (6): {active: false, children: {F: {Image: {}}, P1: {}, P2: {}, P3: {}, P4: {}, P5: {}, P6: {}}}
)");
        for (const char* effect : {"Zhua", "NianYe", "Warning"})
            files.Write(Format("Prefabs/UI/Effect/{}.yaml", effect), "Rect: {}");
        // The distances here are used by the tests below. Far is the one way point more than 20
        // from the origin, and the start points lie at x = 2 * index with z = -10 for Team and 10
        // for Enemy.
        files.Write("Scenes/Fight.yaml", R"(
children:
  UICanvas: {Canvas: {}, children: {StackPanel: {}}}
  Map:
    children:
      Player: {}
      Near1: {tag: WayPoint, position: [0, 0, 5]}
      Near2: {tag: WayPoint, position: [5, 0, 0]}
      Far: {tag: WayPoint, position: [0, 0, 30]}
      Spawns:
        EnemyDemo: {}
        children:
          MultiMode:
            children:
              Team: {children: {0: {position: [0, 0, -10]}, 1: {position: [2, 0, -10]}, 2: {position: [4, 0, -10]}, 3: {position: [6, 0, -10]}, 4: {position: [8, 0, -10]}}}
              Enemy: {children: {0: {position: [0, 0, 10]}, 1: {position: [2, 0, 10]}, 2: {position: [4, 0, 10]}, 3: {position: [6, 0, 10]}, 4: {position: [8, 0, 10]}}}
  Battle: {InitGameManager: {}}
)");
        LoadIn(GameEnum::SINGLE_MODE);
    }
    // The mode goes into the save before the scene loads, so the new controller finds it when it
    // starts.
    void LoadIn(GameEnum mode) {
        GameManager::Instance().save->GameEnum = static_cast<int>(mode);
        Scene::Load("Fight");
        Step();
    }
    // Gives one entry for each active group, its name and its number of active pips, such as "ui
    // (5) 1". Counting starts at child 1 because child 0 is F, not a pip.
    static std::vector<std::string> Lit(const Object& badge) {
        std::vector<std::string> lit;
        for (const Ref<Object>& group : badge.Children()) {
            if (!group->IsActiveSelf()) continue;
            int pips = 0;
            for (int i = 1; i < group->ChildCount(); ++i) pips += group->Child(i).IsActiveSelf() ? 1 : 0;
            lit.push_back(Format("{} {}", group->Name(), pips));
        }
        return lit;
    }
    static InitGameManager& Controller() { return *InitGameManager::instance; }
};

TEST_F(Battle, TheFirstEndStandsAndLaterEndsDoNothing) {
    Controller().Victory();
    Controller().Defeat();
    Controller().Victory();
    EXPECT_TRUE(GameManager::Instance().IsWin) << "a defeat after the victory must not turn it into a loss";
    EXPECT_TRUE(Controller().IsGameFinished);
    Pass(1.5f);
    EXPECT_EQ(EndProbe::entered, 1) << "the end is settled once";
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UICompletePanel");
}

namespace stops {
int heard = 0;
// A free function with a global counter, since CallBack::Of takes the function as a template
// argument and so leaves no room for a capturing lambda.
void Heard() { ++heard; }
}  // namespace stops

TEST_F(Battle, TheEndOfARankOrDeathMatchStopsTheBotsAndOtherEndsDoNot) {
    struct Case {
        GameEnum mode;
        bool won;
        int stops;
    };
    // A rank match stops the bots on a win and on a loss, but a death match only on a win: its
    // lost case expects 0.
    for (const Case& c : {Case{GameEnum::MULTIPLAY_MODE, true, 1}, Case{GameEnum::MULTIPLAY_MODE, false, 1},
                          Case{GameEnum::DEATH_MODE, true, 1}, Case{GameEnum::DEATH_MODE, false, 0},
                          Case{GameEnum::ZOMBIE_MODE, true, 0}}) {
        LoadIn(c.mode);
        // Set to 0 and subscribed after the load, so nothing broadcast while loading is counted.
        // The listener is removed again within the same case, or it would still be registered when
        // the next one adds it.
        stops::heard = 0;
        EventCenter::AddListener(EventTypeEnum::StopAllFighting, CallBack<>::Of<&stops::Heard>());
        c.won ? Controller().Victory() : Controller().Defeat();
        EventCenter::RemoveListener(EventTypeEnum::StopAllFighting, CallBack<>::Of<&stops::Heard>());
        EXPECT_EQ(stops::heard, c.stops) << static_cast<int>(c.mode) << (c.won ? " won" : " lost");
    }
}

// Covers both orders: the connection is lost while a settled end still waits for its panel, and
// before any end has come. In neither may the panel appear.
TEST_F(Battle, ABattleStoppedForALostConnectionIsNeverSettled) {
    Controller().Victory();  // its result panel is still to come
    Controller().StopPing();
    Controller().Defeat();
    Pass(1.5f);
    EXPECT_EQ(EndProbe::entered, 0);

    LoadIn(GameEnum::ZOMBIE_MODE);
    Controller().StopPing();
    Controller().Victory();
    Controller().Defeat();
    Pass(1.5f);
    EXPECT_EQ(EndProbe::entered, 0);
}

TEST_F(Battle, ADefeatStandsAgainstALaterVictory) {
    Controller().Defeat();
    Controller().Victory();
    Pass(1.5f);
    EXPECT_FALSE(GameManager::Instance().IsWin);
    EXPECT_EQ(EndProbe::entered, 1);
}

TEST_F(Battle, ThePlayerStartsOnTheSpawnersPointFacingTheOtherSide) {
    EnemyDemo& spawner = *EnemyDemo::instance;
    const Vec3 start = spawner.GetPlayerInitPos();
    const Vec3 facing = spawner.GetPlayerDirect();
    // The spawner picks the index, so the expected point is worked out from it: index 2 must give
    // x = 4. The side is open too, hence the absolute z.
    EXPECT_EQ(start.x, 2.f * static_cast<float>(spawner._playerPosIndex));
    EXPECT_EQ(std::abs(start.z), 10.f);
    // The opposite start has the same x and the reverse z, so from z = 10 the direction is (0, 0,
    // -20).
    EXPECT_EQ(facing, Vec3(0, 0, -2 * start.z)) << "level and not normalised, to the same-index start opposite";
    EXPECT_EQ(Controller().playerTransform->Position(), start);
}

TEST_F(Battle, AFloorFifteenMetresBelowThePlayerCatchesFallsOutsideCollectAndSurvive) {
    const Vec3 player = Controller().playerTransform->Position();
    // The ray keeps the single mode start point and is used again after the second load, where it
    // must hit nothing within 100.
    const Ray down{player, {0, -1, 0}};
    const std::optional<RayHit> floor = Physics::Raycast(down, 100);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->point.y, player.y - 15, 1e-3f);

    LoadIn(GameEnum::CHICKEN_MODE);
    EXPECT_FALSE(Physics::Raycast(down, 100)) << "collect-and-survive has its pickups instead";
}

TEST_F(Battle, ZombiesSpawnAwayFromThePlayerWhereTheyCan) {
    EnemyDemo& spawner = *EnemyDemo::instance;
    // From the origin Near1 and Near2 are 5 away and Far is 30, so each of the ten draws must give
    // Far.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(spawner.ZombieSpawnPoint({0, 0, 0})->Name(), "Far");
    std::set<std::string> drawn;
    // From z = 12 the points are 7, 13 and 18 away, so none is far enough. If they are equally
    // likely, thirty draws miss one of them about once in 60,000 runs.
    for (int draw = 0; draw < 30; ++draw) drawn.insert(spawner.ZombieSpawnPoint({0, 0, 12})->Name());
    EXPECT_EQ(drawn, (std::set<std::string>{"Near1", "Near2", "Far"})) << "all within 20 m: the drawn one stands";
}

TEST_F(Battle, ASecondWarningWithinItsTimeKeepsItShowingFromThen) {
    Controller().PlayWarningTip();
    Pass(2);
    Controller().PlayWarningTip();
    // Now 4.5 seconds after the first call and 2.5 after the second. One second later the warning
    // is gone, so its time is between 2.5 and 3.5 seconds, and without the restart it would
    // already be hidden here.
    Pass(2.5f);
    const Object& warning = *Scene::Find("UICanvas/Warning");
    EXPECT_TRUE(warning.IsActive());
    Pass(1);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_FALSE(Controller().isShowWarning);
}

TEST_F(Battle, TheVolumesEndTheBattleOnceAndStayQuietAfter) {
    Object& volume = Make("BoxCollider: {trigger: true}\nGameOverTrigger: {}\nWarningTrigger: {}");
    Object& body = Make("BoxCollider: {}");
    // The handler is called directly, so the volumes need no real contact in the physics.
    volume.Get<GameOverTrigger>()->OnTriggerEnter(*body.Get<Collider>());
    EXPECT_TRUE(Controller().IsGameFinished);
    EXPECT_TRUE(GameManager::Instance().IsWin);
    volume.Get<WarningTrigger>()->OnTriggerEnter(*body.Get<Collider>());
    EXPECT_FALSE(Controller().isShowWarning) << "no warning after the end";
}

TEST_F(Battle, TheCircleComparesLevelDistancesWithTheEdge) {
    Object& circle = Make("position: [0, 5, 0]\nchildren: {Edge: {position: [3, 0, 4]}}");
    Controller().ChickenCircle = &circle;
    // The edge lies at (3, 0, 4), a radius of 5, and the point is level exactly 5 away: on the
    // line still counts as inside.
    EXPECT_FALSE(Controller().CheckIsOutOfCircle({4, -50, 3})) << "height does not count";
    EXPECT_TRUE(Controller().CheckIsOutOfCircle({5.1f, 5, 0}));
    // The edge's own offset in height belongs to the radius.
    circle.Child(0).SetLocalPosition({3, 12, 4});
    // With the edge raised to (3, 12, 4) the radius is 13, so 9 is inside. Measured level, the
    // radius would stay 5 and the point would be out.
    EXPECT_FALSE(Controller().CheckIsOutOfCircle({9, 0, 0}));
}

TEST_F(Battle, TheBadgeShowsTheStreakInTiersOfSix) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    const Object& badge = *Scene::Find("UICanvas")->Find("HeadShot 1");
    struct Case {
        int streak;
        std::vector<std::string> lit;
    };
    // Streaks 1 to 6 light the first group, 7 to 12 the second and higher ones the third. A streak
    // of 20 would be the eighth pip of the third group, but it stops at 6.
    for (const Case& c : {Case{1, {"ui (4) 1"}}, Case{6, {"ui (4) 6"}}, Case{7, {"ui (5) 1"}}, Case{13, {"ui (6) 1"}},
                          Case{20, {"ui (6) 6"}}}) {
        // Clears what the previous case lit, so Lit reports this kill alone.
        for (const Ref<Object>& group : badge.Children()) group->SetActive(false);
        Controller().StreakKillCount = c.streak;
        Controller().HeadShot("me", "them");
        EXPECT_EQ(Lit(badge), c.lit) << c.streak << " kills";
    }
    Pass(2);
    EXPECT_TRUE(Lit(badge).empty()) << "the badge hides once it has faded";
}

TEST_F(Battle, KillsShowNoBadgeOutsideTheModesWithRevive) {
    const Object& badge = *Scene::Find("UICanvas")->Find("HeadShot 1");
    Controller().StreakKillCount = 3;
    Controller().NormalShot("me", "them");
    EXPECT_TRUE(Lit(badge).empty());
}

TEST_F(Battle, TheKillThatEndsAMatchShowsNoBadgeOverTheBoard) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    const Object& badge = *Scene::Find("UICanvas")->Find("HeadShot 1");
    Controller().StreakKillCount = 3;
    Controller().Victory();
    Controller().HeadShot("me", "them");
    EXPECT_TRUE(Lit(badge).empty());
    EXPECT_FALSE(badge.IsActiveSelf());
}

TEST_F(Battle, AnEndDuringARevivesStopsItAndThePlayerStaysHidden) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    Object& player = Make("{}");
    Controller().FPSController = &player;
    Controller().Revive();
    EXPECT_FALSE(player.IsActiveSelf());
    Pass(4);
    Controller().Defeat();
    // Seven seconds after the revive began, past the 6.1 within which the next test sees the
    // player return.
    Pass(3);
    EXPECT_FALSE(player.IsActiveSelf());
}

TEST_F(Battle, ARevivePutsThePlayerBackAtFullHealth) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    Object& player = Make("position: [30, 0, 30]");
    Controller().FPSController = &player;
    // The revive fills health up to PlayerPropValue.health, so a value set here shows that it is
    // read and not fixed.
    Controller().battleData->PlayerPropValue.health = 250;
    Controller().battleData->SetPlayerHp(0);
    Controller().Revive();
    Pass(6.1f);
    EXPECT_TRUE(player.IsActiveSelf());
    EXPECT_EQ(player.Position(), Controller().playerTransform->Position());
    EXPECT_EQ(Controller().battleData->PlayerHp(), 250);
}

TEST_F(Battle, TheCircleShrinksWhileItsScaleIsTenOrMore) {
    LoadIn(GameEnum::CHICKEN_MODE);
    Object& circle = Make("scale: [10.1, 10.1, 1]\nchildren: {Edge: {position: [1, 0, 0]}}");
    Controller().ChickenCircle = &circle;
    Controller().shrinkSpeed = 5;  // 0.1 a frame
    // The scale goes 10.1, 10.0, 9.9, and the third step leaves it there because it is below 10.
    Step(3);
    EXPECT_NEAR(circle.LocalScale().x, 9.9f, 1e-4f) << "10 still shrinks once more, then it stops";
    EXPECT_EQ(circle.LocalScale().z, 1.f);
}

TEST_F(Battle, NoVirtualKillTakesTheLastOpponentsThatAreInPlay) {
    LoadIn(GameEnum::CHICKEN_MODE);
    BattleDataModel& model = *Controller().battleData;
    model.SetTotalCount(99);
    // Two of the 99 are left and two stand in listEnemy, so a virtual kill would count one that
    // the player can still meet. With one removed, a single kill is free: the count goes to 98 and
    // stops again.
    model.SetKillCount(97);
    EnemyDemo::instance->listEnemy = {&Make("{}"), &Make("{}")};
    Pass(7);
    EXPECT_EQ(model.KillCount(), 97);
    EnemyDemo::instance->listEnemy.pop_back();
    Pass(6);
    EXPECT_EQ(model.KillCount(), 98) << "one fewer in play, so one falls to the kill feed";
}

/// The best bot of either roster wears the mark, unless the player leads; a bar whose bot has gone is passed over.
TEST_F(Battle, TheBestBotIsMarkedAndGoneBarsArePassedOver) {
    GameManager& state = GameManager::Instance();
    const auto bot = [](int uid, int score) {
        return std::make_shared<SportPlayerInfo>(SportPlayerInfo{.UID = uid, .Score = score});
    };
    // The entry with 1000 holds the player's place, so its 9 must not compete. The best bots are
    // then 2001 and 2002 with 4 each.
    state.OneSportPlayerList = {bot(1000, 9), bot(1001, 2)};
    state.TwoSportPlayerList = {bot(2001, 4), bot(2002, 4)};
    EnemyDemo& spawner = *EnemyDemo::instance;
    // Builds a health bar with a hidden MVP mark and registers it with the spawner under the given
    // id.
    const auto bar = [&](int uid) {
        Object& made = Make("{children: {MVP: {active: false}}}");
        made.Add<HealthBillboardManager>();
        spawner.SetAIHealthMng(uid, made.Get<HealthBillboardManager>());
        return Ref(&made);
    };
    const Ref<Object> mate = bar(1001);
    const Ref<Object> first = bar(2001);
    const Ref<Object> second = bar(2002);
    Ref<Object> gone = bar(2003);
    // The spawner was given this bar and nothing here takes it out again, so the refresh has to
    // cope with an entry whose object is destroyed.
    gone->Destroy();
    Step();
    Controller().battleData->PlayerKIllCount = 3;
    spawner.FreshAIMvpShow();
    EXPECT_TRUE(second->Find("MVP")->IsActiveSelf())
        << "a later one wins a tie, and the player's 9 points do not count";
    EXPECT_FALSE(first->Find("MVP")->IsActiveSelf());
    EXPECT_FALSE(mate->Find("MVP")->IsActiveSelf());

    // With 4 the player draws level with the best bots, and a tie is enough to lead. The mark is
    // hidden by hand first, so a refresh that set it again would show.
    Controller().battleData->PlayerKIllCount = 4;
    second->Find("MVP")->SetActive(false);
    spawner.FreshAIMvpShow();
    EXPECT_FALSE(second->Find("MVP")->IsActiveSelf()) << "the player leads";
    // The rosters belong to a singleton and this fixture does not clear them, so they would reach
    // the next test.
    state.OneSportPlayerList.clear();
    state.TwoSportPlayerList.clear();
}

}  // namespace
}  // namespace qm::test
