#include "game/battle/InitGameManager.h"

#include "engine/physics/Collider.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/TriggerVolumes.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Counts how often the end-of-battle screen comes up.
class EndProbe : public UIBase {
public:
    static inline int entered = 0;
    void OnEnter() override { ++entered; }
};
QM_COMPONENT(EndProbe);

class Battle : public WorldTest {
protected:
    Battle() {
        EndProbe::entered = 0;
        files.Write("Prefabs/UI/Panel/UICompletePanel.yaml", "EndProbe: {}");
        for (const char* effect : {"HeadShot 1", "Zhua", "NianYe", "Warning"})
            files.Write(Format("Prefabs/UI/Effect/{}.yaml", effect), "Rect: {}");
        files.Write("Scenes/Fight.yaml", R"(
children:
  UICanvas: {Canvas: {}, children: {StackPanel: {}}}
  Map:
    children:
      Player: {}
      Spawns:
        EnemyDemo: {}
        children:
          MultiMode:
            children:
              Team: {children: {0: {position: [0, 0, -10]}, 1: {position: [2, 0, -10]}, 2: {position: [4, 0, -10]}, 3: {position: [6, 0, -10]}, 4: {position: [8, 0, -10]}}}
              Enemy: {children: {0: {position: [0, 0, 10]}, 1: {position: [2, 0, 10]}, 2: {position: [4, 0, 10]}, 3: {position: [6, 0, 10]}, 4: {position: [8, 0, 10]}}}
  Battle: {InitGameManager: {}}
)");
        GameManager::Instance().save->GameEnum = static_cast<int>(GameEnum::SINGLE_MODE);
        Scene::Load("Fight");
        Step();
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
    EXPECT_EQ(start.x, 2.f * static_cast<float>(spawner._playerPosIndex));
    EXPECT_EQ(std::abs(start.z), 10.f);
    EXPECT_EQ(facing, Vec3(0, 0, -2 * start.z)) << "level and not normalised, to the same-index start opposite";
    EXPECT_EQ(Controller().playerTransform->Position(), start);
}

TEST_F(Battle, ASecondWarningWithinItsTimeKeepsItShowingFromThen) {
    Controller().PlayWarningTip();
    Pass(2);
    Controller().PlayWarningTip();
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
    volume.Get<GameOverTrigger>()->OnTriggerEnter(*body.Get<Collider>());
    EXPECT_TRUE(Controller().IsGameFinished);
    EXPECT_TRUE(GameManager::Instance().IsWin);
    volume.Get<WarningTrigger>()->OnTriggerEnter(*body.Get<Collider>());
    EXPECT_FALSE(Controller().isShowWarning) << "no warning after the end";
}

TEST_F(Battle, TheCircleComparesLevelDistancesWithTheEdge) {
    Object& circle = Make("position: [0, 5, 0]\nchildren: {Edge: {position: [3, 0, 4]}}");
    Controller().ChickenCircle = &circle;
    EXPECT_FALSE(Controller().CheckIsOutOfCircle({4, -50, 3})) << "height does not count";
    EXPECT_TRUE(Controller().CheckIsOutOfCircle({5.1f, 5, 0}));
    // The edge's own offset in height belongs to the radius.
    circle.Child(0).SetLocalPosition({3, 12, 4});
    EXPECT_FALSE(Controller().CheckIsOutOfCircle({9, 0, 0}));
}

}  // namespace
}  // namespace qm::test
