/*
 * Tests how EnemyDemo brings bots into a battle in each mode, and what follows when they are hurt
 * or killed. The fixture prepares the preloader, a small map and two rosters on the shared
 * GameManager; LoadIn then saves the mode and loads the map, so test settings that the start reads
 * must be made before it. A bot comes from the preloader's queue or, once that is spent, from a
 * template chosen by its participant's gun. Damage goes through ZombieHealth, which leads to the
 * kill counts, the participants' scores and the feed. Most tests first wait out the spawn shield.
 */
#include "engine/ai/BehaviourTree.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/InGameObjLoadManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"
#include "game/framework/EventCenter.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// The last row of the kill feed.
struct FeedRow {
    std::string killer, victim;
    bool headShot = false, ownSide = false;
    // Tells a row that was delivered with empty names from no row at all, since an empty killer is
    // an expected result.
    bool told = false;
    // Replaces the whole row, so nothing of an earlier kill can remain in it.
    void Add(std::string who, std::string whom, bool head, bool ours) { *this = {who, whom, head, ours, true}; }
};

/// A battle scene with both sides' start points, the plain mode's points and a few waypoints, the shipped bot
/// templates in the preloader, and rosters made by hand.
class Spawner : public WorldTest {
protected:
    Spawner() {
        MediumManager& hub = *Make("MediumManager: {}").Get<MediumManager>();
        // Loading takes several steps. The loop is bounded, so a load that never finishes ends in
        // failing tests and not in a hang.
        for (int i = 0; i < 100 && !hub.IsLoadFinished; ++i) Step();
        Make(R"(
InGameObjLoadManager:
  _teamPrefabs: [Prefabs/Bot/PistolTeammateNew, Prefabs/Bot/ShotGunTeammateNew, Prefabs/Bot/PistolEnemyNew,
                 Prefabs/Bot/SMGEnemyNew, Prefabs/Bot/RifleEnemyNew, Prefabs/Bot/SREnemyNew, Prefabs/Bot/ShotGunEnemyNew]
  _enemyPrefabs: [Prefabs/Bot/PistolEnemyNew, Prefabs/Bot/ShotGunEnemyNew]
)");
        for (const char* panel : {"UICompletePanel", "UIMutilInfoPanel"})
            files.Write(Format("Prefabs/UI/Panel/{}.yaml", panel), "{}");
        for (const char* effect : {"Zhua", "NianYe", "Warning"})
            files.Write(Format("Prefabs/UI/Effect/{}.yaml", effect), "Rect: {}");
        // Both sides' points run along x at 0, 2, 4, 6 and 8, so a point's index is half its x.
        // Team lies at z -10 and Enemy at z 10, which lets a position alone tell side and point.
        // The points of the plain mode share z 40.
        files.Write("Scenes/Fight.yaml", R"(
children:
  UICanvas: {Canvas: {}, children: {StackPanel: {}}}
  Map:
    children:
      Player: {}
      West: {tag: WayPoint, position: [-20, 0, 0]}
      East: {tag: WayPoint, position: [20, 0, 0]}
      North: {tag: WayPoint, position: [0, 0, 30]}
      Spawns:
        EnemyDemo: {}
        children:
          ZombieMode: {children: {A: {position: [0, 0, 40]}, B: {position: [10, 0, 40]}}}
          MultiMode:
            children:
              Team: {children: {0: {position: [0, 0, -10]}, 1: {position: [2, 0, -10]}, 2: {position: [4, 0, -10]}, 3: {position: [6, 0, -10]}, 4: {position: [8, 0, -10]}}}
              Enemy: {children: {0: {position: [0, 0, 10]}, 1: {position: [2, 0, 10]}, 2: {position: [4, 0, 10]}, 3: {position: [6, 0, 10]}, 4: {position: [8, 0, 10]}}}
  Battle: {InitGameManager: {}}
)");
        GameManager& state = GameManager::Instance();
        // Ids encode side and place: 1000 plus the index for the player's roster, 2000 plus the
        // index for the other. The tests count on this when they name a killer by id.
        state.OneSportPlayerList = {
            Record(1000, "Me", WeaponTypeEnum::Rifle), Record(1001, "Ada", WeaponTypeEnum::Psitol),
            Record(1002, "Bo", WeaponTypeEnum::ShotGun), Record(1003, "Cy", WeaponTypeEnum::Psitol),
            Record(1004, "Di", WeaponTypeEnum::Psitol)};
        state.OneSportPlayerList[0]->IsPlayer = true;
        state.TwoSportPlayerList = {
            Record(2000, "Eve", WeaponTypeEnum::ShotGun), Record(2001, "Fay", WeaponTypeEnum::Psitol),
            Record(2002, "Gus", WeaponTypeEnum::Psitol), Record(2003, "Hal", WeaponTypeEnum::Psitol),
            Record(2004, "Ivy", WeaponTypeEnum::Psitol)};
    }
    // The rosters, the start flag and the tournament opponent sit on the shared GameManager and
    // would otherwise reach the next test.
    ~Spawner() override {
        GameManager& state = GameManager::Instance();
        state.IsStart = false;
        state.OneSportPlayerList.clear();
        state.TwoSportPlayerList.clear();
        state.FightPlayerInfo = nullptr;
    }
    static std::shared_ptr<SportPlayerInfo> Record(int uid, std::string name, WeaponTypeEnum gun) {
        auto record = std::make_shared<SportPlayerInfo>();
        record->UID = uid;
        record->Name = std::move(name);
        // The flight test counts down from this 50, and any hit above it kills a participant's bot
        // at once.
        record->Health = 50;
        record->Damage = 10;
        record->GunData = GunData{};
        record->GunData->WeaponTypeEnum = gun;
        return record;
    }
    // The count index chooses the size of a side: 0 gives three and the default 2 gives five, the
    // player included on his own side.
    void LoadIn(GameEnum mode, int playerCount = 2) {
        SaveData::Instance().GameEnum = static_cast<int>(mode);
        SaveData::Instance().MatchPlayerCountIndex = playerCount;
        Scene::Load("Fight");
        Step();
    }
    static EnemyDemo& Demo() { return *EnemyDemo::instance; }
    static std::string TemplateOf(const Ref<Object>& bot) { return bot->Get<MonsterAgent>()->templateName; }
    static std::vector<std::string> Names(const std::vector<Ref<Object>>& bots) {
        std::vector<std::string> names;
        for (const Ref<Object>& bot : bots) names.push_back(bot->Name());
        return names;
    }
};

/// With the count index 0 each side brings three of its roster; the player's own record brings no bot but takes
/// its turn, and team-mates fill the points of the player's side around the player's own.
TEST_F(Spawner, ARankMatchBringsInBothRostersOnTheirSidesAroundThePlayer) {
    LoadIn(GameEnum::MULTIPLAY_MODE, 0);
    EnemyDemo& spawner = Demo();
    EXPECT_EQ(spawner.EnemyCount, 3);
    Pass(1);
    ASSERT_EQ(Names(spawner.listTeam), (std::vector<std::string>{"Ada", "Bo"}));
    ASSERT_EQ(Names(spawner.listEnemy), (std::vector<std::string>{"Eve", "Fay", "Gus"}));
    EXPECT_EQ(TemplateOf(spawner.listTeam[1]), "ShotGunTeammateNew") << "by the gun of the participant";
    EXPECT_EQ(TemplateOf(spawner.listEnemy[0]), "ShotGunEnemyNew");

    // The draw decides which end the player's side gets: below 0.5 it is the Team points at z -10,
    // otherwise the Enemy points at z 10. The test follows the draw, so it holds for both.
    const float ours = spawner._initPosRange < 0.5f ? -10.f : 10.f;
    for (int i = 1; i <= 2; ++i) {
        // Turn 0 belongs to the player, who brings no bot, so the mate of turn 1 is the first in
        // the list.
        const Ref<Object>& mate = spawner.listTeam[i - 1];
        EXPECT_EQ(mate->Position(), Vec3(2.f * static_cast<float>(spawner.TeamPointIndex(i)), 0, ours));
        EXPECT_NEAR(mate->Forward().z, ours < 0 ? 1.f : -1.f, 1e-4f) << "facing the other side";
        EXPECT_TRUE(mate->Get<MonsterAgent>()->teamMate);
        EXPECT_EQ(mate->GetLayer(), Layer::Named("Team"));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(spawner.listEnemy[i]->Position(), Vec3(2.f * static_cast<float>(i), 0, -ours));
        EXPECT_EQ(spawner.listEnemy[i]->Get<MonsterAgent>()->playerInfo->UID, 2000 + i);
    }
}

TEST_F(Spawner, TeamMatesStandAroundThePlayersPoint) {
    LoadIn(GameEnum::MULTIPLAY_MODE);
    EnemyDemo& spawner = Demo();
    // The player's point is fixed by hand, because the expected order depends on it. With the
    // player on 2, turns 1 to 4 fill 0, 1, 3 and 4 and leave out the occupied one.
    spawner._playerPosIndex = 2;
    const std::vector<int> points{spawner.TeamPointIndex(1), spawner.TeamPointIndex(2), spawner.TeamPointIndex(3),
                                  spawner.TeamPointIndex(4)};
    EXPECT_EQ(points, (std::vector<int>{0, 1, 3, 4}));
}

/// A bot brought back after its death finds the preloader's queue spent, and is made from the template of its gun;
/// while the queue holds bots, the next one serves whatever the participant.
TEST_F(Spawner, ABotComesFromTheQueueOrElseFromItsTemplate) {
    LoadIn(GameEnum::DEATH_MODE);
    EnemyDemo& spawner = Demo();
    EXPECT_EQ(spawner.EnemyCount, 5);
    // The opening bots have to be in before the queue is looked at, as they draw on it too.
    Pass(2);
    std::deque<Ref<Object>>& queue = InGameObjLoadManager::Instance().enemyObjQueue;
    ASSERT_TRUE(queue.empty());
    const auto eve = GameManager::Instance().TwoSportPlayerList[0];
    const Ref<Object> made = spawner.CreateMultiPlayer(3, eve, false);
    ASSERT_TRUE(made);
    EXPECT_EQ(TemplateOf(made), "ShotGunEnemyNew");
    EXPECT_EQ(made->Name(), "Eve");
    EXPECT_TRUE(made->IsActive());

    Object& queued = Instantiate(Resources::Require<Template>("Prefabs/Bot/PistolEnemyNew"));
    queued.SetActive(false);
    queue.push_back(Ref(&queued));
    // A pistol bot is handed out for Eve, who carries a shotgun: a waiting bot is used as it is,
    // without a look at the gun.
    EXPECT_EQ(spawner.CreateMultiPlayer(1, eve, false).Get(), &queued);
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(spawner.CreateMultiPlayer(0, GameManager::Instance().OneSportPlayerList[0], true))
        << "the player's own record brings no bot";
}

/// In a death match a dead bot's kill is credited, and 3 s later the same participant is back at one of the start
/// points 1 to 4 of its side, while the body is gone a little later.
TEST_F(Spawner, ADeadBotOfAMatchIsCreditedAndComesBackThreeSecondsLater) {
    LoadIn(GameEnum::DEATH_MODE);
    Pass(2);
    EnemyDemo& spawner = Demo();
    ASSERT_EQ(spawner.listEnemy.size(), 5U);
    const Ref<Object> fay = spawner.listEnemy[1];
    const auto record = fay->Get<MonsterAgent>()->playerInfo;
    const auto cy = GameManager::Instance().OneSportPlayerList[3];
    BattleDataModel& model = *InitGameManager::instance->battleData;
    // The count is set to a known start, so that the 1 expected below comes from this kill alone.
    model.SetKillCount(0);
    Pass(3);  // the spawn shield
    // Id 1003 is Cy, the fourth of the player's roster, and 500 is far above the bot's 50 health.
    fay->Get<ZombieHealth>()->TakeDamage(1003, 500, nullptr);
    EXPECT_EQ(record->Died, 1);
    EXPECT_EQ(cy->Score, 1);
    EXPECT_EQ(model.BlueKillCount(), 1);
    EXPECT_EQ(model.KillCount(), 1);
    EXPECT_EQ(spawner.listEnemy.size(), 4U);

    // The waits end at 2.9 and 3.1 seconds after the death, on either side of the three-second
    // return.
    Pass(2.9f);
    EXPECT_EQ(spawner.listEnemy.size(), 4U);
    Pass(0.2f);
    ASSERT_EQ(spawner.listEnemy.size(), 5U);
    const Ref<Object> back = spawner.listEnemy.back();
    EXPECT_NE(back.Get(), fay.Get());
    EXPECT_EQ(back->Name(), "Fay");
    EXPECT_EQ(back->Get<MonsterAgent>()->playerInfo, record);
    const float x = back->Position().x;
    // The x is twice the point's index, so 2 to 8 stand for points 1 to 4, and 0 would mean the
    // excluded first point.
    EXPECT_TRUE(x == 2 || x == 4 || x == 6 || x == 8) << x;
    Pass(2);
    EXPECT_FALSE(fay);
}

/// Who is named and which side is credited, by the id of the killer; the feed marks the player's side as its own.
TEST_F(Spawner, ABotsDeathIsCreditedByTheKillersId) {
    LoadIn(GameEnum::DEATH_MODE);
    Pass(4);
    EnemyDemo& spawner = Demo();
    BattleDataModel& model = *InitGameManager::instance->battleData;
    FeedRow row;
    const auto listener = CallBack<std::string, std::string, bool, bool>::Of<&FeedRow::Add>(row);
    // The same listener value is kept for the removal at the end, which has to come before the row
    // it writes to goes out of scope.
    EventCenter::AddListener(EventTypeEnum::AddKillSettlement, listener);
    struct Case {
        int uid;
        std::string killer;
        int blue, red;
        bool ownSide;
    };
    // The counts are running totals over all cases. Ids 0 and -1000 credit nobody, 1002 and 2004
    // credit their own side, and 1 has no name but still counts for the player's side, which
    // brings blue to 2.
    const Case cases[] = {{0, "electricity", 0, 0, false},
                          {-1000, "", 0, 0, false},
                          {1002, "Bo", 1, 0, true},
                          {2004, "Ivy", 1, 1, false},
                          {1, "", 2, 1, true}};
    for (const Case& kill : cases) {
        // A killed bot leaves the list at once, so the front is a new victim each time. The five
        // cases use up the five bots, and no time passes in which one could return.
        const Ref<Object> victim = spawner.listEnemy.front();
        row.told = false;
        victim->Get<ZombieHealth>()->TakeDamage(kill.uid, 1000, nullptr);
        EXPECT_TRUE(row.told) << kill.uid;
        EXPECT_EQ(row.killer, kill.killer) << kill.uid;
        EXPECT_EQ(row.victim, victim->Name());
        EXPECT_EQ(row.ownSide, kill.ownSide) << kill.uid;
        EXPECT_EQ(model.BlueKillCount(), kill.blue) << kill.uid;
        EXPECT_EQ(model.RedKillCount(), kill.red) << kill.uid;
        victim->Get<ZombieHealth>()->TakeDamage(kill.uid, 1000, nullptr);
        EXPECT_EQ(model.BlueKillCount(), kill.blue) << "a dead bot is not credited twice";
    }
    EXPECT_EQ(GameManager::Instance().OneSportPlayerList[2]->Score, 1);
    EXPECT_EQ(GameManager::Instance().TwoSportPlayerList[4]->Score, 1);
    EventCenter::RemoveListener(EventTypeEnum::AddKillSettlement, listener);
}

/// Badly hurt, a bot runs from the fight until a later hit brings it back.
TEST_F(Spawner, AHurtBotFleesUntilItIsHitAgain) {
    LoadIn(GameEnum::DEATH_MODE);
    Pass(4);
    const Ref<Object> bot = Demo().listEnemy.front();
    ZombieHealth& health = *bot->Get<ZombieHealth>();
    // Looks up the group afresh at each call, since the hits in between are what change it.
    const auto group = [&] { return bot->Get<MonsterAgent>()->MainTree()->Group(); };
    // Health goes 50, 25, 15, 13, 11, 9. The hit that takes it from 25 to 15 starts no flight,
    // because health was still above 20 when it landed; the next one, taken at 15, does.
    health.TakeDamage(2001, 25, nullptr);
    EXPECT_EQ(group(), 0) << "still well above 20";
    health.TakeDamage(2001, 10, nullptr);
    EXPECT_EQ(group(), 0) << "the flight starts with a hit taken below 20";
    health.TakeDamage(2001, 2, nullptr);
    EXPECT_EQ(group(), 1);
    Step();
    EXPECT_EQ(group(), 1);
    health.TakeDamage(2001, 2, nullptr);
    EXPECT_EQ(group(), 0);
    health.TakeDamage(2001, 2, nullptr);
    EXPECT_EQ(group(), 0) << "it flees once";
}

/// The plain mode waits for the start, then brings in the row's number of opponents of drawn kinds at its own
/// points, the row's span apart, with no participant record and the row's health.
TEST_F(Spawner, ThePlainModeBringsInItsRowsBotsOneBySpanAfterTheStart) {
    GameManager::Instance().SelectSingleModeID = 2;  // four bots, 2.85 s apart
    LoadIn(GameEnum::SINGLE_MODE);
    EnemyDemo& spawner = Demo();
    EXPECT_EQ(spawner.EnemyCount, 4);
    Pass(2);
    EXPECT_TRUE(spawner.listEnemy.empty()) << "nothing before the start";
    GameManager::Instance().IsStart = true;
    Pass(0.1f);
    EXPECT_EQ(spawner.listEnemy.size(), 1U);
    // With a span of 2.85 the bots are due at 0, 2.85, 5.7 and 8.55 seconds after the start. The
    // checks fall at 0.1, 2.95 and 8.95, each shortly after one of these.
    Pass(2.85f);
    EXPECT_EQ(spawner.listEnemy.size(), 2U);
    Pass(6);
    ASSERT_EQ(spawner.listEnemy.size(), 4U);
    for (const Ref<Object>& bot : spawner.listEnemy) {
        EXPECT_TRUE(bot->Name().ends_with("EnemyNew")) << bot->Name();
        EXPECT_EQ(bot->Position().z, 40);
        EXPECT_EQ(bot->Get<MonsterAgent>()->playerInfo, nullptr);
        EXPECT_EQ(bot->Get<ZombieHealth>()->Health(), 120) << "the row's health";
    }
    Pass(3);  // the spawn shield
    ZombieHealth& first = *spawner.listEnemy[0]->Get<ZombieHealth>();
    first.TakeDamage(1000, 200, nullptr);
    EXPECT_TRUE(first.IsKilled()) << "a plain bot dies at once";
    EXPECT_EQ(spawner.listEnemy.size(), 3U);
}

TEST_F(Spawner, TheTournamentOpponentComesFromTheQueueOrItsTemplateOnTheOtherSide) {
    GameManager::Instance().FightPlayerInfo = Record(0, "Rex", WeaponTypeEnum::ShotGun);
    InGameObjLoadManager& loader = InGameObjLoadManager::Instance();
    // Placed below the loader, so that the bot is still there after the scene load that follows,
    // and inactive as a waiting bot is.
    Object& queued =
        Instantiate(Resources::Require<Template>("Prefabs/Bot/ShotGunEnemyNew"), {.parent = Ref(&loader.Owner())});
    queued.SetActive(false);
    loader.enemyObjQueue = {Ref(&queued)};
    LoadIn(GameEnum::MATCH_MODE);
    Step(2);
    EnemyDemo& spawner = Demo();
    ASSERT_EQ(spawner.listEnemy.size(), 1U);
    EXPECT_EQ(spawner.listEnemy[0].Get(), &queued);
    EXPECT_EQ(queued.Name(), "Rex");
    EXPECT_EQ(queued.Position().z, spawner._initPosRange < 0.5f ? 10.f : -10.f);

    queued.Destroy();
    // The list is emptied by hand, so that the size of one below can only come from the second
    // opponent.
    spawner.listEnemy.clear();
    spawner.StartRoutine(spawner.CreateMatchEnemy());
    Step(2);
    ASSERT_EQ(spawner.listEnemy.size(), 1U) << "with the queue spent, the opponent is made from its template";
    EXPECT_EQ(TemplateOf(spawner.listEnemy[0]), "ShotGunEnemyNew");
    EXPECT_EQ(spawner.listEnemy[0]->Name(), "Rex");
}

/// Collect-and-survive bots start inside the circle, or at the waypoint nearest its middle when none lies inside,
/// and none comes once the kills and the bots in play make the battle's total; nor do the timed kills go on.
TEST_F(Spawner, ACollectAndSurviveBotStartsInTheCircleUnlessTheTotalIsMade) {
    LoadIn(GameEnum::CHICKEN_MODE);
    EnemyDemo& spawner = Demo();
    InitGameManager& battle = *InitGameManager::instance;
    // The child Edge lies 3 from the middle and sets the radius. No waypoint is that close to (18,
    // 0, 40): North is about 20.6 away and East about 40, so North is the nearest.
    battle.ChickenCircle = &Make("{position: [18, 0, 40], children: {Edge: {position: [3, 0, 0]}}}");
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(spawner.ChickenSpawnPoint()->Name(), "North");
    // West is now 1 from the middle and the only waypoint inside. Several draws are made because
    // one alone could be right by chance.
    battle.ChickenCircle->SetPosition({-20, 0, 1});
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(spawner.ChickenSpawnPoint()->Name(), "West");

    BattleDataModel& model = *battle.battleData;
    model.SetTotalCount(3);
    model.SetKillCount(1);
    battle.KillSomeOneTimer = 1000;  // no timed kill for now
    Pass(5.5f);
    ASSERT_EQ(spawner.listEnemy.size(), 2U) << "the two of the start";
    EXPECT_EQ(spawner.listEnemy[0]->Get<MonsterAgent>()->playerInfo->UID, -1000);
    EXPECT_EQ(spawner.listEnemy[0]->Position(), Vec3(-20, 0, 0));
    // Started by hand, so that the refusal is tested directly and does not hang on when the next
    // bot would be due.
    spawner.StartRoutine(spawner.ChickenEnemyCreateControl(0));
    Step(2);
    EXPECT_EQ(spawner.listEnemy.size(), 2U) << "one kill and two in play make the total of three";

    model.SetKillCount(2);
    // The timer is made due at once, so only the total can hold the kill back: two kills and two
    // bots make 4, more than 3.
    battle.KillSomeOneTimer = 0;
    Pass(2);
    EXPECT_EQ(model.KillCount(), 2) << "no timed kill once the kills and the bots in play pass the total";

    // Outside the circle a bot loses 10 every 0.2 s, and the circle is no foe to turn on.
    battle.ChickenCircle->SetPosition({100, 0, 100});
    ZombieHealth& outside = *spawner.listEnemy[0]->Get<ZombieHealth>();
    const float before = outside.Health();
    Pass(0.5f);
    // Half a second holds two or three ticks of 10, depending on where the wait begins, so the
    // tolerance admits 10, 20 and 30.
    EXPECT_NEAR(before - outside.Health(), 20, 10.5f);
    EXPECT_FALSE(spawner.listEnemy[0]->Get<MonsterAgent>()->MainTree()->GetVariable<Ref<Object>>("HitOrigin"));
}

}  // namespace
}  // namespace qm::test
