/*
 * Checks a game mode's lobby: the view of the player and the bag, the countdown from a press to
 * the loading scene, and the collecting of the bag's items. A press pushes a tip whose countdown
 * ends in the launch, while the lobby fills a counter. A collect moves cards from the save's
 * CollectEquipList to the hub's RewardCardList and pushes a reward panel, which is a bare probe
 * here, so the tests empty that list and pop the panel themselves. Mode flags, save and hub are
 * shared by lobby, tip and tests, and the fixture resets them at the end.
 */
#include "MenuTest.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Ports.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIManager.h"
#include "game/modes/UIChickenPanel.h"

namespace qm::test {
namespace {

/// An ad network whose video is always ready and never ends by itself.
class ReadyAds final : public Ads {
public:
    void Start(const std::string&, const std::vector<std::string>&) override {}
    void CheckIntegration() override {}
    void SetAppPaused(bool) override {}
    // Readiness never changes, so a collect that has to be paid for can go straight to ShowVideo.
    // The call is only counted, and the test itself sends the event that follows a watched video.
    bool IsVideoReady() const override { return true; }
    void LoadVideo(const std::string&) override {}
    void ShowVideo() override { ++videosShown; }
    bool IsInterstitialReady() const override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}

    int videosShown = 0;
};

/// Stands in for the reward panel, which the lobby only fills and pushes.
class RewardProbe : public UIBase {};
// The prefab text written by the fixture refers to the component by this name.
QM_COMPONENT(RewardProbe);

/// The menu's canvas with the shipped lobby and tip, a reward panel that keeps its cards, and a loading scene that
/// loads nothing further.
class ChickenLobby : public MenuTest {
protected:
    ChickenLobby() {
        files.Write("Prefabs/UI/Panel/UIGetRewardPanel.yaml", "RewardProbe: {}");
        // With the clock stopped, the time stored by a collect can be compared with
        // DateTime::Now() for equality.
        WallClock::StopAt(std::chrono::sys_days{std::chrono::January / 6 / 2025} + std::chrono::hours(12));
        auto ready = std::make_unique<ReadyAds>();
        // The port takes ownership in the next line, so a plain pointer is kept to read the count
        // of videos.
        ads = ready.get();
        Ports::Current().ads = std::move(ready);
        EnterMenu();
        Hub().isFirstCollectChickenEquip = true;
        State().MatchTime = 0.3f;
    }
    // The flags and cards live outside the scene and would reach the next test if they were left
    // set; the stopped clock likewise has to be let go.
    ~ChickenLobby() override {
        GameManager& state = State();
        state.IsRankMatching = state.IsChickenMode = state.IsShowFightTipsPanel = false;
        Hub().RewardCardList.clear();
        Hub().isOpenRewardPanel = Hub().isRewardShowOpen = false;
        WallClock::Release();
    }
    // The bag is optional in the save. It is created empty on first use, so a test can assign or
    // fill it without asking whether it is there.
    static std::vector<RewardCardItem>& Bag() {
        if (!Save().CollectEquipList) Save().CollectEquipList.emplace();
        return *Save().CollectEquipList;
    }

    UIChickenPanel& Open() {
        UIManager::Instance().PushPanel(UIPanelType::UIChickenPanel);
        Step(2);
        return *UIManager::Instance().GetUI(UIPanelType::UIChickenPanel)->Owner().Get<UIChickenPanel>();
    }
    static Object& Lobby() { return UIManager::Instance().GetUI(UIPanelType::UIChickenPanel)->Owner(); }
    static bool Shown(std::string_view path) { return Lobby().FindBelow(path)->IsActive(); }
    static std::string Count() { return Lobby().FindBelow("Found/Count")->Get<Text>()->GetText(); }
    static float Bar() { return Lobby().FindBelow("Found/Bar/Fill")->Get<Image>()->Fill(); }
    static std::string SlotStat(int slot) {
        return Lobby().FindBelow("Bag/Slots")->Child(slot).FindBelow("Stat/Label")->Get<Text>()->GetText();
    }
    // Looks at the second child of the slot, by its own active flag; it is on when the slot holds
    // a card.
    static bool SlotShown(int slot) { return Lobby().FindBelow("Bag/Slots")->Child(slot).Child(1).IsActiveSelf(); }
    bool Launched() const { return Scene::Name() == "LoadingScene"; }

    static RewardCardItem Piece(int id) {
        EquipData piece;
        piece.ID = id;
        piece.Name = Format("Helmet{}", id);
        piece.EquipEnum = EquipEnum::Helmet;
        piece.Defence = 4;
        piece.Star = 2;
        RewardCardItem card;
        card.Init(CardEnum::EQUIP, piece);
        return card;
    }
    static RewardCardItem Part(int id) {
        WeaponEquipData part;
        part.ID = id;
        part.Name = Format("Bullet{}", id);
        part.Damage = 2;
        part.Star = 1;
        RewardCardItem card;
        card.Init(CardEnum::WEAPONEQUIP, part);
        return card;
    }
    // The ids count up from 1, so an id tells a card's place in the bag: ID 10 closes the first
    // batch of ten and ID 11 opens the second.
    static void FillBag(int cards) {
        Bag().clear();
        for (int i = 0; i < cards; ++i) Bag().push_back(Piece(i + 1));
    }

    ReadyAds* ads = nullptr;
};

TEST_F(ChickenLobby, EntryShowsThePlayerAndEachItemOfTheBagWithItsOwnKindsView) {
    Save().PlayerData->PlayerName = "Wren";
    Save().RankPoint = 35;
    Bag() = {Piece(2), Part(1)};
    // Set beforehand to show that opening the lobby clears a mode flag left from earlier.
    State().IsChickenMode = true;
    Open();
    EXPECT_FALSE(State().IsChickenMode);
    EXPECT_EQ(Lobby().FindBelow("PlayerCard/Name")->Get<Text>()->GetText(), "Wren");
    EXPECT_TRUE(SlotShown(0));
    EXPECT_TRUE(SlotShown(1));
    EXPECT_FALSE(SlotShown(2));
    // The two kinds of card are labelled from different fields: the helmet's Defence of 4 gives
    // "DE+4", the weapon part's Damage of 2 gives "Fi+2%".
    EXPECT_EQ(SlotStat(0), "DE+4");
    EXPECT_EQ(SlotStat(1), "Fi+2%");
    EXPECT_EQ(Count(), "[0/100]");
    EXPECT_FALSE(Shown("btn_Collect/AdIcon"));
}

TEST_F(ChickenLobby, TheStartFillsTheCounterWhileTheTipWaitsAndASecondPressOnlyPutsTheButtonBack) {
    UIChickenPanel& lobby = Open();
    lobby.BeginClick();
    EXPECT_TRUE(State().IsChickenMode);
    EXPECT_TRUE(State().IsShowFightTipsPanel);
    EXPECT_TRUE(Shown("btn_Chalange/TimerContent"));
    EXPECT_FALSE(Shown("btn_Chalange/BeginContent"));
    // The counter gains 20 of its 100 in about a second: 80 after three seconds, full after five.
    // The second press between the two checks changes the button but must not stop the filling or
    // the launch.
    Pass(3.02f);
    EXPECT_EQ(Count(), "[80/100]");
    EXPECT_FLOAT_EQ(Bar(), 0.8f);
    lobby.BeginClick();
    EXPECT_TRUE(Shown("btn_Chalange/BeginContent"));
    EXPECT_FALSE(Shown("btn_Chalange/TimerContent"));
    Pass(2.02f);
    EXPECT_EQ(Count(), "[100/100]");
    EXPECT_FLOAT_EQ(Bar(), 1);
    Pass(1.1f);
    ASSERT_TRUE(Launched());
    // The mode and the count of starts are in the save once the loading scene is up, and the
    // second press has not raised the count to 2.
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::CHICKEN_MODE));
    EXPECT_EQ(Save().ChickenGameStartTimes, 1);
}

// The lobby is reached from the home tab while a rank match counts down, or opened again during its own countdown,
// which clears its mode flag; either way a press must not push the tip a second time.
TEST_F(ChickenLobby, NoSecondStartWhileAnyCountdownRuns) {
    // Starts from another mode, so that the value read after the launch must have been written by
    // the rank match.
    Save().GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
    State().RankMatchStart();
    // Puts the rank match's tip up directly, as a start made outside this lobby would have it.
    UIManager::Instance().PushTips(UIPanelType::FightTipsPanel, nullptr, false);
    UIChickenPanel& lobby = Open();
    lobby.BeginClick();
    EXPECT_FALSE(State().IsChickenMode);
    Pass(1.5f);
    ASSERT_TRUE(Launched());
    EXPECT_EQ(Save().GameEnum, static_cast<int>(GameEnum::MULTIPLAY_MODE));
    EXPECT_EQ(Save().ChickenGameStartTimes, 0);

    Scene::Load("Menu");
    Step(2);
    Open().BeginClick();
    Pass(1);
    UIManager::Instance().PopPanel("UIChickenPanel");
    // The lobby is reopened about a second into its own countdown. The tip goes on meanwhile, so
    // 5.5 s more are enough for the launch, and the start is counted once although the button was
    // pressed twice.
    UIChickenPanel& again = Open();
    EXPECT_FALSE(State().IsChickenMode);
    again.BeginClick();
    EXPECT_FALSE(State().IsChickenMode);
    Pass(5.5f);
    ASSERT_TRUE(Launched());
    EXPECT_EQ(Save().ChickenGameStartTimes, 1);
}

TEST_F(ChickenLobby, TheDaysFirstCollectIsFreeAndTheNextWaitsForTheVideo) {
    UIChickenPanel& lobby = Open();
    lobby.CollectBtnClick();
    // With nothing to hand over, the press must not use up the day's free collect, nor push the
    // reward panel.
    EXPECT_TRUE(Hub().isFirstCollectChickenEquip) << "an empty bag keeps the free collect";
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIChickenPanel");

    Bag() = {Piece(2), Part(1)};
    lobby.CollectBtnClick();
    Step();
    EXPECT_FALSE(Hub().isFirstCollectChickenEquip);
    EXPECT_EQ(Save().CollectDateTime, DateTime::Now());
    EXPECT_TRUE(Shown("btn_Collect/AdIcon"));
    EXPECT_TRUE(Save().CollectEquipList->empty());
    ASSERT_EQ(Hub().RewardCardList.size(), 2u);
    EXPECT_EQ(Hub().RewardCardList[1].WeaponEquipData->ID, 1);
    EXPECT_TRUE(Hub().isRewardShowOpen);
    EXPECT_FALSE(Hub().isJustOpenCard);
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIGetRewardPanel");
    EXPECT_EQ(ads->videosShown, 0);
    // Does what the real reward panel would do when closed, so that the next collect begins with
    // no cards and the lobby on top.
    UIManager::Instance().PopPanel("UIGetRewardPanel");
    Hub().RewardCardList.clear();

    Bag() = {Piece(3)};
    lobby.CollectBtnClick();
    EXPECT_EQ(ads->videosShown, 1);
    EXPECT_EQ(Hub().WhitchAds, 3);
    EXPECT_EQ(Save().CollectEquipList->size(), 1u) << "the bag stays until the video pays";
    // Paying is an event, not a result of ShowVideo, so the bag is emptied only once this has been
    // broadcast.
    EventCenter::Broadcast(EventTypeEnum::CollectChickenEquip);
    Step();
    EXPECT_TRUE(Save().CollectEquipList->empty());
    ASSERT_EQ(Hub().RewardCardList.size(), 1u);
    EXPECT_EQ(Hub().RewardCardList[0].EquipData->ID, 3);
    EXPECT_FALSE(SlotShown(0));
}

TEST_F(ChickenLobby, ABagOfMoreThanTenGoesOverInTwoBatches) {
    struct Case {
        int cards;
        // Cards left for the second batch, that is, the bag's size less ten.
        std::size_t second;
    };
    // 20 fills both batches, and 11 is the smallest bag that needs a second one, of a single card.
    for (const Case c : {Case{20, 10}, Case{11, 1}}) {
        SCOPED_TRACE(c.cards);
        UIChickenPanel& lobby = Open();
        FillBag(c.cards);
        Hub().RewardCardList.clear();
        // The first case used up the free collect; without this the second would wait for a video.
        Hub().isFirstCollectChickenEquip = true;
        lobby.CollectBtnClick();
        ASSERT_EQ(Hub().RewardCardList.size(), 10u);
        EXPECT_EQ(Hub().RewardCardList.back().EquipData->ID, 10);
        EXPECT_EQ(Save().CollectEquipList->size(), c.second);
        // The panel shows the first batch for as long as the player takes.
        Hub().isOpenRewardPanel = true;
        // The remaining cards must not be added while the reward panel is marked open, however
        // long that lasts.
        Pass(2);
        EXPECT_EQ(Hub().RewardCardList.size(), 10u);
        // The second batch follows once the flag is down and the list is empty; two frames are
        // enough for it.
        Hub().isOpenRewardPanel = false;
        Hub().RewardCardList.clear();
        Step(2);
        ASSERT_EQ(Hub().RewardCardList.size(), c.second);
        EXPECT_EQ(Hub().RewardCardList.front().EquipData->ID, 11);
        EXPECT_TRUE(Save().CollectEquipList->empty());
        // Two pops for the two batches, then the lobby, so that the next case starts from the bare
        // menu.
        UIManager::Instance().PopPanel("UIGetRewardPanel");
        UIManager::Instance().PopPanel("UIGetRewardPanel");
        UIManager::Instance().PopPanel("UIChickenPanel");
    }
}

}  // namespace
}  // namespace qm::test
