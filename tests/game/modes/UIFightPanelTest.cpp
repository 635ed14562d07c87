/*
 * Checks a tournament of four fights run from a bracket panel: paying the fee, drawing the field,
 * moving on after a win, and paying one prize for each fight won when the run ends. A challenge
 * starts a tip that launches the loading scene, which stands for the fight; the tests then load
 * the menu again and open the panel, which reads the result from GameManager and either starts the
 * next countdown or pays. Round, player lists and prizes outlive the scenes there, so the fixture
 * clears them by hand.
 */
#include "Heard.h"
#include "MenuTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/RewardCardItem.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/modes/UIFightPanel.h"

namespace qm::test {
namespace {

/// Keeps the ids of the tips shown.
class ShownTips {
public:
    // The callback is bound to this very object, so the destructor has to remove the same binding
    // before the object goes.
    ShownTips() {
        EventCenter::AddListener(EventTypeEnum::ShowTips, CallBack<std::string>::Of<&ShownTips::Hear>(*this));
    }
    ~ShownTips() {
        EventCenter::RemoveListener(EventTypeEnum::ShowTips, CallBack<std::string>::Of<&ShownTips::Hear>(*this));
    }
    // A copy would never have been registered, yet its destructor would still remove a listener.
    ShownTips(const ShownTips&) = delete;
    ShownTips& operator=(const ShownTips&) = delete;
    std::vector<std::string> ids;

private:
    void Hear(std::string id) { ids.push_back(std::move(id)); }
};

/// The menu's canvas with the shipped bracket and start tip, and a loading scene that stands for the battle.
class FightPanel : public MenuTest {
protected:
    FightPanel() {
        EnterMenu();
        State().MatchTime = 0.3f;
        // Money for the fee in the tests that do not set an amount of their own.
        Save().PlayerData->PlayerMoney = 10000;
    }
    // The bracket is kept in GameManager from scene to scene, which is what lets a run go on after
    // a fight. For the same reason it has to be emptied here, down to the two player pointers and
    // the round, which starts at 1.
    ~FightPanel() override {
        GameManager& state = State();
        state.IsRankMatching = state.IsChickenMode = state.IsMatching = state.IsFinished = false;
        state.IsShowFightTipsPanel = false;
        state.RoundCount = 1;
        state.MatchRewardList.clear();
        state.OneSportPlayerList.clear();
        state.TwoSportPlayerList.clear();
        state.ThreeSportPlayerList.clear();
        state.FinalSportPlayerList.clear();
        state.OneLightList.clear();
        state.TwoLightList.clear();
        state.ThreeLightList.clear();
        state.FightPlayerInfo = state.PlayerPlayerInfo = nullptr;
        Hub().RewardCardList.clear();
        Hub().isRewardShowOpen = false;
    }
    static int Money() { return Save().PlayerData->PlayerMoney; }
    void Open() {
        UIManager::Instance().PushPanel(UIPanelType::UIFightPanel);
        Step(2);
    }
    // A cast to a reference throws if the manager holds a panel of another type, so the test fails
    // here and not later on a wrong object.
    static UIFightPanel& Panel() {
        return dynamic_cast<UIFightPanel&>(*UIManager::Instance().GetUI(UIPanelType::UIFightPanel));
    }
    static Object& Below(std::string_view path) {
        const Ref<Object> object = Panel().Owner().FindBelow(path);
        // Throws with the path as its message, so a renamed part of the prefab is named in the
        // failure.
        if (!object) throw std::runtime_error(std::string(path));
        return *object;
    }
    // Counts the lines of one level whose fill has begun; a line still running counts as lit.
    static int LitLines(int level) {
        int lit = 0;
        for (const Ref<Object>& line : Below(Format("Lines/{}", level)).Children())
            if (line->Child(0).Get<Image>()->Fill() > 0) ++lit;
        return lit;
    }
    bool Launched() const { return Scene::Name() == "LoadingScene"; }
    /// Challenges and lets the start tip launch the first fight.
    void Challenge() {
        Open();
        Panel().ChalangeStart();
        Pass(1.5f);
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(Launched());
    }
    /// Back from a fight, as its result screen leaves things, in a menu of its own; the next start tip launches.
    void ComeBack(bool won) {
        // A loss is told by IsFinished alone. After a win the flag stays down, and the panel takes
        // the still running match as won.
        if (!won) State().IsFinished = true;
        Scene::Load("Menu");
        Step(1);
        Open();
    }
    /// The next fight's countdown runs out.
    void GoOn() {
        Pass(2.5f);
        ASSERT_TRUE(Launched());
    }
    void WinAndGoOn() {
        ComeBack(true);
        GoOn();
    }

    ShownTips tips;
};

// Flags that a rank or collect-and-survive run left behind must not turn the challenge into their own start.
TEST_F(FightPanel, AChallengeWithExactlyTheFeeDrawsTheFieldAndThePlayerMeetsHisPartner) {
    Save().MatchLevel = 2;
    // The fee at level 2 is 2000, so the money is just enough and the balance drops to 0, not
    // below.
    Save().PlayerData->PlayerMoney = 2000;
    State().IsRankMatching = State().IsChickenMode = true;
    const Heard drawn(EventTypeEnum::StartToMatch);
    const Heard rank(EventTypeEnum::StartToRankMatch);
    Open();
    EXPECT_EQ(Below("MoneyContent/Fee/Amount").Get<Text>()->GetText(), "2000");
    Panel().ChalangeStart();
    Pass(0.4f);
    EXPECT_EQ(drawn.count, 1);
    EXPECT_EQ(rank.count, 0);
    EXPECT_EQ(Money(), 0);
    GameManager& state = State();
    EXPECT_TRUE(state.IsMatching);
    ASSERT_EQ(state.OneSportPlayerList.size(), 8u);
    // Finds the player's place in the field, which is not fixed; the count below makes sure there
    // is only one.
    const auto player = std::ranges::find_if(state.OneSportPlayerList, [](const auto& info) { return info->IsPlayer; });
    ASSERT_NE(player, state.OneSportPlayerList.end());
    EXPECT_EQ(std::ranges::count_if(state.OneSportPlayerList, [](const auto& info) { return info->IsPlayer; }), 1);
    const auto index = static_cast<std::size_t>(player - state.OneSportPlayerList.begin());
    // Neighbours fight each other in pairs 0-1, 2-3, 4-5 and 6-7. Flipping the lowest bit gives
    // the partner from either side: 4 becomes 5, and 5 becomes 4.
    EXPECT_EQ(state.FightPlayerInfo, state.OneSportPlayerList[index ^ 1u]);
    EXPECT_EQ(state.PlayerPlayerInfo, *player);
    // The cards are numbered from 1, so the player at index 4 has card C5.
    EXPECT_TRUE(Below(Format("Cards/1/C{}/You", index + 1)).IsActive());
    ASSERT_EQ(state.MatchRewardList.size(), 4u);
    // The four prizes are drawn at the start, one for each fight, and lie in rising order of
    // RadioValue, so the first win earns the weakest.
    EXPECT_TRUE(std::ranges::is_sorted(state.MatchRewardList, {}, &EquipData::RadioValue));
    EXPECT_TRUE(Below("CancelContent").IsActive());
    // Giving up during the countdown keeps the fee and pays nothing: no fight was won.
    Panel().ChalangeStart();
    // Well past the countdown, to show that the cancelled tip launches nothing late.
    Pass(2);
    EXPECT_FALSE(Launched());
    EXPECT_FALSE(state.IsMatching);
    EXPECT_FALSE(state.IsShowFightTipsPanel);
    EXPECT_EQ(Money(), 0);
    EXPECT_THAT(Hub().RewardCardList, IsEmpty());
    EXPECT_THAT(tips.ids, ElementsAre("1159"));
}

TEST_F(FightPanel, LessMoneyThanTheFeeStartsNothing) {
    Save().PlayerData->PlayerMoney = 999;
    Open();
    Panel().ChalangeStart();
    Pass(2);
    EXPECT_FALSE(State().IsShowFightTipsPanel);
    EXPECT_FALSE(State().IsMatching);
    EXPECT_EQ(Money(), 999);
    EXPECT_THAT(tips.ids, ElementsAre("1157"));
}

// The second collect stands for a battle of another mode left in the background, which marks the run finished.
TEST_F(FightPanel, FourWinsPayFourPrizesWeakestFirstOnceAndKeepTheTopLevel) {
    Save().MatchLevel = 99;
    Save().PlayerData->PlayerMoney = 99000;
    Challenge();
    // A copy, because the list is emptied when the prizes are paid.
    const std::vector<EquipData> prizes = State().MatchRewardList;
    ComeBack(true);
    GameManager& state = State();
    EXPECT_EQ(state.RoundCount, 2);
    EXPECT_TRUE(state.IsShowFightTipsPanel);
    ASSERT_EQ(state.TwoSportPlayerList.size(), 8u);
    // The second field has eight players again. Those at places 1, 2, 5 and 6 were not in the
    // first, and the player's next opponent is also someone new, as the two checks after the loop
    // show.
    for (const std::size_t newcomer : {1u, 2u, 5u, 6u})
        EXPECT_FALSE(std::ranges::count(state.OneSportPlayerList, state.TwoSportPlayerList[newcomer])) << newcomer;
    EXPECT_TRUE(std::ranges::count(state.TwoSportPlayerList, state.FightPlayerInfo));
    EXPECT_FALSE(std::ranges::count(state.OneSportPlayerList, state.FightPlayerInfo));
    // Four fights among eight players leave four winners, each with a line lit. The later fields
    // shrink to four and then two players, so the third level lights two lines.
    EXPECT_EQ(LitLines(1), 4);
    EXPECT_EQ(tips.ids.back(), "1144");
    GoOn();
    ComeBack(true);
    EXPECT_EQ(state.ThreeSportPlayerList.size(), 4u);
    EXPECT_EQ(LitLines(2), 4);
    GoOn();
    ComeBack(true);
    EXPECT_EQ(state.FinalSportPlayerList.size(), 2u);
    EXPECT_EQ(LitLines(3), 2);
    GoOn();
    ComeBack(true);
    EXPECT_EQ(tips.ids.back(), "1143");
    EXPECT_EQ(Save().MatchLevel, 99);
    EXPECT_FALSE(state.IsMatching);
    ASSERT_EQ(Hub().RewardCardList.size(), 4u);
    // The cards come in the order the prizes were drawn, so the weakest is shown first.
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        EXPECT_EQ(Hub().RewardCardList[i].Type, CardEnum::EQUIP);
        EXPECT_EQ(Hub().RewardCardList[i].EquipData->RadioValue, prizes[i].RadioValue);
    }
    // The reward panel puts them in the bag and closes.
    Pass(12);
    ASSERT_EQ(UIManager::Instance().GetTopPanel(), "UIFightPanel");
    EXPECT_EQ(Save().PlayerData->PlayerSpaceEquipList->size(), 4u);
    // From here on a second collect is tried. The cards, the top panel and the money must all stay
    // as they are, which means neither a second payment nor a new fee.
    const int money = Money();
    state.IsFinished = true;
    Panel().ChalangeStart();
    EXPECT_THAT(Hub().RewardCardList, IsEmpty());
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIFightPanel");
    EXPECT_EQ(Money(), money);
    EXPECT_FALSE(state.IsShowFightTipsPanel);
}

TEST_F(FightPanel, LosingTheSecondFightPaysTheFirstPrize) {
    Save().MatchLevel = 3;
    Challenge();
    // Taken by value before the run ends, since the payment clears the list.
    const EquipData first = State().MatchRewardList.front();
    WinAndGoOn();
    ComeBack(false);
    EXPECT_EQ(tips.ids.back(), "1145");
    EXPECT_FALSE(State().IsMatching);
    // One win before the loss gives one card, the first and weakest of the four; the level neither
    // rises nor falls.
    ASSERT_EQ(Hub().RewardCardList.size(), 1u);
    EXPECT_EQ(Hub().RewardCardList[0].EquipData->Name, first.Name);
    EXPECT_EQ(Save().MatchLevel, 3);
    EXPECT_TRUE(Below("Rewards/Fight4/Over").IsActive());
    EXPECT_TRUE(Below("MoneyContent").IsActive());
}

// The menu shows the cards of the battle just played before the bracket comes up; the prize joins them.
TEST_F(FightPanel, APrizePaidWhileTheMenuShowsOtherCardsJoinsThemInTheSamePanel) {
    Challenge();
    WinAndGoOn();
    // Ends the run as lost in the second fight, so that one prize is due when the bracket comes
    // up.
    State().IsFinished = true;
    Scene::Load("Menu");
    Step(1);
    RewardCardItem gun;
    gun.Init(CardEnum::WEAPON, Hub().GetGunDatas().front(), 2);
    Hub().RewardCardList.push_back(gun);
    Hub().isRewardShowOpen = true;
    // The order matters: the bracket goes under the reward panel, and isRewardShowOpen is already
    // set. The prize must then be added to the list without a second reward panel being pushed.
    UIManager::Instance().PushPanel(UIPanelType::UIFightPanel);
    UIManager::Instance().PushPanel(UIPanelType::UIGetRewardPanel);
    Step(2);
    EXPECT_THAT(UIManager::Instance().StackNames(), ElementsAre("UIFightPanel", "UIGetRewardPanel"));
    // The gun put in by hand keeps its place, and the prize comes after it.
    ASSERT_EQ(Hub().RewardCardList.size(), 2u);
    EXPECT_EQ(Hub().RewardCardList[1].Type, CardEnum::EQUIP);
}

TEST_F(FightPanel, GivingUpAfterTwoWinsPaysTwoPrizesAndStopsTheNextStart) {
    Challenge();
    WinAndGoOn();
    ComeBack(true);
    // The third fight's countdown is running now, so the next press on the same button means
    // giving up, not starting.
    ASSERT_TRUE(State().IsShowFightTipsPanel);
    Panel().ChalangeStart();
    EXPECT_EQ(Hub().RewardCardList.size(), 2u);
    Pass(3);
    EXPECT_FALSE(Launched());
    EXPECT_EQ(tips.ids.back(), "1159");
    EXPECT_FALSE(State().IsMatching);
    EXPECT_TRUE(State().MatchRewardList.empty());
}

}  // namespace
}  // namespace qm::test
