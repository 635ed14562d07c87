#include "engine/ai/BehaviourTree.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "game/combat/Building.h"
#include "game/combat/ThrownItems.h"
#include "game/data/GameManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// The shipped bots in an open yard with a navigation mesh and two waypoints.
class BotTree : public WorldTest {
protected:
    BotTree() {
        Make(
            "{NavSurface: {}, children: {Floor: {layer: Floor, BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}},"
            " A: {tag: WayPoint, position: [-10, 0, 0]}, B: {tag: WayPoint, position: [10, 0, 0]}}}");
        GameManager::Instance().IsStart = true;
        Step();
    }
    ~BotTree() override { GameManager::Instance().IsStart = false; }
    static Object& Bot(std::string_view kind, Vec3 at, float yaw) {
        return Instantiate(Resources::Require<Template>(Format("Prefabs/Bot/{}", kind)),
                           {.position = at, .rotation = Euler({0, yaw, 0})});
    }
    static BehaviourTree& Fight(Object& bot) { return *bot.Get<MonsterAgent>()->MainTree(); }
    static int Bullets(Object& bot) { return Fight(bot).GetVariable<int>("mBulletCount"); }
};

/// A bot with an empty magazine reloads, and its tree fills the magazine again.
TEST_F(BotTree, AnEmptyMagazineIsReloadedAndRefilled) {
    Object& bot = Bot("RifleTeammateNew", {}, 0);
    Step();
    Fight(bot).SetVariable("mBulletCount", int{0});
    Pass(1);
    EXPECT_EQ(Bullets(bot), 0) << "a rifle takes 1.5 s";
    Pass(1);
    EXPECT_EQ(Bullets(bot), 30);
}

/// Two bots of the two sides in sight of each other fight: both shoot, while two of one side leave each other be.
TEST_F(BotTree, BotsOfTheTwoSidesFightEachOtherAndNotTheirOwn) {
    Object& mate = Bot("SMGTeammateNew", {0, 0, -8}, 0);
    Object& friendOfMate = Bot("PistolTeammateNew", {4, 0, -8}, 0);
    Object& opponent = Bot("SMGEnemyNew", {0, 0, 8}, 180);
    Pass(4);
    EXPECT_LT(Bullets(mate), 30);
    EXPECT_LT(Bullets(opponent), 30);
    EXPECT_EQ(Fight(mate).GetVariable<Ref<Object>>("Target").Get(), &opponent);
    EXPECT_EQ(Fight(friendOfMate).GetVariable<Ref<Object>>("Target").Get(), &opponent);
    EXPECT_NE(Fight(opponent).GetVariable<Ref<Object>>("Target").Get(), nullptr);
}

/// With no one in sight, a bot walks the waypoints.
TEST_F(BotTree, ABotWithNoFoePatrols) {
    Object& bot = Bot("PistolEnemyNew", {0, 0, 0}, 0);
    float farthest = 0;
    for (int step = 0; step < 12; ++step) {
        Pass(0.5f);
        farthest = std::max(farthest, glm::distance(bot.Position(), Vec3(0, 0, 0)));
    }
    EXPECT_GT(farthest, 8) << "off to a waypoint 10 m away";
    EXPECT_EQ(Fight(bot).GetVariable<Ref<Object>>("Target").Get(), nullptr);
}

/// A bot with skills takes them through its machine: in a fight it throws at its foe and builds, and hurt it heals.
TEST_F(BotTree, ABotThrowsAndBuildsInAFightAndHealsWhenHurt) {
    Object& mate = Bot("RifleTeammateNew", {0, 0, -8}, 0);
    Object& opponent = Bot("RifleEnemyNew", {0, 0, 8}, 180);
    Step();
    for (Object* bot : {&mate, &opponent}) {
        Fight(*bot).SetVariable("SkillRange", 1.f);
        for (const char* cooldown : {"ThrowCD", "BuildCD", "NeedleCD"}) Fight(*bot).SetVariable(cooldown, 1.f);
    }
    Fight(mate).SetVariable("CanThrow", true);
    Fight(opponent).SetVariable("CanBuild", true);
    Fight(opponent).SetVariable("CanNeedle", true);
    const Ref<ZombieHealth> health = opponent.Get<ZombieHealth>();
    health->SetMaxHealth(1000);
    health->SetHealth(400);
    opponent.Get<MonsterAgent>()->SetBTHealth(400);
    Pass(4);
    const std::vector<Ref<GrenadeScript>> thrown = Scene::FindComponents<GrenadeScript>();
    ASSERT_FALSE(thrown.empty());
    EXPECT_FALSE(thrown.front()->Owner().Parent()) << "out of the hand";
    EXPECT_FALSE(Scene::FindComponents<BuildAutoDestroy>().empty());
    EXPECT_GT(health->Health(), 400);
}

/// What a bot raises is cut out of the navigation mesh, so that the others' paths lead round it, until it is gone.
TEST_F(BotTree, TheMeshHasAHoleWhereABotHasBuilt) {
    for (const char* build : {"Shield", "Stair"}) {
        Object& built = Instantiate(Resources::Require<Template>(Format("Prefabs/Bot/Skills/{}", build)));
        built.SetAngles({-90, 0, -90});  // as a builder facing +z sets it
        built.Get<BuildAutoDestroy>()->_durationTime = 100;
        Pass(1);
        const Ref<NavObstacle> obstacle = built.GetBelow<NavObstacle>();
        ASSERT_TRUE(obstacle) << build;
        Vec3 middle = obstacle->Owner().ToWorld(obstacle->center);
        middle.y = 0;
        EXPECT_FALSE(Navigation::NearestPoint(middle, 0.3f)) << build;
        built.Destroy();
        Pass(1);
        EXPECT_TRUE(Navigation::NearestPoint(middle, 0.3f)) << build << " gone";
    }
}

}  // namespace
}  // namespace qm::test
