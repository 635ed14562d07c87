/*
 * Runs the shipped player prefab on a plain floor and checks walking, looking, damage, death and
 * the death view. The fixture stores the mode first, then builds the battle and the player;
 * RankMatch changes only that mode, on which the outcome of a death depends. Input goes in as raw
 * key and mouse events, and results are read from the player's components and the battle's data
 * model. A spawn shield swallows hits for the first three seconds, so the tests that need damage
 * wait 3.1 seconds before it.
 */
#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/CameraControl.h"
#include "game/combat/SimplePlayerHealth.h"
#include "game/combat/WeaponController.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/AnimatorUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIBase.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Stands in for the end-of-battle screen, which a defeat opens.
class EndPanel : public UIBase {};
QM_COMPONENT(EndPanel);

/// The player on a floor, in a battle of the given mode.
class Player : public WorldTest {
protected:
    explicit Player(GameEnum mode = GameEnum::ZOMBIE_MODE) {
        files.Write("Prefabs/UI/Panel/UICompletePanel.yaml", "EndPanel: {}");
        for (const char* effect : {"HeadShot 1", "Zhua", "NianYe", "Warning"})
            files.Write(Format("Prefabs/UI/Effect/{}.yaml", effect), "ParticleSystem: {}");
        // The mode has to be in the save before the battle and the player are created below.
        SaveData::Instance().GameEnum = static_cast<int>(mode);
        Make("children: {StackPanel: {}}").SetName("UICanvas");
        battle = &Make("{}").Add<InitGameManager>();
        // The box is 1 thick and centred at -0.5, so its top lies at height 0, and the player
        // starts 0.05 above it.
        Make("BoxCollider: {size: [200, 1, 200]}", {.position = Vec3(0, -0.5f, 0)});
        // Without its guns, whose manager would hold the controls for the ready countdown.
        player = &Make(
            "{extends: Prefabs/Player/FPSController, WeaponController: {weaponManager: null},"
            " children: {WeaponManager: remove}}",
            {.position = Vec3(0, 0.05f, 0)});
        Controls::SetPlayerInControl(*player, true);
        Step(2);
    }
    // The save is shared between tests, so the mode that the constructor stored is taken back.
    ~Player() override { SaveData::Instance().GameEnum = 0; }

    CameraControl& Control() const { return *player->Get<CameraControl>(); }
    SimplePlayerHealth& Health() const { return *player->Get<SimplePlayerHealth>(); }
    BattleDataModel& Model() const { return *battle->battleData; }
    static void Hold(Key key, bool down) { Input::Push(KeyEvent{key, down}); }
    /// Seconds for the yaw that `frames` frames of the same mouse motion give.
    float TurnFor(Vec2 motion, int frames) {
        // Returns the change of yaw in degrees, not a time.
        const float before = player->Angles().y;
        for (int i = 0; i < frames; ++i) {
            Input::Push(MotionEvent{motion});
            Step();
        }
        // The look is smoothed and goes on turning after the mouse has stopped. These frames
        // without motion let it run out, so that the whole turn is counted.
        Step(30);
        return AnimatorUtil::ClampAngle(player->Angles().y - before);
    }

    InitGameManager* battle = nullptr;
    Object* player = nullptr;
};

TEST_F(Player, WalksSixMetresASecondAtTheBaseSpeed) {
    // Lets the player drop the last bit onto the floor, so that the walk is measured from a
    // standing start.
    Step(25);
    const Vec3 start = player->Position();
    Hold(Key::W, true);
    Pass(1);
    Hold(Key::W, false);
    const float walked = length(Vec2(player->Position().x - start.x, player->Position().z - start.z));
    EXPECT_NEAR(walked, 6, 0.25f);
}

TEST_F(Player, TheSavedSensitivityScalesTheTurnAndHalfIsNormal) {
    // The system settings are optional in the save, so they are created here and dropped again at
    // the end.
    SaveData::Instance().SystemData.emplace().SensitivityValue = 0.5f;
    const float normal = TurnFor({10, 0}, 10);
    EXPECT_GT(normal, 5) << "the mouse turns the body to the right";
    SaveData::Instance().SystemData->SensitivityValue = 1;
    // The second turn is compared with the first instead of a fixed angle: going from 0.5 to 1
    // must double it, within 5 % of the normal turn.
    EXPECT_NEAR(TurnFor({10, 0}, 10), 2 * normal, 0.05f * normal);
    SaveData::Instance().SystemData.reset();
}

TEST_F(Player, LookSpeedsComeToRestAtExactlyZero) {
    TurnFor({40, 25}, 5);
    // TurnFor has already run 30 frames without motion. Smoothing that only shrinks a speed by a
    // share would leave a small rest, so the comparison with zero is exact.
    EXPECT_EQ(Control().currentXSpeed, 0.f);
    EXPECT_EQ(Control().currentYSpeed, 0.f);
}

TEST_F(Player, AFrameThatTakesNoTimeSkipsTheLook) {
    // With the scale at 0 a frame lasts no time, and a speed found by dividing by that time would
    // become infinite or NaN and stay in the smoothing. The first step lets the scale take effect
    // before the mouse moves.
    Time::SetScale(0);
    Step();
    const Quat before = player->Rotation();
    Input::Push(MotionEvent{{40, 10}});
    Step();
    Time::SetScale(1);
    EXPECT_FALSE(std::isnan(Control().currentXSpeed));
    EXPECT_FALSE(std::isnan(Control().currentYSpeed));
    // For unit quaternions the dot product is 1 or -1 when both mean the same rotation, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(dot(player->Rotation(), before)), 1, 1e-6f);
}

TEST_F(Player, NothingMovesWhileControlIsOff) {
    battle->disableControl = true;
    const Vec3 start = player->Position();
    Hold(Key::W, true);
    Input::Push(MotionEvent{{40, 0}});
    Pass(0.5f);
    Hold(Key::W, false);
    // Only the ground plane is compared, as the player may still be settling in height.
    EXPECT_NEAR(player->Position().x, start.x, 1e-3f);
    EXPECT_NEAR(player->Position().z, start.z, 1e-3f);
}

TEST_F(Player, DefenceTakesAShareOfEachHitAfterTheShieldIsDown) {
    Pass(3.1f);
    // Defence is a percentage: at 90 a hit of 100 takes 10 and leaves 90, at 0 it takes
    // everything. The deadly case must stay last, because a death in this mode ends the battle.
    for (const auto& [defence, left] : {std::pair{90.f, 90.f}, std::pair{0.f, 0.f}}) {
        Model().SetPlayerHp(100);
        Model().PlayerPropValue.defence = defence;
        Health().TakeDamage(2001, 100, nullptr);
        // The deadly hit sets this flag, and a dead player takes no second hit, so it is cleared
        // before the next round.
        Health().dead = false;
        EXPECT_NEAR(Model().PlayerHp(), left, 1e-3f) << "defence " << defence;
    }
}

TEST_F(Player, TheSpawnShieldTakesEveryHitForThreeSeconds) {
    Health().TakeDamage(0, 50, nullptr);
    // The same hit of 50 is given twice: under the shield it leaves the full 100, after it 50.
    EXPECT_EQ(Model().PlayerHp(), 100);
    EXPECT_EQ(Health().alpha, 0) << "not even the flash";
    Pass(3.1f);
    Health().TakeDamage(0, 50, nullptr);
    EXPECT_EQ(Model().PlayerHp(), 50);
    EXPECT_GT(Health().alpha, 0);
}

TEST_F(Player, DyingInAZombieStageLosesOnceAndNamesNoKiller) {
    Pass(3.1f);
    std::vector<std::string> killers;
    struct Listener {
        void Heard(std::string killer, std::string, bool, bool) { killers->push_back(killer); }
        std::vector<std::string>* killers;
    } listener{&killers};
    // The callback is bound to a local object, so it has to be removed before the test returns.
    const auto callBack = CallBack<std::string, std::string, bool, bool>::Of<&Listener::Heard>(listener);
    EventCenter::AddListener(EventTypeEnum::AddKillSettlement, callBack);
    Health().TakeDamage(0, 150, nullptr);
    // The first 150 already takes more than the 100 health. The second must not add another
    // settlement or another kill for the other side.
    Health().TakeDamage(0, 150, nullptr);
    EventCenter::RemoveListener(EventTypeEnum::AddKillSettlement, callBack);
    EXPECT_TRUE(Health().dead);
    EXPECT_TRUE(battle->IsGameFinished);
    EXPECT_FALSE(GameManager::Instance().IsWin);
    // A UID of 0 belongs to nobody, so the one settlement carries an empty name.
    EXPECT_EQ(killers, std::vector<std::string>{""});
    EXPECT_EQ(Model().RedKillCount(), 1) << "a second hit is no second death";
}

TEST_F(Player, NoHitHurtsAfterAVictory) {
    Pass(3.1f);
    battle->Victory();
    Health().TakeDamage(0, 150, nullptr);
    EXPECT_EQ(Model().PlayerHp(), 100);
    EXPECT_FALSE(Health().dead);
    EXPECT_TRUE(GameManager::Instance().IsWin);
}

class RankMatch : public Player {
protected:
    RankMatch() : Player(GameEnum::MULTIPLAY_MODE) {}
    // Runs before the base destructor and drops the rivals that a test has put into the shared
    // game manager and save.
    ~RankMatch() override {
        GameManager::Instance().TwoSportPlayerList.clear();
        SaveData::Instance().BadGuysList.reset();
    }
};

TEST_F(RankMatch, DyingToARivalBotCreditsItAndRevivesThePlayer) {
    auto rival = std::make_shared<SportPlayerInfo>();
    rival->UID = 2003;
    rival->Name = "Rook";
    GameManager::Instance().TwoSportPlayerList = {rival};
    // The list holds names, not UIDs, so the entry must match the rival's Name for the taunt event
    // to be expected.
    SaveData::Instance().BadGuysList = std::vector<std::string>{"Rook"};
    // Starts above zero, so that the 0 expected after the death shows a real reset.
    battle->StreakKillCount = 4;
    Pass(3.1f);
    struct Listener {
        void Heard(int uid) { *taunter = uid; }
        int* taunter;
    };
    int taunter = 0;
    Listener listener{&taunter};
    const auto callBack = CallBack<int>::Of<&Listener::Heard>(listener);
    EventCenter::AddListener(EventTypeEnum::KillPlayerEnemyPhiz, callBack);
    Health().TakeDamage(2003, 150, nullptr);
    EventCenter::RemoveListener(EventTypeEnum::KillPlayerEnemyPhiz, callBack);
    EXPECT_EQ(rival->Score, 1);
    EXPECT_EQ(battle->QPlayerUid, 2003) << "the death view follows that bot";
    EXPECT_EQ(taunter, 2003);
    EXPECT_EQ(Model().PlayerDeathCount, 1);
    EXPECT_EQ(battle->StreakKillCount, 0);
    EXPECT_FALSE(battle->IsGameFinished) << "a death in a rank match is no defeat";
}

class DeathView : public Player {};

TEST_F(DeathView, ASecondViewWhileOneIsShownRemovesItselfAndTheLastGivesTheCameraBack) {
    battle->PlayerViewCamera = player->FindBelow("Arms");
    // Both cameras start out the same, so when the view takes over and when it gives the camera
    // back can be seen from PlayMainCamera alone.
    battle->PlayMainCamera = battle->PlayerViewCamera;
    const Asset<Template>& view = player->Get<WeaponController>()->deathObj;
    const Ref<Object> first = Instantiate(view);
    // No frame has run yet, so the view must take the camera while it is being created.
    EXPECT_EQ(battle->PlayMainCamera, first);
    const Ref<Object> second = Instantiate(view);
    Step();
    // A Ref to a destroyed object tests false, so this shows that the second view is gone after a
    // single frame.
    EXPECT_FALSE(second) << "only one death view at a time";
    EXPECT_EQ(battle->PlayMainCamera, first);
    first->Destroy();
    Step();
    EXPECT_EQ(battle->PlayMainCamera, battle->PlayerViewCamera) << "the revive gets the player's camera back";
}

TEST_F(DeathView, WithoutAKillerTheViewStaysAndHandsTheCameraBack) {
    battle->PlayerViewCamera = player->FindBelow("Arms");
    // No rival was registered in this test, so this UID leads to nobody whom the view could
    // follow.
    battle->QPlayerUid = 1;
    const Ref<Object> view = Instantiate(player->Get<WeaponController>()->deathObj, {.position = Vec3(3, 2, 1)});
    // Long enough for the view to give up the search: afterwards it still exists at the place
    // where it was created, but no longer holds the camera.
    Pass(1.2f);
    EXPECT_TRUE(view);
    EXPECT_FALSE(view->Get<DeathCameraCtrl>()->isFollowing);
    EXPECT_EQ(battle->PlayMainCamera, battle->PlayerViewCamera);
    EXPECT_TRUE(Near(view->Position(), {3, 2, 1}));
}

}  // namespace
}  // namespace qm::test
