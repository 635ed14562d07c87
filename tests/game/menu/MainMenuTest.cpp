/*
 * Runs the main menu as a whole scene: the frame with its tabs and counters, the panel stack, the
 * home panel, the flying stars and coins, and the soldier with his backdrop. A test prepares the
 * save and the managers, calls Enter to load the scene, then presses controls, broadcasts events
 * or lets time pass. Results are read from the objects on screen as well as from the save, since
 * the two have to agree.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/menu/AddMoneyTween.h"
#include "game/menu/PlayerModelCtrl.h"
#include "game/menu/StarCollectionMove.h"
#include "game/menu/UIMainContentPanel.h"
#include "game/menu/UIMainPanel.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// An empty panel that takes the place of panels whose content does not matter to a test, so the
// stack can be checked by name.
class MenuTestPanel : public UIBase {};
QM_COMPONENT(MenuTestPanel);

/// The menu scene as it ships, less its backdrops: the hub, the frame, the stack, the stars and a soldier before two
/// plain backdrops.
class MainMenu : public WorldTest {
protected:
    MainMenu() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        // The star mover has three hidden children, as many as the battle tests award. The two
        // backdrops are listed in the order that the soldier's array uses, and both hold a light
        // that is later looked up by name.
        files.Write("Scenes/Menu.yaml", R"(
children:
  Managers: {MediumManager: {}, GameManager: {}}
  Backdrops:
    children:
      SINGLE_MODE: {children: {灯光: {}}}
      ZOMBIE_MODE: {children: {灯光: {}}}
  MenuPlayer:
    extends: Prefabs/Menu/MenuPlayer
    PlayerModelCtrl: {_sceneArr: [Backdrops/SINGLE_MODE, Backdrops/ZOMBIE_MODE]}
  UICanvas:
    extends: Prefabs/UI/Kit/Canvas
    children:
      UIMainPanel: {extends: Prefabs/UI/UIMainPanel}
      StackPanel: {}
      EffectPanel:
        children:
          Stars:
            StarCollectionMove: {_mask: ../Mask}
            children: [{active: false, Rect: {size: 50}}, {active: false, Rect: {size: 50}}, {active: false, Rect: {size: 50}}]
          Mask: {active: false}
)");
    }
    ~MainMenu() override {
        // Logging and the save outlive a test, so both are put back for the next one.
        Log::SetEnabled(true);
        SaveData::Reset();
    }

    /// Comes back to the menu, as after a battle.
    void Enter() {
        // The menu shows what the save and the managers hold as it comes up, so a test sets them
        // before calling Enter.
        Scene::Load("Menu");
        Step();
    }
    void WritePanel(const char* name) const {
        // The panel is found by its file name, so this has to run before the panel is opened.
        files.Write(Format("Prefabs/UI/Panel/{}.yaml", name), "MenuTestPanel: {}");
    }

    // These accessors look their object up at each call, because loading the scene again replaces
    // the menu's objects.
    static UIMainPanel& Frame() { return *UIMainPanel::Instance; }
    static UIManager& Stack() { return UIManager::Instance(); }
    static MediumManager& Hub() { return MediumManager::Instance(); }
    static GameManager& State() { return GameManager::Instance(); }
    static PlayerData& Player() { return SaveData::Instance().PlayerData.value(); }
    static UIMainContentPanel& Home() {
        return *Stack().GetUI(UIPanelType::UIMainContentPanel)->Owner().Get<UIMainContentPanel>();
    }
    /// Hidden objects too, below an active first one; fails the test with the path when there is nothing there.
    static Object& At(std::string_view path) {
        // Only the first name goes through the scene search. For "MenuPlayer/Body" that is
        // "MenuPlayer", and "Body" is then sought below it. Without a slash the whole path is the
        // first name.
        const size_t slash = path.find('/');
        const Ref<Object> first = Scene::Find(path.substr(0, slash));
        const Ref<Object> found =
            first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
        // An exception fails just the running test and names the path, where a null reference
        // would be used unchecked by the callers.
        if (!found) throw std::runtime_error(Format("nothing at {}", path));
        return *found;
    }
    static std::string TextAt(std::string_view path) { return At(path).Get<Text>()->GetText(); }
    static int LitPips() {
        // The comparison adds 1 for a pip in the lit colour and 0 for another.
        int lit = 0;
        for (const Ref<Object>& pip : Frame().ExpParent->Children())
            lit += pip->Get<Image>()->GetColor() == ParseColor("Action");
        return lit;
    }
    static Color PipColor(int pip) { return Frame().ExpParent->Child(pip).Get<Image>()->GetColor(); }
};

TEST_F(MainMenu, ThePromptsOfAMenuLeftByAChangeOfSceneDoNotHoldBackTheNext) {
    WritePanel("UIRatePanel");
    // The count of games is set to the level at which the rating prompt is due, so the broadcast
    // below can open it.
    SaveData::Instance().GamePlayTotal = SaveData::Instance().ShowRateLevel;
    Enter();
    // These flags live in the manager, and a menu left in the middle of a prompt would leave them
    // set. The second Enter must clear them, or the rating panel would be held back.
    Hub().isShowRatePanel = Hub().isRewardShowOpen = Hub().IsStarFlying = true;
    Hub().isOpenLevelRewardPanel = Hub().isOpenRewardPanel = Hub().isShowRankPanel = true;
    Enter();
    for (const bool flag : {Hub().isShowRatePanel, Hub().isRewardShowOpen, Hub().IsStarFlying,
                            Hub().isOpenLevelRewardPanel, Hub().isOpenRewardPanel, Hub().isShowRankPanel}) {
        EXPECT_FALSE(flag);
    }
    EventCenter::Broadcast(EventTypeEnum::ShowRatePanel);
    // The prompt opens after a short delay, not within the broadcast.
    Pass(0.3f);
    EXPECT_EQ(Stack().GetTopPanel(), "UIRatePanel");
    EXPECT_TRUE(Hub().isShowRatePanel);
}

TEST_F(MainMenu, ComesBackOnTheHomeTabWithThePlayersFiguresAndOnlyTheControlsThatWork) {
    Player().PlayerName = "Mara";
    Player().PlayerMoney = 1234;
    Player().PlayerExp = 3;
    Enter();
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UIMainContentPanel"});
    EXPECT_EQ(TextAt("UICanvas/UIMainPanel/TopBar/Name"), "Mara");
    EXPECT_EQ(TextAt("UICanvas/UIMainPanel/TopBar/Money/Number"), "1234");
    EXPECT_EQ(TextAt("UICanvas/UIMainPanel/TopBar/Level"), Format("LV{}", Player().PlayerLevel));
    EXPECT_EQ(TextAt("UICanvas/UIMainPanel/TopBar/Power/Number"), std::to_string(Player().PlayerPower));
    // Three points of experience light the pips with index 0, 1 and 2, so index 3 is the first
    // dark one.
    EXPECT_EQ(PipColor(2), ParseColor("Action"));
    EXPECT_EQ(PipColor(3), ParseColor("#2a3a55"));
    EXPECT_EQ(TextAt("UICanvas/StackPanel/UIMainContentPanel/Right/StageCard/Stage"), "STAGE 1-1");
    EXPECT_TRUE(At("UICanvas/UIMainPanel/Tabs/Row/btn_Skill").Get<Control>()->interactable);
    EXPECT_TRUE(At("UICanvas/UIMainPanel/Tabs/Row/btn_Shop").Get<Control>()->interactable);
    EXPECT_TRUE(At("UICanvas/StackPanel/UIMainContentPanel/Right/Lobbies/btn_Match/btn_Start").IsActive());
    EXPECT_TRUE(At("UICanvas/StackPanel/UIMainContentPanel/Right/Lobbies/btn_GoldTask").IsActive());
    EXPECT_TRUE(At("UICanvas/StackPanel/UIMainContentPanel/Right/btn_Battle").IsActive());

    // Writing to the save does not redraw the counter by itself. The broadcast makes the frame
    // read the gold again.
    Player().PlayerGold = 77;
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerMoney, 2);
    EXPECT_EQ(TextAt("UICanvas/UIMainPanel/TopBar/Gold/Number"), "77");
}

TEST_F(MainMenu, TheStatRowsShowThePlayerFromTheFirstEntryOn) {
    Enter();
    const Ref<Object> rows = &At("UICanvas/StackPanel/UIMainContentPanel/Left/Stats/Rows");
    ASSERT_EQ(rows->ChildCount(), 4);
    const PlayerPropValue stats = Hub().GetPlayerFinalPropValue();
    // The order is that of the rows on the panel, and the shown numbers are rounded to whole ones.
    const std::vector<float> shown{stats.defence, stats.health, stats.moveSpeed, stats.damage};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows->Child(i).FindBelow("Number")->Get<Text>()->GetText(), std::to_string(RoundToInt(shown[i])));
    }
    EXPECT_EQ(rows->Child(1).FindBelow("Label")->Get<Text>()->GetText(), Hub().GetLocalText("1127"));
    // The bar is checked too, since a number alone could be right while the bar still stood at
    // zero.
    EXPECT_GT(rows->Child(1).GetBelow<Slider>()->Value(), 0);
}

TEST_F(MainMenu, BattleStarsFlyIntoThePipsAndALevelIsOwedItsGift) {
    // Eight points and three stars cross the limit of ten: the first star makes 9, the second
    // completes the level and leaves 0, and the third makes 1.
    Player().PlayerExp = 8;
    const int level = Player().PlayerLevel;
    State().StarCount = 3;
    Enter();
    Pass(0.1f);
    EXPECT_TRUE(Hub().IsStarFlying);
    EXPECT_TRUE(At("UICanvas/EffectPanel/Mask").IsActiveSelf());
    // The award is taken as soon as the flight begins, so entering the menu again would not fly
    // the same stars twice.
    EXPECT_EQ(State().StarCount, 0);
    // Now 0.7 s after entry: one star has landed.
    Pass(0.6f);
    EXPECT_EQ(Player().PlayerExp, 9);
    EXPECT_EQ(LitPips(), 9);
    // At 1.0 s the second star has landed, and the level has risen with the experience back at 0.
    Pass(0.3f);
    EXPECT_EQ(Player().PlayerLevel, level + 1);
    EXPECT_EQ(Player().PlayerExp, 0);
    EXPECT_EQ(TextAt("UICanvas/UIMainPanel/TopBar/Level"), Format("LV{}", level + 1));
    // At 1.5 s the third star is in. The flight is over, the mask is off and the gift panel that
    // waited for it is on top.
    Pass(0.5f);
    EXPECT_EQ(Player().PlayerExp, 1);
    EXPECT_EQ(PipColor(0), ParseColor("Action"));
    EXPECT_EQ(PipColor(1), ParseColor("#2a3a55"));
    EXPECT_FALSE(Hub().IsStarFlying);
    EXPECT_FALSE(At("UICanvas/EffectPanel/Mask").IsActiveSelf());
    EXPECT_EQ(Stack().GetTopPanel(), "UILevelRewardPanel");
    EXPECT_EQ(Hub().AddedLevelCount, 1);
    EXPECT_TRUE(Hub().isOpenLevelRewardPanel);
}

// Nine points and three stars are 12: one level and 2 points left. The scene ends 0.2 s into the
// flight, and the save must hold that total however many stars had landed.
TEST_F(MainMenu, StarsCutShortByTheEndOfTheSceneStillCountInTheSave) {
    Player().PlayerExp = 9;
    const int level = Player().PlayerLevel;
    State().StarCount = 3;
    Enter();
    Pass(0.2f);
    // An empty scene is enough to tear the menu down.
    files.Write("Scenes/Elsewhere.yaml", "children: {}");
    Scene::Load("Elsewhere");
    Step();
    EXPECT_EQ(Player().PlayerLevel, level + 1);
    EXPECT_EQ(Player().PlayerExp, 2);
    // With the menu gone no gift panel can open, so the gift stays noted in the save as owed.
    EXPECT_EQ(SaveData::Instance().UnRecievedLevelGiftCount, 1);
}

TEST_F(MainMenu, AStoredExperienceOfTenOrMoreLevelsUpAtTheNextEntry) {
    // 13 is 10 for a level and 3 left over, settled on entry without any star flying.
    Player().PlayerExp = 13;
    const int level = Player().PlayerLevel;
    Enter();
    EXPECT_EQ(Player().PlayerLevel, level + 1);
    EXPECT_EQ(Player().PlayerExp, 3);
    EXPECT_EQ(LitPips(), 3);
    EXPECT_EQ(SaveData::Instance().UnRecievedLevelGiftCount, 1);
}

TEST_F(MainMenu, TenRankStarsFlyFromTheLobbysRowAndMakeExactlyOneLevel) {
    Enter();
    const int level = Player().PlayerLevel;
    // Starting from 0, ten stars of one point make a level with nothing left, so a star lost or
    // counted twice would show.
    Player().PlayerExp = 0;
    Object& row = Make(R"(
Rect: {size: [600, 60]}
children: [{children: {Light: {}}}, {children: {Light: {}}}, {children: {Light: {}}}, {children: {Light: {}}},
           {children: {Light: {}}}, {children: {Light: {}}}, {children: {Light: {}}}, {children: {Light: {}}},
           {children: {Light: {}}}, {children: {Light: {}}}])",
                       {.parent = &At("UICanvas")});
    // A mover of its own with ten hidden children, one for each place in the row. The scene's
    // mover has just three.
    Object& mover = Make(R"(
StarCollectionMove: {}
children: [{active: false}, {active: false}, {active: false}, {active: false}, {active: false}, {active: false},
           {active: false}, {active: false}, {active: false}, {active: false}])",
                         {.parent = &At("UICanvas")});
    Step();
    int landed = 0;
    // The callback runs once per landed star and adds the point through the frame, so the count
    // and the experience can be compared afterwards.
    mover.Get<StarCollectionMove>()->PlayStarTween(row, *Frame().ExpParent, [&landed](bool) {
        ++landed;
        UIMainPanel::Instance->PlayerExpAddByRankMatch();
    });
    EXPECT_TRUE(Hub().IsStarFlying);
    Pass(0.2f);
    // A star that takes off turns off the light at its place in the row.
    EXPECT_FALSE(row.Child(0).Find("Light")->IsActiveSelf()) << "the first star has left its place";
    Pass(2);
    EXPECT_EQ(landed, 10);
    EXPECT_EQ(Player().PlayerLevel, level + 1);
    EXPECT_EQ(Player().PlayerExp, 0);
    // The level-up has to darken the pips as well as reset the number.
    EXPECT_EQ(LitPips(), 0);
    EXPECT_FALSE(Hub().IsStarFlying);
}

TEST_F(MainMenu, TabsSwapTheirPanelsButLeaveWhatWasPushedAboveThem) {
    WritePanel("UIWeaponPanel");
    WritePanel("UIShopPanel");
    WritePanel("UIStagePanel");
    Enter();
    Frame().OpenPanel(UIPanelType::UIWeaponPanel);
    // The home panel is gone: changing the tab replaced it and did not stack the new panel on top.
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UIWeaponPanel"});
    Frame().OpenPanel(UIPanelType::UIWeaponPanel);
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UIWeaponPanel"}) << "the current tab pushes nothing";
    // The stage panel now covers the weapon tab's panel. The shop is therefore pushed above both,
    // and neither is taken away.
    Stack().PushPanel(UIPanelType::UIStagePanel);
    Frame().OpenPanel(UIPanelType::UIShopPanel);
    EXPECT_EQ(Stack().StackNames(), (std::vector<std::string>{"UIWeaponPanel", "UIStagePanel", "UIShopPanel"}));

    const Ref<Object> home = &At("UICanvas/UIMainPanel/Tabs/Row/btn_Stage");
    const Ref<Object> shop = &At("UICanvas/UIMainPanel/Tabs/Row/btn_Shop");
    // Moves the highlight without opening a panel: the old tab loses its colour and scan light,
    // the new one gains the light and white text.
    Frame().SetBtnClick(shop);
    EXPECT_EQ(home->Get<Image>()->GetColor(), kClear);
    EXPECT_FALSE(home->Find("ScanLight")->IsActiveSelf());
    EXPECT_TRUE(shop->Find("ScanLight")->IsActiveSelf());
    EXPECT_EQ(shop->Find("Text")->Get<Text>()->GetColor(), kWhite);
}

TEST_F(MainMenu, AfterAStageTheMenuOpensOnTheStagePanelWithNoTabLit) {
    WritePanel("UIStagePanel");
    // The flag left over from a stage battle sends the menu to the stage panel in place of the
    // home panel.
    State().IsStageMode = true;
    Enter();
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>{"UIStagePanel"});
    EXPECT_EQ(At("UICanvas/UIMainPanel/Tabs/Row/btn_Stage").Get<Image>()->GetColor(), kClear);
    EXPECT_FALSE(At("MenuPlayer/Body").IsActiveSelf()) << "the soldier steps aside for a lobby";
}

TEST_F(MainMenu, AGunSlotComparesWithTheGunItDrewLast) {
    Enter();
    // Gives each gun in the table a sprite under its name, so the slots and the list have an image
    // to find.
    for (const GunData& gun : Hub().GetGunDatas()) Hub().AddGunSprites(gun.GunName, std::make_shared<Sprite>());
    UIMainContentPanel& home = Home();
    const int first = Player().MainWeapon;
    const int other = Player().SubWeapon == 3 ? 1 : 3;
    ASSERT_NE(first, other);
    // Marks the gun as owned before it becomes the main weapon.
    SaveData::Instance().SaveGunDataDic.value()[other].GunHave = 1;
    // The armory makes another gun the main one, and the slot shows it.
    Player().MainWeapon = other;
    // The save was changed from outside the home panel, so the slot learns of it through this
    // event.
    EventCenter::Broadcast(EventTypeEnum::FreshMainWeapon);
    EXPECT_EQ(home.ShownWeaponId(0), other);
    // Choosing the first one again from the list must show it.
    home.SetSelectWeaponPanelActive(true, 0);
    const std::vector<Ref<SelectWeaponItem>> rows =
        At("UICanvas/StackPanel/UIMainContentPanel/SelectWeaponPanel").GetAllBelow<SelectWeaponItem>();
    std::vector<int> offered;
    for (const Ref<SelectWeaponItem>& item : rows) offered.push_back(item->GunID);
    EXPECT_EQ(std::ranges::count(offered, other), 0) << "the guns in the slots are not offered";
    EXPECT_EQ(std::ranges::count(offered, Player().SubWeapon), 0);
    const auto chosen = std::ranges::find(rows, first, &SelectWeaponItem::GunID);
    ASSERT_NE(chosen, rows.end());
    (*chosen)->ClickWeapon();
    EXPECT_EQ(Player().MainWeapon, first);
    EXPECT_EQ(home.ShownWeaponId(0), first);
    // A choice closes the list, and the soldier's model changes to the same gun as the slot.
    EXPECT_FALSE(At("UICanvas/StackPanel/UIMainContentPanel/SelectWeaponPanel").IsActiveSelf());
    const std::string firstName = std::ranges::find(Hub().GetGunDatas(), first, &GunData::ID)->GunName;
    EXPECT_EQ(At("MenuPlayer").Get<PlayerModelCtrl>()->ShownWeapon()->Name(), firstName);
}

TEST_F(MainMenu, TheQuickStartIsNoTaskMission) {
    files.Write("Prefabs/UI/Panel/FightTipsPanel.yaml", "MenuTestPanel: {}");
    Enter();
    // A flag left from a task mission must be cleared by the quick start, or the battle would be
    // set up as a task.
    State().IsTaskMode = true;
    Home().GameStart();
    EXPECT_FALSE(State().IsTaskMode);
    EXPECT_TRUE(State().IsRankMatching);
    EXPECT_TRUE(Hub().IsAutoMatch);
    // The first press has already set the match up, so the second must leave that state as it is.
    Home().GameStart();
    EXPECT_TRUE(State().IsRankMatching) << "a second press while one is set up does nothing";
}

TEST_F(MainMenu, TheSoldierStepsAsideRestoresHisHoldAndTakesTheLobbysBackdrop) {
    Enter();
    PlayerModelCtrl& model = *At("MenuPlayer").Get<PlayerModelCtrl>();
    const Ref<Object> body = &At("MenuPlayer/Body");
    // The animator's parameter for how the soldier holds his gun. It must have the same value once
    // the body has been switched off and on again.
    const float hold = body->Get<Animator>()->GetFloat("State");
    EventCenter::Broadcast(EventTypeEnum::MainSceneLightOpenOrClose, false);
    EXPECT_FALSE(body->IsActiveSelf());
    // The light of the backdrop goes out together with the soldier.
    EXPECT_FALSE(model.ShownScene()->Find("灯光")->IsActiveSelf());
    EventCenter::Broadcast(EventTypeEnum::MainSceneLightOpenOrClose, true);
    EXPECT_TRUE(body->IsActiveSelf());
    EXPECT_EQ(body->Get<Animator>()->GetFloat("State"), hold);

    // Multiplayer takes the second backdrop of the array and hides the first. Survival goes back
    // to the first.
    EventCenter::Broadcast(EventTypeEnum::ChangeMainSceneMode, GameEnum::MULTIPLAY_MODE);
    EXPECT_EQ(model.ShownScene()->Name(), "ZOMBIE_MODE");
    EXPECT_FALSE(At("Backdrops/SINGLE_MODE").IsActiveSelf());
    EventCenter::Broadcast(EventTypeEnum::ChangeMainSceneMode, GameEnum::SURVIVAL_MODE);
    EXPECT_EQ(model.ShownScene()->Name(), "SINGLE_MODE");

    const Ref<Object> gun = model.ShownWeapon();
    // A copy of the held gun with another weapon type. If the model did not recognise the gun by
    // what it already holds, the new type could change the hold.
    GunData same = *std::ranges::find(Hub().GetGunDatas(), gun->Name(), &GunData::GunName);
    same.WeaponTypeEnum = WeaponTypeEnum::Sniper;
    model.ChangeMainWeapon(same);
    EXPECT_EQ(body->Get<Animator>()->GetFloat("State"), hold) << "the gun already held changes nothing";

    const Quat before = At("MenuPlayer").LocalRotation();
    // The vector is a turn in degrees, so the angle between the old and new rotation must be 30.
    EventCenter::Broadcast(EventTypeEnum::PlayerRotate, Vec3(0, 30, 0));
    EXPECT_NEAR(Angle(At("MenuPlayer").LocalRotation(), before), 30, 0.01f);
}

TEST_F(MainMenu, ACoinFlyBurstsFliesToTheCounterAndGoesBackToThePool) {
    Enter();
    // The second argument is the number of coins that fly, separate from the amount of money.
    GameManager::Instance().ChangePlayerMoney(50, 2);
    const Ref<AddMoneyTween> fly = At("UICanvas/EffectPanel").GetBelow<AddMoneyTween>();
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->itemCount, 2);
    Pass(0.2f);
    std::vector<Ref<Object>> coins;
    // The flying object may have more coins than are in use, so just the active ones are
    // collected.
    for (const Ref<Object>& coin : fly->Owner().Children()) {
        if (coin->IsActiveSelf()) coins.push_back(coin);
    }
    ASSERT_EQ(coins.size(), 2u);
    Pass(0.8f);
    // At 1.0 s the coins have reached the counter, within one unit.
    const Vec3 target = Frame().image_Money->Position();
    for (const Ref<Object>& coin : coins) EXPECT_LT(glm::distance(coin->Position(), target), 1.f);
    // At 2.1 s the coins and their parent are switched off but still exist, ready for the next
    // flight.
    Pass(1.1f);
    EXPECT_FALSE(fly->Owner().IsActiveSelf());
    for (const Ref<Object>& coin : coins) EXPECT_FALSE(coin->IsActiveSelf());

    // With no coins the object still runs through its two waits, 0.1 s and 1 s. It is active at
    // 1.05 s and off at 1.2 s, on either side of the 1.1 s total.
    GameManager::Instance().ChangePlayerMoney(10, 0);
    const Ref<AddMoneyTween> empty = At("UICanvas/EffectPanel").GetBelow<AddMoneyTween>();
    ASSERT_TRUE(empty);
    Pass(1.05f);
    EXPECT_TRUE(empty->Owner().IsActiveSelf());
    Pass(0.15f);
    EXPECT_FALSE(empty->Owner().IsActiveSelf()) << "none to fly: gone after 0.1 s and 1 s";
}

}  // namespace
}  // namespace qm::test
