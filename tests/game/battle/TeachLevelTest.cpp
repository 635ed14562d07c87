/*
 * Plays the training course through the real menu and scenes, and checks it by the hints it sends,
 * the gates it opens, the enemies it wakes and the state it leaves behind. The fixture's
 * constructor goes the whole way in, so a test begins inside the loaded course while the countdown
 * still runs, and calls Start() when it needs the battle under way. Hints can be followed in two
 * ways: HintLog hears the events, while Title() and Shown() look at the objects under TeachUI. The
 * course, the battle and the player are reached through static instances, which exist only once
 * the scene has loaded.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/battle/TeachLevelCtrl.h"
#include "game/battle/TeachUICtrl.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/menu/UIMainContentPanel.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Every hint that the course shows, in order.
struct HintLog {
    // The listener is built anew here and in the destructor, so removal depends on two callbacks
    // made from the same object and method comparing equal.
    HintLog() { EventCenter::AddListener(EventTypeEnum::ShowTeachTipsUI, Listener()); }
    ~HintLog() { EventCenter::RemoveListener(EventTypeEnum::ShowTeachTipsUI, Listener()); }
    // The event center holds a callback bound to this very object. A copy would never have been
    // registered, yet its destructor would remove a listener.
    HintLog(const HintLog&) = delete;
    HintLog& operator=(const HintLog&) = delete;

    void Hear(std::string hint) { hints.push_back(std::move(hint)); }
    CallBack<std::string> Listener() { return CallBack<std::string>::Of<&HintLog::Hear>(*this); }

    std::vector<std::string> hints;
};

/// The shipped training course, entered from the menu's Training button.
class TeachLevel : public WorldTest {
protected:
    // Takes the player's own route, since the menu button sets up the mode and the flag that the
    // course depends on. Loading the course scene directly would skip that.
    TeachLevel() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        Scene::Load("Start");
        StepUntil([] { return Scene::Name() == "界面"; });
        Step(10);
        Scene::FindComponent<UIMainContentPanel>()->TrainingBtnClick();
        StepUntil([] {
            // The scene's name alone is not enough: Course() and Player() dereference these
            // instances without a check, so they must be there before a test body runs.
            return Scene::Name() == "BattleTraining" && TeachLevelCtrl::Instance && InitGameManager::instance &&
                   InitGameManager::instance->FPSController;
        });
    }
    ~TeachLevel() override { SaveData::Reset(); }

    void StepUntil(const std::function<bool()>& condition) {
        // The limit of 2000 frames turns a condition that never comes true into a failure instead
        // of an endless loop. The condition is asked before a step, so one that already holds
        // costs no frame, and it is asked again by the assertion, so it must have no side effects.
        for (int frame = 0; frame < 2000 && !condition(); ++frame) Step();
        ASSERT_TRUE(condition());
    }
    void Start() {
        // The flag alone would be too early to look at the hints; the extra frame lets the code
        // that reacts to the start run.
        StepUntil([] { return GameManager::Instance().IsStart; });
        Step();
    }
    static TeachLevelCtrl& Course() { return *TeachLevelCtrl::Instance; }
    static Object& Player() { return *InitGameManager::instance->FPSController; }
    static void Enter(std::string_view target, Object& body) {
        // Calls the trigger's handler directly, so nobody has to walk there and no physics contact
        // is needed. The body must have a Collider, because the result of Get is dereferenced
        // unchecked.
        Scene::Find(target)->Get<TeachTargetCheck>()->OnTriggerEnter(*body.Get<Collider>());
    }
    /// Below the hint's canvas, shown or not.
    static Object& Hint(std::string_view path) { return *Scene::Find("TeachUI")->Find(path); }
    static std::string Title() { return Hint("Title/Text").Get<Text>()->GetText(); }
    static bool Shown(std::string_view path) { return Hint(path).IsActive(); }
};

TEST_F(TeachLevel, TheButtonEntersTheCourseAsItsOwnBattle) {
    const GameManager& state = GameManager::Instance();
    EXPECT_TRUE(state.IsTeachLevel);
    EXPECT_EQ(SaveData::Instance().GameEnum, static_cast<int>(GameEnum::SPDEFENCE_MODE));
    EXPECT_EQ(Course()._player.Get(), &Player()) << "the battle handed the player over";
    EXPECT_EQ(Flat(Player().Position()), Flat(Scene::Find("Map/Player")->Position())) << "and left him at the marker";
    EXPECT_THAT(EnemyDemo::instance->listEnemy, IsEmpty()) << "the spawner spawns nothing";
    EXPECT_EQ(Course()._enemyList.size(), 3u);
    for (const Ref<Object>& enemy : Course()._enemyList) EXPECT_EQ(enemy->Get<ZombieHealth>()->Health(), 20);
    // The marks are not expected at once, so a moment passes before they are counted.
    Pass(0.2f);
    EXPECT_EQ(Scene::FindComponents<MiniMapTracker>().size(), 3u) << "each target is on the radar";
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(TeachLevel, ShowingEnemiesWakesTheFirstOnesAsHarmlessBots) {
    Pass(0.2f);
    // Puts the three enemies to sleep first, so that those found active later can only have been
    // woken by ShowEnemy.
    for (const Ref<Object>& enemy : Course()._enemyList) enemy->SetActive(false);
    Course().ShowEnemy(2);
    const std::vector<Ref<Object>>& enemies = Course()._enemyList;
    EXPECT_TRUE(enemies[0]->IsActive());
    EXPECT_TRUE(enemies[1]->IsActive());
    EXPECT_FALSE(enemies[2]->IsActive());
    // Index 1 is the last one that a count of 2 wakes, so this also covers the upper end of the
    // range.
    const MonsterAgent& agent = *enemies[1]->Get<MonsterAgent>();
    ASSERT_TRUE(agent.playerInfo);
    EXPECT_EQ(agent.playerInfo->Health, 20);
    EXPECT_FALSE(agent.teamMate);
    // The three marks from the start of the level still count, although their enemies were put to
    // sleep, and waking two enemies adds two: 3 + 2 = 5.
    EXPECT_EQ(Scene::FindComponents<MiniMapTracker>().size(), 5u) << "two more marks on the radar";
    Course().ShowEnemy(9);
    EXPECT_TRUE(enemies[2]->IsActive()) << "more than the list holds wakes them all";
}

TEST_F(TeachLevel, TheTargetsStandOnTheMeshOfTheRangeThatTheLastGateOpens) {
    const Vec3 range = Scene::Find("Course/Range")->Position();
    for (const Ref<Object>& enemy : Course()._enemyList) {
        // Looks for the mesh within half a metre of the enemy; an empty result means that it
        // stands off the mesh.
        const std::optional<Vec3> ground = Navigation::NearestPoint(enemy->Position(), 0.5f);
        ASSERT_TRUE(ground) << enemy->Name();
        EXPECT_NEAR(ground->y, 0, 0.2f);
        // The way is asked from the range and not from the player, because the mesh has no link
        // between his start and the range, as the last expectation shows.
        EXPECT_TRUE(Navigation::CanReach(range, enemy->Position())) << enemy->Name();
    }
    EXPECT_TRUE(Navigation::NearestPoint(Player().Position(), 0.5f)) << "the player starts on the mesh too";
    EXPECT_FALSE(Navigation::CanReach(Player().Position(), range)) << "the gates were shut as it was built";
}

TEST_F(TeachLevel, TheOpeningHintWaitsForTheCountdown) {
    // Listens from before the start, so a hint that came too early would be caught.
    HintLog log;
    Step(20);
    EXPECT_FALSE(GameManager::Instance().IsStart);
    EXPECT_THAT(log.hints, IsEmpty());
    EXPECT_FALSE(Shown("Title"));
    Start();
    EXPECT_THAT(log.hints, ElementsAre("up"));
    EXPECT_EQ(Title(), "Press the jump button");
    EXPECT_TRUE(Shown("Hints/Up"));
}

TEST_F(TeachLevel, EachTargetFiresOnceForThePlayerAndOpensItsGate) {
    Start();
    // Created after Start(), so the opening "up" is not in this log and "right" stands alone in
    // it.
    HintLog log;
    // The crate has a collider like the player, so only the check of who entered can turn it away.
    Object& crate = Make("BoxCollider: {size: [1, 1, 1]}");
    Enter("Targets/Target1", crate);
    EXPECT_THAT(log.hints, IsEmpty()) << "only the player sets a target off";
    Enter("Targets/Target1", Player());
    // The second entry must add neither a hint nor another opening.
    Enter("Targets/Target1", Player());
    Pass(0.5f);
    EXPECT_THAT(log.hints, ElementsAre("right"));
    // The first target lowers the second gate, not the first. Half a second has passed by now,
    // enough for the bar to reach its final height.
    EXPECT_FLOAT_EQ(Scene::Find("Gates/Gate2/Bar")->LocalPosition().y, -0.54f);
    EXPECT_FLOAT_EQ(Scene::Find("Gates/Gate1/Bar")->LocalPosition().y, 0) << "the others stay shut";
    EXPECT_TRUE(Shown("Hints/Right"));
    EXPECT_FALSE(Shown("Hints/Up")) << "a step hides the last hint first";
    // Adding 1.9 demands that the fence's origin lies more than 1.9 below zero; an origin just
    // under the ground would not pass.
    EXPECT_LT(Scene::Find("Gates/Gate2/Bar/West")->Position().y + 1.9f, 0) << "the fence is below the ground";
}

TEST_F(TeachLevel, FacingDownTheRangeShowsShootOnceEvenBeforeTheStart) {
    HintLog log;
    // Yaws of 95 and 88 both count as facing the range and 0 does not. The player turns there,
    // away and back again, and the second time must stay silent. No Start() is needed for the
    // first hint.
    Player().SetAngles({0, 95, 0});
    Step();
    EXPECT_THAT(log.hints, ElementsAre("shoot"));
    Player().SetAngles({0, 0, 0});
    Step();
    Player().SetAngles({0, 88, 0});
    Start();
    EXPECT_THAT(log.hints, ElementsAre("shoot", "up"));
}

TEST_F(TeachLevel, TheLastTargetDownWinsEvenWithNoCourseWalked) {
    Start();
    // A copy, because enemies leave the course's own list as they die, which would disturb a loop
    // over it.
    const std::vector<Ref<Object>> enemies = Course()._enemyList;
    for (const Ref<Object>& enemy : enemies) {
        // Asked before each kill, so that neither the first nor the second one may end the battle.
        EXPECT_FALSE(InitGameManager::instance->IsGameFinished);
        Pass(1);  // past the spawn shield
        // 1000 is far above the 20 health that the enemies have, so one hit is enough.
        enemy->Get<ZombieHealth>()->TakeDamage(1000, 25, nullptr);
        Step();
    }
    EXPECT_THAT(Course()._enemyList, IsEmpty());
    EXPECT_TRUE(Course().IsFinished);
    EXPECT_TRUE(InitGameManager::instance->IsGameFinished);
    EXPECT_TRUE(GameManager::Instance().IsWin);
    EXPECT_FALSE(Shown("Title")) << "no hint over the result";
}

TEST_F(TeachLevel, TheMenuClearsTheFlagHoweverTheCourseWasLeft) {
    // Leaves in the middle of the course, with no target reached and no enemy down, so no winning
    // code can have cleared the flag.
    UIManager::Instance().LoadScene("界面");
    StepUntil([] { return Scene::Name() == "界面"; });
    Step(5);
    EXPECT_FALSE(GameManager::Instance().IsTeachLevel);
}

TEST_F(TeachLevel, EachHintShowsItsPictureAndText) {
    struct Case {
        const char* hint;
        const char* picture;
        const char* title;
    };
    // "left" and "right" share a title, so only the picture tells them apart.
    const Case cases[] = {{"up", "Hints/Up", "Press the jump button"},
                          {"left", "Hints/Left", "Drag to look around"},
                          {"right", "Hints/Right", "Drag to look around"},
                          {"shoot", "Hints/Shoot", "Tap fire to shoot"}};
    TeachUICtrl& ui = *Scene::FindComponent<TeachUICtrl>();
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.hint);
        // Hides the previous hint first, so that exactly one picture is expected in each round.
        ui.HideTips();
        ui.ShowTips(shown.hint);
        Step();
        EXPECT_EQ(Title(), shown.title);
        // Both loops go over the same array by reference, so the addresses are equal for just one
        // row: that picture must be shown and the other three hidden.
        for (const Case& other : cases) EXPECT_EQ(Shown(other.picture), &other == &shown);
    }
    // There is no HideTips() before this, so the title of the last row, "shoot", must still stand.
    ui.ShowTips("jump");
    Step();
    EXPECT_EQ(Title(), "Tap fire to shoot") << "an unknown hint shows nothing";
}

TEST_F(TeachLevel, TheDragsRunBetweenTheTwoPicturesPlaces) {
    TeachUICtrl& ui = *Scene::FindComponent<TeachUICtrl>();
    Object& left = Hint("Hints/Left");
    Object& right = Hint("Hints/Right");
    // Both places are read before a gesture has moved either picture, as they serve as the ends of
    // both drags.
    const Vec3 leftPlace = left.LocalPosition();
    const Vec3 rightPlace = right.LocalPosition();
    ui.ShowTips("left");
    Pass(1.5f);  // pressed, then dragged across
    EXPECT_NEAR(glm::distance(left.LocalPosition(), rightPlace), 0, 1);
    ui.ShowTips("right");
    // The right picture starts from its own place, although the left one was just dragged there.
    EXPECT_EQ(right.LocalPosition(), rightPlace);
    Pass(1.5f);
    EXPECT_NEAR(glm::distance(right.LocalPosition(), leftPlace), 0, 1);
    ui.ShowTips("left");
    // No frame has run since the call, so ShowTips itself must put the picture back. That is why
    // the comparison is exact here, while the ends of the drags get a tolerance of 1.
    EXPECT_EQ(left.LocalPosition(), leftPlace) << "showing it again starts the gesture over";
}

}  // namespace
}  // namespace qm::test
