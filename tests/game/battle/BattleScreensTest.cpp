/*
 * Runs the battle's panels, HUD, damage numbers, hurt arrows and radar dots in a small scene built
 * from YAML text. The fixture sets up the save data, writes the prefabs and loads the scene, in
 * that order. Tests then push panels, change the model or call components, let frames pass with
 * Step or Pass, and look at the panel stack, texts, fills and transforms. Save data, game manager
 * and log switch are shared by the whole process, so the destructor puts them back.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/BattleHUD.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/battle/UIReadyPanel.h"
#include "game/combat/HealthManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// Gives the stack a panel it can open and close where the panel's own behaviour doesn't matter.
// Registering it below lets the prefabs name it in YAML.
class PlainPanel : public UIBase {};
QM_COMPONENT(PlainPanel);

/// A battle scene with a controller but no player, and panels written in place.
class BattleScreens : public WorldTest {
protected:
    BattleScreens() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        // GameManager keeps a bare pointer to the save, which has to be set before the scene loads
        // and its components start.
        GameManager::Instance().save = &SaveData::Instance();
        SaveData::Instance().GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
        for (const char* panel : {"UIMutilInfoPanel", "UICompletePanel"})
            files.Write(Format("Prefabs/UI/Panel/{}.yaml", panel), "PlainPanel: {}");
        // The quit panel is the real component because the tests call its No and CloseIfOpen.
        files.Write("Prefabs/UI/Panel/UIQuitTipsPanel.yaml", "UIQuitTipsPanel: {}");
        files.Write("Prefabs/UI/Panel/UIReadyPanel.yaml", R"(
UIReadyPanel: {_timerText: Ring/Number, _modeText: Name/Text}
children:
  Ring: {children: {Number: {Text: {}}}}
  Name: {children: {Text: {Text: {}}}})");
        for (const char* effect : {"Zhua", "NianYe"}) files.Write(Format("Prefabs/UI/Effect/{}.yaml", effect), "{}");
        files.Write("Scenes/Battle.yaml", R"(
children:
  UICanvas: {Canvas: {}, children: {StackPanel: {}}}
  Battle: {InitGameManager: {}})");
        // Comes after the writes, since the scene and its panels are read from those files.
        Scene::Load("Battle");
        Step();
    }
    ~BattleScreens() override {
        // The game-state manager silences the log when it comes up.
        Log::SetEnabled(true);
        // Cleared before the reset, so the manager holds no pointer to save data that is going
        // away.
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }
    static UIManager& Stack() { return UIManager::Instance(); }
    // Dereferences the instance unchecked, so it is usable only once the scene with
    // InitGameManager is loaded.
    static InitGameManager& Battle() { return *InitGameManager::instance; }
};

TEST_F(BattleScreens, TheReadyCountdownStartsTheBattleAndLeavesTheStack) {
    GameManager::Instance().IsStart = false;
    Stack().PushPanel(UIPanelType::UIReadyPanel);
    Step();
    EXPECT_TRUE(Battle().disableControl);
    EXPECT_FALSE(GameManager::Instance().IsStart);
    EXPECT_EQ(Scene::Find("UICanvas/StackPanel/UIReadyPanel/Name/Text")->Get<Text>()->GetText(),
              MediumManager::Instance().GetLocalText("1133"));
    // The start must fall between 0.9 s and 1.1 s after the panel opened: not yet here, but done
    // after the next 0.2 s.
    Pass(0.9f);
    EXPECT_FALSE(GameManager::Instance().IsStart);
    Pass(0.2f);
    EXPECT_TRUE(GameManager::Instance().IsStart);
    EXPECT_FALSE(Battle().disableControl);
    EXPECT_EQ(Stack().GetTopPanel(), "");
}

TEST_F(BattleScreens, NoOnTheQuitPanelPopsItAndGivesTheControlsBack) {
    Stack().PushPanel(UIPanelType::UIMutilInfoPanel);
    Battle().disableControl = true;
    Stack().PushPanel(UIPanelType::UIQuitTipsPanel);
    // The cast is unchecked and relies on the quit panel having just been pushed on top.
    auto& quit = static_cast<UIQuitTipsPanel&>(*Stack().GetPeek());
    EXPECT_EQ(quit.Owner().LocalScale(), Vec3(1));
    quit.No();
    EXPECT_FALSE(Battle().disableControl);
    // A popped panel is scaled to zero, not destroyed, which is why quit may still be used here.
    EXPECT_EQ(quit.Owner().LocalScale(), Vec3(0));
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UIMutilInfoPanel"});
    Stack().PopPanel("UIMutilInfoPanel");
    EXPECT_EQ(Stack().GetTopPanel(), "") << "the panel below can go";

    Stack().PushPanel(UIPanelType::UIQuitTipsPanel);
    UIQuitTipsPanel::CloseIfOpen();
    EXPECT_EQ(Stack().GetTopPanel(), "");
    // With nothing open the call has to do nothing.
    UIQuitTipsPanel::CloseIfOpen();
}

TEST_F(BattleScreens, TheEndClosesAnOpenQuitPanelFirst) {
    Stack().PushPanel(UIPanelType::UIQuitTipsPanel);
    Battle().Defeat();
    // Were the quit panel still open when the result is pushed, its name would be in this list
    // too.
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UICompletePanel"});
}

TEST_F(BattleScreens, TheHudCountsDownAndWinsOnTheLastKill) {
    BattleDataModel& model = *Battle().battleData;
    Object& hud = Make(R"(
BattleHUD: {zombie_EnemyCount: Count, Image_EnemyProgress: Progress, image_Blood: Blood, _hPText: Hp}
children: {Count: {Text: {}}, Progress: {Image: {}}, Blood: {Image: {}}, Hp: {Text: {}}})");
    // Lets the HUD start before the model changes that it is meant to show.
    Step();
    // The full health that the blood bar is measured against.
    model.PlayerPropValue.health = 200;
    model.SetTotalCount(4);
    model.SetKillCount(1);
    // 4 in total less 1 killed leaves 3, and 3 / 4 gives the fill of 0.75.
    EXPECT_EQ(hud.Find("Count")->Get<Text>()->GetText(), "3");
    EXPECT_FLOAT_EQ(hud.Find("Progress")->Get<Image>()->Fill(), 0.75f);
    model.SetPlayerHp(45.1f);
    // Health is rounded up, so a player with a fraction left doesn't read as 0; below zero, text
    // and bar both stop at 0.
    EXPECT_EQ(hud.Find("Hp")->Get<Text>()->GetText(), "46");
    model.SetPlayerHp(-30);
    EXPECT_EQ(hud.Find("Hp")->Get<Text>()->GetText(), "0");
    EXPECT_FLOAT_EQ(hud.Find("Blood")->Get<Image>()->Fill(), 0);
    // Negative health in the model doesn't by itself end the battle; the kill count reaching the
    // total does.
    EXPECT_FALSE(Battle().IsGameFinished);
    model.SetKillCount(4);
    EXPECT_TRUE(Battle().IsGameFinished);
    EXPECT_TRUE(GameManager::Instance().IsWin);
}

TEST_F(BattleScreens, TheScoreboardToggleOpensAndClosesTheBoard) {
    BattleHUD& hud = *Make("BattleHUD: {}").Get<BattleHUD>();
    hud.MutiltopClick();
    EXPECT_EQ(Stack().GetTopPanel(), "UIMutilInfoPanel");
    hud.MutiltopClick();
    EXPECT_EQ(Stack().GetTopPanel(), "");
    EXPECT_EQ(hud.isMocking, 0);

    hud.MutiltopClick();
    // The HUD's flag isn't told about this pop. The next click therefore counts as the closing one
    // and only brings isMocking back to 0; the click after that opens the board.
    Stack().PopPanel("UIMutilInfoPanel");  // closed by its own mask
    hud.MutiltopClick();
    EXPECT_EQ(hud.isMocking, 0);
    hud.MutiltopClick();
    EXPECT_EQ(Stack().GetTopPanel(), "UIMutilInfoPanel");
}

TEST_F(BattleScreens, ADamageNumberRisesOverTheHitAndGoes) {
    // Placing a number over a point in the world needs the main camera, which the fixture's scene
    // lacks.
    Make("{tag: MainCamera, Camera: {}}");
    DamageNumber::Show({0, 1, 10}, 26.2f, false, 0.8f);
    const Ref<Object> number = Scene::Find("UICanvas")->FindBelow("Label")->Parent();
    ASSERT_TRUE(number);
    // 26.2 is rounded up to 27.
    EXPECT_EQ(number->FindBelow("Label")->Get<Text>()->GetText(), "-27");
    const float startY = number->Get<Rect>()->AnchoredPosition().y;
    Pass(0.4f);
    EXPECT_GT(number->Get<Rect>()->AnchoredPosition().y, startY);
    Pass(0.5f);
    // After 0.4 + 0.5 = 0.9 s the object is inactive but still exists, so it can be shown again.
    EXPECT_FALSE(number->IsActiveSelf()) << "back in the pool";
}

TEST_F(BattleScreens, HurtArrowsFadeAndARepeatedHitRestoresThem) {
    Object& player = Make("{}");
    Object& canvas = Make("{}");
    Object& attacker = Make("{}", {.position = Vec3(-5, 0, 0)});
    files.Write("Prefabs/Arrow.yaml", "Image: {}");
    HurtHUD& hurt = player.Add<HurtHUD>();
    hurt.Setup(&canvas, Resources::Load<Template>("Prefabs/Arrow"), 0.8f, &player);
    hurt.DrawHurtUI(&attacker, 7);
    ASSERT_EQ(canvas.ChildCount(), 1);
    EXPECT_NEAR(canvas.Child(0).LocalAngles().z, 90, 1e-2) << "to the left";
    Pass(1);
    // The same id finds its arrow and restarts its time. At 1.2 s after this hit, 2.2 s after the
    // first, it is still there; at 1.3 s it has passed 1.25 s and is gone.
    hurt.DrawHurtUI(&attacker, 7);
    EXPECT_EQ(canvas.ChildCount(), 1) << "one arrow an attacker";
    Pass(1.2f);
    EXPECT_EQ(hurt.ArrowCount(), 1u);
    Pass(0.1f);
    EXPECT_EQ(hurt.ArrowCount(), 0u) << "gone after 1.25 s";

    hurt.DrawHurtUI(&attacker, 8);
    hurt.HideAllHurtUI();
    // The newest arrow is the canvas's last child.
    EXPECT_FALSE(canvas.Child(canvas.ChildCount() - 1).IsActiveSelf());
}

TEST_F(BattleScreens, ARadarDotHidesFarAwayAndGoesWithItsTarget) {
    Object& player = Make("{}");
    Object& target = Make("HealthManager: {}", {.position = Vec3(0, 0, 20)});
    Object& dot = Make("{MiniMapTracker: {image: .}, Image: {}}");
    MiniMapTracker& tracker = *dot.Get<MiniMapTracker>();
    tracker.target = &target;
    tracker.player = &player;
    Step();
    // 20 units ahead become 100 on the map, five to one; at 30 units the dot is hidden.
    EXPECT_NEAR(dot.LocalPosition().y, 100, 1e-3);
    EXPECT_TRUE(dot.Get<Image>()->IsEnabled());
    target.SetPosition({0, 0, 30});
    Step();
    EXPECT_FALSE(dot.Get<Image>()->IsEnabled());
    target.Get<HealthManager>()->dead = true;
    // A Ref turns empty when its object is destroyed. The plain references dot and tracker must
    // not be touched after the next step.
    const Ref<Object> gone = &dot;
    Step();
    EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace qm::test
