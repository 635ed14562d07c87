#include <climits>

#include "engine/render/Renderer.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/data/SaveMigration.h"
#include "game/framework/EventCenter.h"
#include "game/framework/TipPanels.h"
#include "game/framework/UIManager.h"
#include "game/menu/AddMoneyTween.h"
#include "game/menu/UIMainPanel.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Stands in for a tip panel and notes what it was shown with.
class TipProbe : public UIBase {
public:
    // Static because the code under test makes the panels, so a test has no instance to ask. The
    // list outlives a test; GameState empties it.
    static inline std::vector<std::string> shown;
    void OnEnter() override {
        const Ref<Object> parent = Owner().Parent();
        shown.push_back(Format("{} under {}", Owner().Name(), parent ? parent->Name() : "nothing"));
    }
};
QM_COMPONENT(TipProbe);

TEST(Balance, ASpendAboveItIsRefusedAndAGainStopsAtTheLargestInt) {
    struct Case {
        int balance;
        int value;
        std::optional<int> after;
    };
    // Only a spend that ends below zero is refused: -3 with a gain of 2 is accepted at -1. INT_MAX
    // - 5 with 10 would overflow as a plain int sum and gives INT_MAX instead.
    for (const Case& c : {Case{100, -100, 0}, Case{100, -101, std::nullopt}, Case{5, 0, 5}, Case{0, INT_MIN, {}},
                          Case{INT_MAX - 5, 10, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX},
                          Case{INT_MAX, INT_MIN, std::nullopt}, Case{-3, 2, -1}}) {
        EXPECT_EQ(GameManager::ChangedBalance(c.balance, c.value), c.after) << c.balance << " changed by " << c.value;
    }
}

TEST(Picture, EachSizeStepTruncatesTheStoredScreen) {
    struct Case {
        int step;
        IVec2 screen;
        std::optional<IVec2> size;
    };
    // Steps 0, 1 and 2 keep 0.8, 0.9 and the whole of each side; 1079 by 2339 at step 0 is 863.2
    // by 1871.2, cut to 863 by 1871. Steps 3 and -1 give no size.
    for (const Case& c : {Case{1, {2000, 1000}, IVec2(1800, 900)}, Case{0, {1079, 2339}, IVec2(863, 1871)},
                          Case{2, {1079, 2339}, IVec2(1079, 2339)}, Case{3, {2000, 1000}, std::nullopt},
                          Case{-1, {2000, 1000}, std::nullopt}}) {
        EXPECT_EQ(GameManager::PictureSize(c.step, c.screen), c.size) << "step " << c.step;
    }
}

class GameState : public WorldTest {
protected:
    GameState() {
        TipProbe::shown.clear();
        // The tattoo previews of panels that the home tab looks for stand on a layer of their own.
        files.Write("Game.project.yaml",
                    "scenes: [Start, 界面, LoadingScene, Battle]\nlayers: [Default, UI, 3DWeapon]");
        for (const char* scene : {"Start", "界面", "LoadingScene"})
            files.Write(Format("Scenes/{}.yaml", scene), kMenuScene);
        // No menu frame there: its home tab would make the mode a zombie stage.
        files.Write("Scenes/Battle.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        for (const char* tip : {"TipsPanel", "PowerTipsPanel", "LightTipsPanel"}) {
            files.Write(Format("Prefabs/UI/Panel/{}.yaml", tip), "TipProbe: {}");
        }
        files.Write("Prefabs/Item/AddMoneyTweenItem.yaml", "AddMoneyTween: {}");
        files.Write("Prefabs/Item/AddGoldTweenItem.yaml", "AddMoneyTween: {}");
        save = SaveData::GetDefaultSaveData();
        // As start-up leaves it, for the menu's frame that reads it.
        BringUpToDate(save, {{}, {"Rival"}, DateTime::Now(), Random});
        save.PlayerData->PlayerGold = 100;
        save.PlayerData->PlayerMoney = 50;
    }
    // The manager switches the log off for the rest of the run.
    ~GameState() override { Log::SetEnabled(true); }

    /// Brings the manager up in a scene of that build index.
    GameManager& Start(std::string_view scene) {
        // The save goes in first because components read it while the scene comes up. The second
        // step gives a manager just made by Instance() a frame to start in.
        SaveData::Reset(save);
        Scene::Load(scene);
        Step();
        // The menu's frame may have made it already.
        GameManager& manager = GameManager::Instance();
        Step();
        return manager;
    }

    /// Money (1) and gold (2) refreshes heard since the last call.
    std::vector<int> Refreshes() { return std::exchange(refreshes, {}); }

public:
    // Public because each test is a class derived from GameState, and a derived class may not form
    // &GameState::HearRefresh from a protected member.
    void HearRefresh(int which) { refreshes.push_back(which); }

protected:
    // The tests depend on these names and sizes: tips are parented to StackPanel and to the two
    // frames, and the light tip takes over the gold frame's 240 by 60.
    static constexpr const char* kMenuScene = R"(
children:
  UICanvas:
    Canvas: {}
    children:
      StackPanel: {}
      Main:
        UIMainPanel: {}
        children:
          EffectCanvasTransform: {}
          GoldFrame:
            Rect: {size: [240, 60], at: [300, 400]}
            children: {image_Gold: {}}
          MoneyFrame:
            Rect: {size: [200, 60], at: [-300, 400]}
            children: {image_Money: {}}
)";

    SaveData save;
    std::vector<int> refreshes;
};

TEST_F(GameState, ASpendOfTheWholeGoldLeavesNoneAndOneMoreIsRefusedWithATip) {
    GameManager& manager = Start("界面");
    const auto listener = CallBack<int>::Of<&GameState::HearRefresh>(*this);
    // Added after Start, so that refreshes sent during the menu's start are not counted, and
    // removed at the end because it points at this fixture.
    EventCenter::AddListener(EventTypeEnum::FreshPlayerMoney, listener);

    EXPECT_FALSE(manager.ChangePlayerGold(-101, 2, nullptr));
    EXPECT_EQ(SaveData::Instance().PlayerData->PlayerGold, 100);
    EXPECT_THAT(Refreshes(), IsEmpty());
    EXPECT_THAT(TipProbe::shown, ElementsAre("TipsPanel under StackPanel", "LightTipsPanel under GoldFrame"));
    EXPECT_EQ(TipsPanel::tipsStr, "1154");
    EXPECT_EQ(LightTipsPanel::sizeDelta, Vec2(240, 60));

    EXPECT_TRUE(manager.ChangePlayerGold(-100, 2, nullptr));
    EXPECT_EQ(SaveData::Instance().PlayerData->PlayerGold, 0);
    EXPECT_THAT(Refreshes(), ElementsAre(2));

    EXPECT_FALSE(manager.ChangePlayerMoney(-51, 2));
    EXPECT_EQ(TipsPanel::tipsStr, "1157");
    EXPECT_EQ(TipProbe::shown.back(), "LightTipsPanel under MoneyFrame");
    EventCenter::RemoveListener(EventTypeEnum::FreshPlayerMoney, listener);
}

TEST_F(GameState, AGainOfNothingStillFliesAndAGainNeverOverflows) {
    save.PlayerData->PlayerMoney = INT_MAX - 5;
    GameManager& manager = Start("界面");
    const auto listener = CallBack<int>::Of<&GameState::HearRefresh>(*this);
    EventCenter::AddListener(EventTypeEnum::FreshPlayerMoney, listener);

    // The second argument is the number of items that fly: a change of 0 leaves the balance alone,
    // yet still sends the money refresh and a flight of 7.
    EXPECT_TRUE(manager.ChangePlayerMoney(0, 7));
    EXPECT_EQ(SaveData::Instance().PlayerData->PlayerMoney, INT_MAX - 5);
    EXPECT_THAT(Refreshes(), ElementsAre(1));
    const Ref<AddMoneyTween> fly = Scene::FindComponent<AddMoneyTween>();
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->itemCount, 7);
    EXPECT_EQ(fly->Owner().Parent()->Name(), "EffectCanvasTransform");

    EXPECT_TRUE(manager.ChangePlayerMoney(10, 1));
    EXPECT_EQ(SaveData::Instance().PlayerData->PlayerMoney, INT_MAX);
    EXPECT_TRUE(manager.ChangePlayerGold(INT_MAX, 1, nullptr));
    EXPECT_EQ(SaveData::Instance().PlayerData->PlayerGold, INT_MAX);
    EventCenter::RemoveListener(EventTypeEnum::FreshPlayerMoney, listener);
}

TEST_F(GameState, ComingUpAppliesTheStoredQualityAndPictureSize) {
    save.SystemData->IntPricture = 2;
    save.SystemData->PrictureMass = 0;
    // A width of 0 stands for no stored size, so the manager takes the screen's, which therefore
    // has to be set before Start.
    save.SystemData->Width = 0;
    world->app.screenSize = {1000, 500};
    Start("Start");
    EXPECT_EQ(SystemOf<Renderer>().Quality(), 2);
    EXPECT_FLOAT_EQ(SystemOf<Renderer>().RenderShare(), 0.8f);
    EXPECT_EQ(SaveData::Instance().SystemData->Width, 1000) << "the screen's size is taken when none is stored";
    EXPECT_EQ(SaveData::Instance().SystemData->Height, 500);
}

TEST_F(GameState, ABattleLeftForMoreThanTwentySecondsIsAbandoned) {
    struct Case {
        const char* name;
        double secondsAway;
        std::string_view scene;
        GameEnum mode;
        bool adOnScreen;
        bool abandoned;
    };
    // Each case after the first fails one condition: more than 20 seconds away, not a zombie
    // stage, no ad on screen, not in the menu.
    for (const Case& c : {Case{"21 s in a rank match", 21, "Battle", GameEnum::MULTIPLAY_MODE, false, true},
                          Case{"20 s exactly", 20, "Battle", GameEnum::MULTIPLAY_MODE, false, false},
                          Case{"a zombie stage", 60, "Battle", GameEnum::ZOMBIE_MODE, false, false},
                          Case{"an ad showing", 60, "Battle", GameEnum::DEATH_MODE, true, false},
                          Case{"the main menu", 60, "界面", GameEnum::MULTIPLAY_MODE, false, false}}) {
        RestartWorld();
        // With the clock held, the time away is exactly what Advance adds; a running clock could
        // push the case of 20 seconds over the limit.
        WallClock::StopAt(WallClock::TimePoint(std::chrono::hours(24 * 365 * 50)));
        save.GameEnum = static_cast<int>(c.mode);
        GameManager& manager = Start(c.scene);
        manager.IsShowADFocusLeave = c.adOnScreen;

        world->SetFocus(false);
        WallClock::Advance(c.secondsAway);
        world->SetFocus(true);
        // The decision is made as focus returns, before another frame; the scene changes in the
        // next step, to LoadingScene, with the menu noted as the place to go on to.
        EXPECT_EQ(manager.IsFinished, c.abandoned) << c.name;
        EXPECT_EQ(manager.LoadingSceneName, c.abandoned ? "界面" : "") << c.name;
        Step();
        EXPECT_EQ(Scene::Name(), c.abandoned ? "LoadingScene" : c.scene) << c.name;
    }
    WallClock::Release();
}

}  // namespace
}  // namespace qm::test
