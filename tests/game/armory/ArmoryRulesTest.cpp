/*
 * Checks the armory's plain rules on hand-made guns and saves, with no world, panel or shared save
 * behind them. Each test hands values to free functions and compares the results, above all at the
 * edges where the answer changes.
 */
#include "game/armory/ArmoryRules.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

using namespace armory;

GunData Gun(int id) {
    GunData gun;
    gun.ID = id;
    return gun;
}

SaveGunData Owned(int level, int cards) {
    SaveGunData gun(level, 1);
    gun.GunCardNum = cards;
    return gun;
}

TEST(GunUpgrade, PriceAndCardsGrowWithTheLevel) {
    EXPECT_EQ(UpgradePrice(0), 500);
    // The prices follow 500 * 1.16^level, rounded at the end: 580, then 672.8 to 673, and 2205.7
    // to 2206 at level 10. Cards grow by 5 a level from 10.
    EXPECT_EQ(UpgradePrice(1), 580);
    EXPECT_EQ(UpgradePrice(2), 673);
    EXPECT_EQ(UpgradePrice(10), 2206);
    EXPECT_EQ(CardsNeeded(0), 10);
    EXPECT_EQ(CardsNeeded(1), 15);
}

TEST(GunUpgrade, IsRefusedAtTheTopOrWithTooFewCards) {
    EXPECT_EQ(CheckUpgrade(Owned(0, 10)), UpgradeRefusal::None) << "exactly the cards needed";
    EXPECT_EQ(CheckUpgrade(Owned(0, 9)), UpgradeRefusal::FewCards);
    EXPECT_EQ(CheckUpgrade(Owned(49, 255)), UpgradeRefusal::None);
    EXPECT_EQ(CheckUpgrade(Owned(50, 9999)), UpgradeRefusal::TopLevel);
}

TEST(GunCard, WordsItsLevelAndCards) {
    EXPECT_EQ(LevelText(0), "LV.00");
    EXPECT_EQ(LevelText(7), "LV.07");
    EXPECT_EQ(LevelText(50), "LV.50");
    // Level 0 needs 10 cards, so 3 fill 0.3 of the bar. Level 12 needs 10 + 5 * 12 = 70, which is
    // exactly full.
    EXPECT_EQ(CardCountText(3, 0), "3/10");
    EXPECT_FLOAT_EQ(CardBarValue(3, 0), 0.3f);
    EXPECT_EQ(CardCountText(70, 12), "70/70");
    EXPECT_FLOAT_EQ(CardBarValue(70, 12), 1);
    EXPECT_EQ(CardCountText(4, 50), "4/MAX");
    EXPECT_FLOAT_EQ(CardBarValue(4, 50), 1) << "full at the top whatever the count";
}

TEST(StatRow, RoundsBaseAndBonusEachToAWholeNumber) {
    // Rounding the sum instead would differ: 2.5 and 0.5 add up to 3, but show as 2 and 0.
    EXPECT_EQ(PropValueText(123.4f, 10.6f), "123<Color=#25FF00>+11</Color>");
    EXPECT_EQ(PropValueText(2.5f, 0.5f), "2<Color=#25FF00>+0</Color>") << "halves to even";
}

TEST(GunOrder, PutsOwnedGunsFirstAndKeepsTheTableOrderOnEachSide) {
    const std::vector<GunData> table{Gun(1), Gun(2), Gun(3), Gun(4), Gun(5)};
    OrderedMap<int, SaveGunData> owned;
    // Gun 4 goes in before gun 2, so the expected 2, 4 can only come from the table's order.
    owned[4] = Owned(0, 0);
    owned[2] = Owned(0, 0);
    std::vector<int> ids;
    for (const GunData& gun : GunOrder(table, owned)) ids.push_back(gun.ID);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3, 5}));
}

TEST(CardGrid, ScrollsToTheEndNearTheEndAndByRowsInTheMiddle) {
    // Two cards share a row, and the view stops one row above the card's own. Card 31 is in row
    // 15, so its target is 15 * 300 - 300 = 4200. Card 0 would come to -300 and is held at 0; the
    // far end is 5400 - 900 = 4500.
    struct Case {
        int index;
        float target;
    };
    // 36 cards, 18 rows of 300: the content is 5400 high in a viewport of 900.
    for (const Case c :
         {Case{33, 4500}, Case{32, 4500}, Case{31, 4200}, Case{6, 600}, Case{7, 600}, Case{3, 0}, Case{0, 0}})
        EXPECT_FLOAT_EQ(CardScrollTarget(c.index, 36, 5400, 900, 300), c.target) << c.index;
    EXPECT_FLOAT_EQ(CardScrollTarget(1, 3, 300, 900, 300), 0) << "a grid shorter than its view stays at the top";
}

TEST(Tattoos, AreWornByTheFirstOwnedGunWithThatEntry) {
    OrderedMap<int, SaveGunData> owned;
    owned[7] = Owned(0, 0);
    owned[3] = Owned(0, 0);
    owned[3].TattoID = 1;
    owned[7].TattoID = 0;
    EXPECT_EQ(TattooWearer(owned, 0), 7);
    EXPECT_EQ(TattooWearer(owned, 1), 3);
    EXPECT_EQ(TattooWearer(owned, 2), std::nullopt);
    EXPECT_EQ(TattooTextureName(12), "Tatto12");
}

}  // namespace
}  // namespace qm::test
