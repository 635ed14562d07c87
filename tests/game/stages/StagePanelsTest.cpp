/*
 * Runs the stage, reward, level gift and end-of-battle panels in small scenes and checks what they
 * write to the save. Tests set up the save and the hub's flags and lists first, then push a panel
 * and step frames, because the panels read that state as they open and grant rewards over time.
 * The first fixture works in a menu scene, the second in a battle scene, where the result screen
 * depends on the mode and on whether the battle was won. Both detach GameManager from the save
 * before resetting it.
 */
#include "engine/platform/Ports.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/menu/UIGetRewardPanel.h"
#include "game/stages/MissionRewardItem.h"
#include "game/stages/UICompletePanel.h"
#include "game/stages/UIStagePanel.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// An empty panel that stands in for the main panel, so that a test can cover another panel without
// bringing up the real one.
class CoverPanel : public UIBase {};
QM_COMPONENT(CoverPanel);

/// The menu's canvas and the shipped panels, over a hub that has read its tables.
class StagePanels : public WorldTest {
protected:
    StagePanels() {
        // Gifts exist for levels 3 and 4 alone; the level gift test relies on any other level
        // having no row.
        files.Write("Datas/LevelGiftData.csv", "Level,GiftType,GiftID\n3,SKILL,2\n4,WEAPON,4\n");
        files.Write("Prefabs/UI/Panel/UIMainPanel.yaml", "CoverPanel: {}");
        files.Write("Scenes/Menu.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        SaveData::Reset(SaveData::GetDefaultSaveData());
        GameManager::Instance().save = &SaveData::Instance();
        Scene::Load("Menu");
        MediumManager::Instance();
        // Lets the hub read its tables before a test touches it.
        Step(3);
    }
    ~StagePanels() override {
        Log::SetEnabled(true);
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }
    static SaveData& Save() { return SaveData::Instance(); }
    static MediumManager& Hub() { return MediumManager::Instance(); }
    static UIManager& Stack() { return UIManager::Instance(); }
    template <class T>
    static T& Below(UIPanelType type, std::string_view path) {
        const Ref<Object> object = Stack().GetUI(type)->Owner().FindBelow(path);
        // Throws with the path when the object or the component is missing, so a changed prefab
        // fails the test by name instead of through an empty reference.
        if (!object || !object->Get<T>()) throw std::runtime_error(std::string(path));
        return *object->Get<T>();
    }
    static RewardCardItem GunCard(int id, int count) {
        GunData gun;
        gun.ID = id;
        gun.ShowName = Format("Gun {}", id);
        RewardCardItem card;
        card.Init(CardEnum::WEAPON, gun, count);
        return card;
    }
};

TEST_F(StagePanels, TheSelectedCellNamesTheMissionToBePlayedFromTheFirstBuild) {
    Save().CurrentStage = 2;
    Save().StageMission = 4;
    Stack().PushPanel(UIPanelType::UIStagePanel);
    Step(3);
    RecyclingList& list = Below<RecyclingList>(UIPanelType::UIStagePanel, "Body/List");
    // Cells count from 0 and stages from 1, so cell 1 is stage 2, the current one.
    const Ref<Object> cell = list.ItemAt(1);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(list.ItemAt(2));
    EXPECT_EQ(cell->FindBelow("Plate/Mission")->Get<Text>()->GetText(), "2 - 4");
    EXPECT_EQ(list.ItemAt(2)->FindBelow("Plate/Mission")->Get<Text>()->GetText(), "3 - 1");
    EXPECT_EQ(Hub().SelectMissionID, 4);
    // Stages hold ten missions, so stage 2, mission 4 is number (2 - 1) * 10 + 4 = 14 overall. The
    // star list has grown to the same length, one entry for each mission up to there.
    EXPECT_EQ(GameManager::Instance().SelectZombieModeID, 14);
    EXPECT_EQ(Save().MissionStarCountList->size(), 14u);

    // A locked mission and a locked stage ignore the click; an earlier stage opens on its last mission.
    Below<MissionItem>(UIPanelType::UIStagePanel, "Missions/M6").MissionClick();
    EXPECT_EQ(Hub().SelectMissionID, 4);
    list.ItemAt(2)->Get<StageItem>()->Select();
    EXPECT_EQ(Hub().SelectStageID, 2);
    // The list recycles its cells, so the first stage has to be scrolled into view and given
    // frames before ItemAt(0) can be relied on.
    list.JumpTo(0);
    Step(2);
    ASSERT_TRUE(list.ItemAt(0));
    EXPECT_EQ(list.ItemAt(0)->FindBelow("Plate/Mission")->Get<Text>()->GetText(), "1 - 10");
    list.ItemAt(0)->Get<StageItem>()->Select();
    EXPECT_EQ(Hub().SelectStageID, 1);
    EXPECT_EQ(Hub().SelectMissionID, 10);
    // Stage 1, mission 10 gives (1 - 1) * 10 + 10 = 10.
    EXPECT_EQ(GameManager::Instance().SelectZombieModeID, 10);
}

/// Keeps what was sent.
class SentEvents final : public Analytics {
public:
    // Writes into the test's own vector, so the events stay readable after the port has taken this
    // object.
    explicit SentEvents(std::vector<std::pair<std::string, EventParameters>>& sent) : sent(sent) {}
    void Track(const std::string& token, const EventParameters& pairs) override { sent.emplace_back(token, pairs); }

private:
    std::vector<std::pair<std::string, EventParameters>>& sent;
};

TEST_F(StagePanels, StartingLaunchesTheSelectedMissionAndEndsAnEmptyTournament) {
    std::vector<std::pair<std::string, EventParameters>> sent;
    Ports::Current().analytics = std::make_unique<SentEvents>(sent);
    GameManager& state = GameManager::Instance();
    state.IsMatching = true;
    state.IsTaskMode = true;
    Hub().SelectStageID = Hub().SelectMissionID = 1;
    UIStagePanel::StartBtnClick();
    EXPECT_TRUE(state.IsStageMode);
    EXPECT_FALSE(state.IsTaskMode);
    EXPECT_FALSE(state.IsMatching);
    EXPECT_FALSE(state.IsFinished);
    // The index may be any of 3, 4 and 5, so the test checks the bounds and not one value.
    EXPECT_GE(state.LoadingSceneIndex, 3);
    EXPECT_LE(state.LoadingSceneIndex, 5);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "a20172");
    EXPECT_EQ(sent[0].second, (EventParameters{{"id", "1"}}));

    state.IsMatching = true;
    // With a reward waiting, the tournament is marked as finished but stays in matching mode, so
    // the reward is not lost. Without one, as above, matching simply ends.
    state.MatchRewardList.emplace_back();
    UIStagePanel::StartBtnClick();
    EXPECT_TRUE(state.IsFinished);
    EXPECT_TRUE(state.IsMatching);
    state.MatchRewardList.clear();
    state.IsMatching = state.IsFinished = false;
}

TEST_F(StagePanels, AStarRewardIsTakenOnceAndOnlyWhenOpen) {
    // Two stars in the first mission are enough for the money and too few for the cards, which
    // gives one open reward and one closed one.
    Save().MissionStarCountList = std::vector<int>{2};
    Stack().PushPanel(UIPanelType::UIStagePanel);
    Step(3);
    const int money = Save().PlayerData->PlayerMoney;
    MissionRewardItem& cash = Below<MissionRewardItem>(UIPanelType::UIStagePanel, "Cells/Money");
    MissionRewardItem& cards = Below<MissionRewardItem>(UIPanelType::UIStagePanel, "Cells/Cards");
    EXPECT_TRUE(cash.IsReady());
    EXPECT_FALSE(cards.IsReady());
    cash.GetMissionReward();
    // The second click comes after the reward is marked as received and must add nothing: the
    // money rises by 100, not 200.
    cash.GetMissionReward();
    cards.GetMissionReward();
    EXPECT_EQ(Save().PlayerData->PlayerMoney, money + 100);
    EXPECT_EQ((*Save().MissionReceivedCountList)[0], std::vector<bool>({true, false, false}));
    EXPECT_TRUE(Hub().RewardCardList.empty());
}

TEST_F(StagePanels, LongListsComeInBatchesAndTheRewardPanelWaitsToBeOnTop) {
    // Twelve cards of 5 make 60, and with the unknown gun there are 13 entries. The first batch of
    // ten grants 50 and leaves 3; the second grants the other 10 and passes over gun 99 without
    // adding it to the save.
    Save().SaveGunDataDic->At(1).GunCardNum = 0;
    for (int i = 0; i < 12; ++i) Hub().RewardCardList.push_back(GunCard(1, 5));
    Hub().RewardCardList.push_back(GunCard(99, 50));  // a gun that the save does not hold
    Hub().isJustOpenCard = false;
    Hub().isRewardShowOpen = true;
    Stack().PushPanel(UIPanelType::UIGetRewardPanel);
    Pass(0.5f);
    // The first ten are granted and gone from the list, so that nothing grants them again.
    EXPECT_EQ(Save().SaveGunDataDic->At(1).GunCardNum, 50);
    EXPECT_EQ(Hub().RewardCardList.size(), 3u);
    Pass(4);
    EXPECT_EQ(Save().SaveGunDataDic->At(1).GunCardNum, 60);
    EXPECT_FALSE(Save().SaveGunDataDic->Contains(99));
    EXPECT_TRUE(Hub().RewardCardList.empty());
    // Covers the reward panel once its list is used up. It has to stay on the stack however long
    // it is covered, and closes by itself shortly after the cover is popped.
    Stack().PushPanel(UIPanelType::UIMainPanel);
    Pass(4);
    EXPECT_EQ(Stack().StackNames(), std::vector<std::string>({"UIGetRewardPanel", "UIMainPanel"}));
    Stack().PopPanel("UIMainPanel");
    Pass(0.2f);
    EXPECT_EQ(Stack().GetTopPanel(), "");
    EXPECT_FALSE(Hub().isRewardShowOpen);
    EXPECT_FALSE(Hub().isOpenRewardPanel);
}

TEST_F(StagePanels, ATattooCardShowsTheTattooThatIsGranted) {
    RewardCardItem tattoo;
    tattoo.Init(CardEnum::TATTO, 7);
    Hub().RewardCardList = {tattoo};
    Hub().isJustOpenCard = false;
    Hub().isRewardShowOpen = true;
    const std::size_t owned = Save().SaveTattoDataList->size();
    Stack().PushPanel(UIPanelType::UIGetRewardPanel);
    Pass(0.5f);
    // The name on the card and the id added to the save must both be 7; checking just one would
    // miss a panel that shows one tattoo and grants another.
    EXPECT_EQ(Below<Text>(UIPanelType::UIGetRewardPanel, "TATTO/Name").GetText(), "Tatto7");
    EXPECT_TRUE(Stack().GetUI(UIPanelType::UIGetRewardPanel)->Owner().FindBelow("TATTO/Tattoo")->IsActive());
    ASSERT_EQ(Save().SaveTattoDataList->size(), owned + 1);
    EXPECT_EQ(Save().SaveTattoDataList->back(), 7);
}

TEST_F(StagePanels, OwedLevelGiftsFollowOneAnotherAndALevelWithoutARowClosesEmpty) {
    Save().PlayerData->PlayerLevel = 4;
    // Level 4 with two levels gained means that the gifts of levels 3 and 4 are owed, the lower
    // one first: 4 - 2 + 1 = 3.
    Hub().AddedLevelCount = 2;
    Hub().isRewardShowOpen = Hub().isOpenLevelRewardPanel = true;
    Stack().PushPanel(UIPanelType::UILevelRewardPanel);
    Step(2);
    EXPECT_TRUE(Save().SaveSkillDataDic->Contains(2));  // the gift of level 3
    EXPECT_FALSE(Save().SaveGunDataDic->Contains(4));
    // Closing the first gift brings up the panel again for the next one. Gun 4 is not in the save
    // before this, which shows that the gifts are granted one at a time.
    Stack().GetUI(UIPanelType::UILevelRewardPanel)->ClosePanel();
    Step(2);
    EXPECT_FALSE(Hub().isRewardShowOpen);
    EXPECT_EQ(Stack().GetTopPanel(), "UILevelRewardPanel");
    EXPECT_TRUE(Save().SaveGunDataDic->Contains(4));  // then that of level 4
    Stack().GetUI(UIPanelType::UILevelRewardPanel)->ClosePanel();
    Step(2);
    EXPECT_EQ(Stack().GetTopPanel(), "");
    EXPECT_FALSE(Hub().isOpenLevelRewardPanel);

    // Level 7 has no row in the table. The panel closes without a click, and the save's guns and
    // skills keep their numbers.
    Save().PlayerData->PlayerLevel = 7;
    Hub().AddedLevelCount = 1;
    const std::size_t guns = Save().SaveGunDataDic->size();
    const std::size_t skills = Save().SaveSkillDataDic->size();
    Stack().PushPanel(UIPanelType::UILevelRewardPanel);
    Step(3);
    EXPECT_EQ(Stack().GetTopPanel(), "");
    EXPECT_EQ(Save().SaveGunDataDic->size(), guns);
    EXPECT_EQ(Save().SaveSkillDataDic->size(), skills);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

/// A battle scene that has ended, with the shipped end-of-battle screen.
class ResultScreen : public WorldTest {
protected:
    ResultScreen() {
        // InitGameManager has to be in the scene because the tests reach the battle's data through
        // its instance.
        files.Write("Scenes/Battle.yaml", R"(
children:
  UICanvas: {Canvas: {}, children: {StackPanel: {}}}
  Battle: {InitGameManager: {}})");
        SaveData::Reset(SaveData::GetDefaultSaveData());
        GameManager::Instance().save = &SaveData::Instance();
        Scene::Load("Battle");
        MediumManager::Instance();
        Step(3);
    }
    ~ResultScreen() override {
        Log::SetEnabled(true);
        GameManager::Instance().save = nullptr;
        SaveData::Reset();
    }
    void End(GameEnum mode, bool won) {
        // The mode and the result are set before the push, since the screen chooses its buttons by
        // them. The four seconds then let its opening run to the end.
        SaveData::Instance().GameEnum = static_cast<int>(mode);
        GameManager::Instance().IsWin = won;
        UIManager::Instance().PushPanel(UIPanelType::UICompletePanel);
        Pass(4);
    }
    static bool Shown(std::string_view path) {
        const Ref<Object> object = UIManager::Instance().GetUI(UIPanelType::UICompletePanel)->Owner().FindBelow(path);
        // An object that is missing counts as not shown, so a false result does not tell whether
        // it is hidden or absent.
        return object && object->IsActive();
    }
    static UICompletePanel& Screen() {
        return *UIManager::Instance().GetUI(UIPanelType::UICompletePanel)->Owner().Get<UICompletePanel>();
    }
};

TEST_F(ResultScreen, TheDoubledRewardPaysTwiceAndHandsTheCardsOverOnce) {
    MediumManager::Instance().SelectStageID = MediumManager::Instance().SelectMissionID = 1;
    BattleDataModel& battle = *InitGameManager::instance->battleData;
    // Full health, 100 of 100, is what earns the three stars checked below.
    battle.PlayerPropValue.health = 100;
    battle.SetPlayerHp(100);
    End(GameEnum::ZOMBIE_MODE, true);
    ASSERT_TRUE(Shown("btn_Double"));
    EXPECT_EQ(battle.StarCount, 3);
    // Counts the reward cells on the screen, so that the number of cards handed to the hub can be
    // compared with what the player saw.
    const int cells = static_cast<int>(
        UIManager::Instance().GetUI(UIPanelType::UICompletePanel)->Owner().GetAllBelow<RewardItem>().size());
    const int money = std::stoi(UIManager::Instance()
                                    .GetUI(UIPanelType::UICompletePanel)
                                    ->Owner()
                                    .FindBelow("MoneyText")
                                    ->Get<Text>()
                                    ->GetText());
    EXPECT_GE(money, 300);
    const int before = SaveData::Instance().PlayerData->PlayerMoney;
    // Taken before the broadcasts so that GetClick reaches this same screen after the doubled
    // reward has been paid.
    const Ref<UICompletePanel> screen = &Screen();
    EventCenter::Broadcast(EventTypeEnum::GetDoubleCompletedReward);
    // The second broadcast and the plain claim after it must pay nothing. With 300 on the screen
    // the player gains 600, not 1200 or 1500, and the cards are handed over once.
    EventCenter::Broadcast(EventTypeEnum::GetDoubleCompletedReward);
    screen->GetClick();
    EXPECT_EQ(SaveData::Instance().PlayerData->PlayerMoney, before + 2 * money);
    EXPECT_EQ(static_cast<int>(MediumManager::Instance().RewardCardList.size()), cells);
    EXPECT_TRUE(MediumManager::Instance().IsStageFinishedOpCard);
    // Winning stage 1, mission 1 moves the save on to mission 2.
    EXPECT_EQ(SaveData::Instance().StageMission, 2);
    EXPECT_EQ(GameManager::Instance().StarCount, 3);
    // The hub holds this list, so it is emptied here to keep the cards from staying behind after
    // the test.
    MediumManager::Instance().RewardCardList.clear();
}

TEST_F(ResultScreen, ThePlainModeOffersTheWayBackToTheMenu) {
    // This mode ends without a reward to claim, so a win leaves neither the plain nor the doubling
    // button, just the one to the menu.
    End(GameEnum::SINGLE_MODE, true);
    EXPECT_TRUE(Shown("btn_Menu"));
    EXPECT_FALSE(Shown("btn_Get"));
    EXPECT_FALSE(Shown("btn_Double"));
    Screen().BackToMenu();
    EXPECT_EQ(GameManager::Instance().LoadingSceneName, "界面");
}

}  // namespace
}  // namespace qm::test
