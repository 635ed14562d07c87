/*
 * Tests the level pass from its reward rules up to the panel. The first cases call the permit
 * functions directly, to see what a level draws and how a stored list is filled or mended. The
 * later ones open the panel, fetch a row by level, press its buttons and compare the save, the hub
 * and the row's marks. Claims live in the save, under level minus one, while cards and pending
 * video rewards pass through the hub. Rows are reused as the list scrolls, so a row has to be
 * fetched again after a jump.
 */
#include "MenuTest.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "game/menu/PermitRules.h"
#include "game/menu/UILevelPermitPanel.h"

namespace qm::test {
namespace {

// It does nothing with the cards handed over, so a test can still find them in the hub's
// RewardCardList.
class PermitRewardStandIn : public UIBase {};
QM_COMPONENT(PermitRewardStandIn);

/// The menu's canvas with the shipped pass panel; the reward panel it hands cards to is a stand-in.
class Permit : public MenuTest {
protected:
    Permit() {
        // Written before the menu starts, so that the reward panel is already this one when a
        // claim pushes it.
        files.Write("Prefabs/UI/Panel/UIGetRewardPanel.yaml", "PermitRewardStandIn: {}");
        EnterMenu();
    }
    // Drops the cards and button references a panel left in the hub, so that they do not reach the
    // next test.
    ~Permit() override {
        Hub().RewardCardList.clear();
        Hub().PermitOpenBtn = nullptr;
        Hub().PermitCloseBtn = nullptr;
    }
    static void SetLevel(int level) { Save().PlayerData->PlayerLevel = level; }
    UILevelPermitPanel& Open() {
        UIManager::Instance().PushPanel(UIPanelType::UILevelPermitPanel);
        Step(2);
        return *UIManager::Instance().GetUI(UIPanelType::UILevelPermitPanel)->Owner().Get<UILevelPermitPanel>();
    }
    // Levels count from 1 and list items from 0. A level scrolled out of view has no row object,
    // so the lookup throws instead of handing back a row that shows another level.
    static LevelPermit& Row(const UILevelPermitPanel& panel, int level) {
        const Ref<Object> item = panel.List()->ItemAt(level - 1);
        if (!item) throw std::out_of_range("that level is not in view");
        return *item->Get<LevelPermit>();
    }
    // Reads the object's own switch, not its parents'. A path that does not exist throws;
    // otherwise a renamed child would pass for a hidden one.
    static bool Shown(const LevelPermit& row, std::string_view path) {
        const Ref<Object> found = row.Owner().Find(path);
        if (!found) throw std::out_of_range(std::string(path));
        return found->IsActiveSelf();
    }
    static std::string CountText(const LevelPermit& row, std::string_view track) {
        return row.Owner().Find(std::string(track) + "/Box/Count")->Get<Text>()->GetText();
    }
};

struct Drawn {
    int level;
    bool high;
    CardEnum kind;
    int amount;  // money or gold; cards for a gun or skill card; 0 when it has none
};

// Amounts grow with the level. On the free track gold is 1 a level, money 100 and cards 5; on the
// high track they are 5, 500 and 30. Level 9 high therefore pays 9 * 500 = 4500 money, and level
// 10 high gives 10 * 30 = 300 cards.
TEST_F(Permit, EachTrackDrawsByItsLevelsRule) {
    const Drawn cases[] = {
        {1, false, CardEnum::BULLION, 1},      {1, true, CardEnum::TATTO, 0},
        {2, false, CardEnum::WEAPONEQUIP, 0},  {2, true, CardEnum::BULLION, 10},
        {3, false, CardEnum::MONEY, 300},      {3, true, CardEnum::EQUIP, 0},
        {8, false, CardEnum::WEAPON, 40},      {8, true, CardEnum::EQUIP, 0},
        {9, false, CardEnum::BULLION, 9},      {9, true, CardEnum::MONEY, 4500},
        {10, false, CardEnum::WEAPONEQUIP, 0}, {10, true, CardEnum::WEAPON, 300},
        {100, false, CardEnum::WEAPON, 500},   {100, true, CardEnum::WEAPON, 3000},
    };
    for (const Drawn& expected : cases) {
        const RewardCardItem card = permit::DrawReward(expected.level, expected.high);
        SCOPED_TRACE(testing::Message() << "level " << expected.level << (expected.high ? " high" : " free"));
        EXPECT_TRUE(permit::IsWhole(card));
        // WEAPON in the table stands for either kind of card, since the draw is random. The count
        // depends on the level and track alone, so it can be checked exactly.
        if (expected.kind == CardEnum::WEAPON) {
            // A gun or an owned skill, by a coin toss.
            EXPECT_TRUE(card.Type == CardEnum::WEAPON || card.Type == CardEnum::SKILL);
            EXPECT_EQ(card.Count, expected.amount);
        } else {
            EXPECT_EQ(card.Type, expected.kind);
            if (expected.amount != 0) EXPECT_EQ(card.Money, expected.amount);
        }
        if (card.Type == CardEnum::TATTO) EXPECT_GE(card.TottaID, 1);
    }
}

TEST_F(Permit, RewardsAreDrawnInLevelOrderKeptAndMendedWhenBroken) {
    std::vector<RewardCardItem> rewards;
    // Asking for level 40 fills the levels before it as well, which is why one call yields forty
    // entries.
    permit::EnsureReward(rewards, 40, false);
    ASSERT_EQ(rewards.size(), 40u);
    // Free gold falls on every fourth level from the first, and its amount equals the level.
    for (int level = 1; level <= 40; level += 4) EXPECT_EQ(rewards[static_cast<size_t>(level - 1)].Money, level);
    // The part is a random draw, so its ID is noted now to show later that the entry was not drawn
    // again.
    const int drawn = rewards[1].WeaponEquipData->ID;
    // Money without an amount counts as broken. Asking for level 3 again restores 3 * 100 = 300.
    rewards[2].Money = 0;
    EXPECT_EQ(permit::EnsureReward(rewards, 3, false).Money, 300);
    EXPECT_EQ(permit::EnsureReward(rewards, 2, false).WeaponEquipData->ID, drawn) << "a whole reward is kept";
    rewards[4] = {};
    EXPECT_EQ(permit::EnsureReward(rewards, 5, false).Type, CardEnum::BULLION) << "an empty entry is drawn";
    EXPECT_EQ(rewards.size(), 40u);

    std::vector<RewardCardItem> high;
    // The list already has its one entry, so growing it cannot help; the empty entry itself must
    // be replaced.
    high.push_back({});
    EXPECT_EQ(permit::EnsureReward(high, 1, true).Type, CardEnum::TATTO);
    EXPECT_GE(high[0].TottaID, 1);
}

TEST_F(Permit, ASkillCardThatLostItsSkillBecomesCardsOfAnOwnedSkill) {
    const SkillData owned = Hub().GetSkillDatas().front();
    // With a single skill owned, the mended card can name no other, which makes the random choice
    // predictable.
    Save().SaveSkillDataDic = OrderedMap<int, SaveSkillData>{};
    (*Save().SaveSkillDataDic)[owned.ID] = SaveSkillData(1, 1);
    std::vector<RewardCardItem> rewards(8);
    // The entry has a kind but no skill data. Level 8 of the high track would normally draw EQUIP,
    // so a SKILL result shows that the card was mended in its own kind. Its count follows the
    // level: 8 * 30 = 240.
    rewards[7].Type = CardEnum::SKILL;
    const RewardCardItem& mended = permit::EnsureReward(rewards, 8, true);
    EXPECT_EQ(mended.Type, CardEnum::SKILL);
    EXPECT_EQ(mended.SkillData->ID, owned.ID);
    EXPECT_EQ(mended.Count, 240);
}

// Opening the panel draws rewards up to the player's level and no further, so the row for level 2
// must show itself locked without a stored reward behind it.
TEST_F(Permit, AFirstShowingAtLevelOneDrawsOneRewardATrackAndLocksTheRest) {
    SetLevel(1);
    const UILevelPermitPanel& panel = Open();
    EXPECT_EQ(Save().FreeLevelRewards->size(), 1u);
    EXPECT_EQ(Save().HighLevelRewards->size(), 1u);
    EXPECT_EQ(Save().FreeLevelRewards->front().Type, CardEnum::BULLION);
    EXPECT_EQ(Save().HighLevelRewards->front().Type, CardEnum::TATTO);
    const LevelPermit& first = Row(panel, 1);
    EXPECT_TRUE(Shown(first, "Free/btn_Claim"));
    EXPECT_TRUE(Shown(first, "Free/btn_Claim/Video"));
    EXPECT_TRUE(Shown(first, "High/Box/Tattoo"));
    EXPECT_FALSE(Shown(first, "High/Box/Icon"));
    const LevelPermit& second = Row(panel, 2);
    for (const char* path : {"Free/btn_Claim", "High/btn_Claim", "Free/Closed/Claimed", "High/Box/Tattoo"})
        EXPECT_FALSE(Shown(second, path)) << path;
    EXPECT_TRUE(Shown(second, "Free/Closed"));
    EXPECT_TRUE(Shown(second, "High/Closed"));
}

// A row object is reused for other levels: each showing sets every mark, whatever the last one left.
TEST_F(Permit, ARecycledRowSetsEveryMarkAndPreviewEachTime) {
    // At level 12 the rows up to 12 are open and 13 is locked. The sequence ends on level 1 again,
    // to show that the marks switched off for the locked row come back.
    SetLevel(12);
    const UILevelPermitPanel& panel = Open();
    LevelPermit& row = Row(panel, 1);
    struct Showing {
        int level;
        bool video, tattoo, freeCards, highCards, freeOpen;
    };
    const Showing showings[] = {
        {1, true, true, false, false, true},    // gold by video; a tattoo
        {4, false, false, true, false, true},   // cards; money
        {5, true, false, false, true, true},    // gold by video; cards
        {2, false, false, false, false, true},  // a part; gold
        {13, false, false, false, false, false}, {1, true, true, false, false, true},
    };
    for (const Showing& s : showings) {
        SCOPED_TRACE(testing::Message() << "level " << s.level);
        // Calls the list's item callback directly on the same row object, which imitates recycling
        // without any scrolling.
        ASSERT_TRUE(panel.OnGetItemByIndex(row, s.level - 1));
        EXPECT_EQ(row.LevelID(), s.level);
        EXPECT_EQ(Shown(row, "Free/btn_Claim/Video"), s.video);
        EXPECT_EQ(Shown(row, "High/Box/Tattoo"), s.tattoo);
        EXPECT_EQ(Shown(row, "High/Box/Icon"), !s.tattoo);
        EXPECT_EQ(Shown(row, "Free/Box/Cards"), s.freeCards);
        EXPECT_EQ(Shown(row, "High/Box/Cards"), s.highCards);
        EXPECT_EQ(Shown(row, "Free/btn_Claim"), s.freeOpen);
        EXPECT_EQ(Shown(row, "Free/Closed"), !s.freeOpen);
        if (!s.freeOpen) EXPECT_EQ(CountText(row, "Free"), "");
    }
    // Level 100 sits at index 99, so 100 is the first index past the end.
    EXPECT_FALSE(panel.OnGetItemByIndex(row, 100));
    EXPECT_FALSE(panel.OnGetItemByIndex(row, -1));
    EXPECT_EQ(row.LevelID(), 1) << "an index outside the pass leaves the row alone";
}

TEST_F(Permit, AClaimPaysOnceAndStaysClosedWhenScrolledAwayAndBack) {
    SetLevel(12);
    Save().PlayerData->PlayerMoney = 0;
    UILevelPermitPanel& panel = Open();
    Row(panel, 3).FreeButtonClick();
    EXPECT_EQ(Save().PlayerData->PlayerMoney, 300);
    EXPECT_TRUE(Save().IsGetFreeReward->at(2));
    Row(panel, 3).FreeButtonClick();
    EXPECT_EQ(Save().PlayerData->PlayerMoney, 300) << "a claimed reward pays once";
    // Money was paid straight into the save above. This reward is a card, so it is queued in the
    // hub and the reward panel is pushed on top.
    Row(panel, 3).HighButtonClick();
    ASSERT_EQ(Hub().RewardCardList.size(), 1u);
    EXPECT_EQ(Hub().RewardCardList[0].Type, CardEnum::EQUIP) << "a card goes through the reward panel";
    EXPECT_EQ(UIManager::Instance().GetTopPanel(), "UIGetRewardPanel");
    UIManager::Instance().PopPanel("UIGetRewardPanel");
    Hub().RewardCardList.clear();
    // Level 4 of the high track pays 4 * 500 = 2000, on top of the 300 already there.
    Row(panel, 4).HighButtonClick();
    EXPECT_EQ(Save().PlayerData->PlayerMoney, 2300);
    EXPECT_TRUE(Hub().RewardCardList.empty());
    // Jumps far enough for row 3 to lose its object, which the empty ItemAt confirms. After the
    // return its claimed marks can only be rebuilt from the save, and level 5 still offers its
    // claim button.
    panel.List()->JumpTo(80);
    Step(2);
    EXPECT_FALSE(panel.List()->ItemAt(2));
    panel.List()->JumpTo(0);
    Step(2);
    EXPECT_TRUE(Shown(Row(panel, 3), "Free/Closed/Claimed"));
    EXPECT_FALSE(Shown(Row(panel, 3), "Free/btn_Claim"));
    EXPECT_TRUE(Shown(Row(panel, 3), "High/Closed/Claimed"));
    EXPECT_TRUE(Shown(Row(panel, 5), "High/btn_Claim"));
}

TEST_F(Permit, FreeGoldWaitsForTheVideoAndALockedLevelPaysNothing) {
    SetLevel(1);
    UILevelPermitPanel& panel = Open();
    const int gold = Save().PlayerData->PlayerGold;
    // The click merely notes in the hub which video is wanted, the level (counted from 1) and the
    // gold.
    Row(panel, 1).FreeButtonClick();
    EXPECT_EQ(Hub().WhitchAds, 2);
    EXPECT_EQ(Hub().PermitLevelIndex, 1);
    EXPECT_EQ(Hub().PermitGoldCount, 1);
    EXPECT_FALSE(Save().IsGetFreeReward->at(0)) << "nothing until the video grants it";
    // Plays the part of the finished video: the claim is marked, the gold noted earlier is paid
    // and the open row is refreshed.
    Hub().PermitVideoReward();
    EXPECT_TRUE(Save().IsGetFreeReward->at(0));
    EXPECT_EQ(Save().PlayerData->PlayerGold, gold + 1);
    EXPECT_TRUE(Shown(Row(panel, 1), "Free/Closed"));

    // Both buttons are called directly although the row hides them, so the refusal has to come
    // from the click handlers.
    LevelPermit& locked = Row(panel, 2);
    locked.FreeButtonClick();
    locked.HighButtonClick();
    EXPECT_FALSE(Save().IsGetFreeReward->at(1));
    EXPECT_FALSE(Save().IsGetHighReward->at(1));
    EXPECT_TRUE(Hub().RewardCardList.empty());
}

TEST_F(Permit, ShowingLightsTheTattoosAloneAndHidingPutsTheLightOut) {
    Open();
    // The reference is kept across the closing and reopening, so the last check speaks of this
    // very light and not of a new one with the same name.
    const Ref<Object> light = Scene::Find("TattoLight");
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->IsActiveSelf());
    EXPECT_EQ(light->Get<Light>()->layers, LayerMask::Of({"3DWeapon"}));
    UIManager::Instance().PopPanel("UILevelPermitPanel");
    EXPECT_FALSE(light->IsActiveSelf());
    Open();
    EXPECT_TRUE(light->IsActiveSelf()) << "the same light again";
}

TEST_F(Permit, ARowSelectsItsStageOnceThePlayerHasReachedIt) {
    SetLevel(12);
    const UILevelPermitPanel& panel = Open();
    // The limit is the stage reached, not the pass level, which is 12 here. Stage 3 is refused and
    // leaves the selection at 1; stage 2 equals the limit and is accepted.
    Save().CurrentStage = 2;
    Hub().SelectStageID = 1;
    Row(panel, 3).SelectStage();
    EXPECT_EQ(Hub().SelectStageID, 1);
    Row(panel, 2).SelectStage();
    EXPECT_EQ(Hub().SelectStageID, 2);
}

}  // namespace
}  // namespace qm::test
