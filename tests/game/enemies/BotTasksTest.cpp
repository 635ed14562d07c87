#include "engine/ai/BehaviourTree.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "game/data/GameManager.h"
#include "game/enemies/MonsterAgent.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// An open yard with a navigation mesh, and bots whose trees run one task and then note that it is over.
class BotTasks : public WorldTest {
protected:
    BotTasks() {
        Make(
            "{NavSurface: {}, children: {Floor: {layer: Floor, BoxCollider: {size: [40, 1, 40], center: [0, -0.5, "
            "0]}}}}");
        GameManager::Instance().IsStart = true;
        Step();
    }
    ~BotTasks() override { GameManager::Instance().IsStart = false; }
    /// A bot of the template `name` whose tree runs `task` (YAML) and then sets "Done".
    Object& Bot(std::string_view name, std::string_view task, Vec3 at = {}) {
        files.Write(
            Format("Trees/{}.tree.yaml", name),
            Format("variables: {{Agent: component, Target: object, Done: flag, Result: int}}\n"
                   "root:\n  Selector:\n    - Sequence:\n        - {}\n        - Set: {{Done: true, Result: 1}}\n"
                   "        - Idle\n    - Sequence:\n        - Set: {{Done: true, Result: 2}}\n        - Idle\n",
                   task));
        files.Write(Format("{}.yaml", name), Format(R"(
layer: Enemy
NavAgent: {{speed: 3.5, acceleration: 12, angularSpeed: 360, stoppingDistance: 0.2, radius: 0.35, height: 1.8}}
NavObstacle: {{enabled: false, shape: Cylinder, center: [0, 0.9, 0], radius: 0.35, height: 1.8}}
MonsterAgent: {{}}
BehaviourTree: {{tree: Trees/{}}}
)",
                                                    name));
        Object& bot = Instantiate(Resources::Require<Template>(name), {.position = at});
        return bot;
    }
    static BehaviourTree& Tree(Object& bot) { return *bot.Get<BehaviourTree>(); }
    /// Seconds until the task is over, and whether it succeeded.
    std::pair<float, bool> RunToEnd(Object& bot, float limit = 10) {
        int frames = 0;
        while (!Tree(bot).GetVariable<bool>("Done") && frames < RoundToInt(limit / Time::kFixedStep)) {
            Step();
            ++frames;
        }
        return {static_cast<float>(frames) * Time::kFixedStep, Tree(bot).GetVariable<int>("Result") == 1};
    }
};

/// The time goes by the gun the template was made for, even after the spawner has named the bot after a player.
TEST_F(BotTasks, AReloadLastsAsLongAsTheTemplatesGunTakes) {
    for (const auto& [name, seconds] :
         {std::pair{"ShotGunEnemyNew", 0.8f}, std::pair{"SREnemyNew", 2.f}, std::pair{"RifleEnemyNew", 1.5f}}) {
        Object& bot = Bot(name, "MyReload: {agent: <Agent>, navSpeed: 2}");
        bot.SetName("Nadia");
        const auto [took, succeeded] = RunToEnd(bot);
        EXPECT_TRUE(succeeded) << name;
        EXPECT_NEAR(took, seconds, 0.1f) << name;
        EXPECT_GT(glm::distance(Flat(bot.Position()), kZero), 0.3f) << name << " side-stepped while reloading";
        bot.Destroy();
        Step();
    }
}

TEST_F(BotTasks, ADodgeGoesByItsChanceAndFailsWhenTheBotIsHeld) {
    Object& target = Make("{}", {.position = Vec3(0, 0, 10)});
    int made = 0;  // a template is read once, so each bot has one of its own
    const auto dodge = [&](float chance) {
        Object& bot = Bot(Format("Dodger{}", ++made),
                          Format("MyCover: {{agent: <Agent>, target: <Target>, coverRange: {}}}", chance));
        Tree(bot).SetVariable("Target", Ref(&target));
        return Ref(&bot);
    };
    Ref<Object> never = dodge(0);
    const auto [quick, dodged] = RunToEnd(*never, 1);
    EXPECT_FALSE(dodged) << "with no chance it fails at once";
    EXPECT_LT(quick, 0.1f);
    never->Destroy();
    Step();

    Ref<Object> always = dodge(1);
    const Vec3 before = always->Position();
    const auto [took, succeeded] = RunToEnd(*always, 5);
    EXPECT_TRUE(succeeded);
    EXPECT_GT(glm::distance(always->Position(), before), 1) << "it went aside";
    EXPECT_LT(took, 4);
    always->Destroy();
    Step();

    // Pinned in place: it gives up after half a second without moving.
    Ref<Object> pinned = dodge(1);
    Step();
    pinned->Get<MonsterAgent>()->Agent()->speed = 0;
    const auto [held, escaped] = RunToEnd(*pinned, 5);
    EXPECT_FALSE(escaped);
    EXPECT_LT(held, 1.5f);
}

/// The attack loop considers a move every "CheckMoveTime" seconds: ten times as often with 0.1 as with 1.
TEST_F(BotTasks, AnExpertConsidersAMoveTenTimesAsOften) {
    Object& target = Make("{}", {.position = Vec3(0, 0, 15)});
    const auto moves = [&](float every) {
        Object& bot = Bot(Format("Fighter{}", RoundToInt(every * 10)),
                          Format("MyEnemyAttack: {{agent: <Agent>, target: <Target>, targetLookAt: <Target>, "
                                 "_chechMoveTime: {}}}",
                                 every));
        Tree(bot).SetVariable("Target", Ref(&target));
        Step();
        int changes = 0;
        Vec3 last = bot.Position();
        bool moving = false;
        for (int frame = 0; frame < 1000; ++frame) {
            Step();
            const bool now = glm::distance(bot.Position(), last) > 1e-3f;
            if (now && !moving) ++changes;
            moving = now;
            last = bot.Position();
        }
        bot.Destroy();
        Step();
        return changes;
    };
    const int relaxed = moves(1);
    const int expert = moves(0.1f);
    EXPECT_GT(relaxed, 2);
    EXPECT_GT(expert, relaxed * 2) << "expert " << expert << ", relaxed " << relaxed;
}

/// A strafe or advance that gets nowhere ends where the bot stands, which then stands as an obstacle and may try
/// another; it does not walk on the spot for the rest of the fight.
TEST_F(BotTasks, AFightersMoveThatGetsNowhereEnds) {
    Object& target = Make("{}", {.position = Vec3(0, 0, 15)});
    Object& bot =
        Bot("Stuck", "MyEnemyAttack: {agent: <Agent>, target: <Target>, targetLookAt: <Target>, navSpeed: 0}");
    Tree(bot).SetVariable("Target", Ref(&target));
    Pass(8);  // by then a strafe has started, which cannot get anywhere
    int standing = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        standing += bot.Get<MonsterAgent>()->Obstacle()->IsEnabled() ? 1 : 0;
    }
    EXPECT_LT(glm::distance(Flat(bot.Position()), kZero), 0.1f);
    EXPECT_GT(standing, 20) << "it gave its moves up and stood between them";
}

}  // namespace
}  // namespace qm::test
