/*
 * Checks the rules behind the skill and equipment screens as function calls on plain data, with no
 * scene. The skill tests cover costs, the filling of the bar and the headline number. The
 * equipment tests start from a fresh Loadout(), let DropPiece or RemovePiece change that
 * PlayerData in place, and read the result back by id through IdAt. The remaining checks cover bag
 * size, sale price and stat texts.
 */
#include "game/armory/EquipRules.h"
#include "game/armory/SkillRules.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

using namespace armory;

TEST(SkillUpgrade, CardsAndMoneyGrowByTenAndFiveHundredALevel) {
    const SkillPropRange range;
    struct Case {
        int level, cards, money;
    };
    // Both costs are straight multiples of the level, and the line still holds at level 31: 31 ×
    // 10 = 310 cards and 31 × 500 = 15500 money.
    for (const Case c : {Case{1, 10, 500}, Case{2, 20, 1000}, Case{4, 40, 2000}, Case{31, 310, 15500}}) {
        EXPECT_EQ(SkillCardsNeeded(range, c.level), c.cards) << c.level;
        EXPECT_EQ(SkillUpgradePrice(c.level), c.money) << c.level;
    }
    // Level 3 needs 3 × 10 = 30 cards, so 45 in hand give 45 / 30 = 1.5; the ratio is not capped
    // at 1.
    SaveSkillData skill(3, 1);
    skill.SkillCard = 45;
    EXPECT_FLOAT_EQ(SkillCardBar(range, skill), 1.5f) << "the bar says more than full when cards are to spare";
    EXPECT_EQ(SkillLockText(8), "LV8 UNLOCK");
}

TEST(SkillSlots, FreeSlotsFillInOrderAndThenTheHighlightedOneIsReplaced) {
    std::vector<int> bar;
    // The highlight should predict where the next skill lands. On an empty bar it is slot 0; after
    // 4 goes there it moves to 1, after 2 to 2. The wanted slot passed to PutSkill is 2
    // throughout, which has no effect while an earlier slot is free.
    int highlight = SlotToHighlight(bar, 0);
    for (const int id : {4, 2, 7}) {
        const std::optional<SkillChoice> choice = PutSkill(bar, 2, id);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->slot, highlight) << "a free slot is filled first, whatever is highlighted";
        EXPECT_FALSE(choice->replaced);
        highlight = SlotToHighlight(bar, choice->slot);
    }
    EXPECT_EQ(bar, (std::vector<int>{4, 2, 7}));
    EXPECT_EQ(highlight, 2) << "a full bar keeps the highlight where it was";

    // With no slot free the wanted slot decides: 5 takes slot 1, and the id it pushes out, 2, is
    // handed back in replaced.
    const std::optional<SkillChoice> swap = PutSkill(bar, 1, 5);
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->slot, 1);
    EXPECT_EQ(swap->replaced, 2);
    EXPECT_EQ(bar, (std::vector<int>{4, 5, 7}));
    // A refusal is an empty optional and must leave the bar as it was, hence the second look at
    // its contents.
    EXPECT_FALSE(PutSkill(bar, 0, 7)) << "a slotted skill is not slotted twice";
    EXPECT_EQ(bar, (std::vector<int>{4, 5, 7}));
    EXPECT_TRUE(PutSkill(bar, 0, 2)) << "the replaced skill can be chosen again";
}

TEST(SkillSlots, ThrownSkillsShowTheirDamageAndTheOthersTheirCooldown) {
    const SkillPropValue value{.damage = 62.5f, .cd = 9.5f};
    EXPECT_EQ(HeadlineOf(SkillTypeEnum::Grenade, value).caption, "DPS:");
    EXPECT_EQ(HeadlineOf(SkillTypeEnum::Grenade, value).number, 62) << "halves go to the even neighbour";
    EXPECT_EQ(HeadlineOf(SkillTypeEnum::FireBomb, value).caption, "DPS:");
    EXPECT_EQ(HeadlineOf(SkillTypeEnum::Needle, value).caption, "CD:");
    // 9.5 rounds up because its even neighbour is 10, while 62.5 above went down to 62 by the same
    // rule.
    EXPECT_EQ(HeadlineOf(SkillTypeEnum::Needle, value).number, 10);
}

// Puts one number in all four stats, so a test gets the same value whichever stat the slot's rules
// read.
EquipData Piece(EquipEnum slot, int id, float stat = 10) {
    EquipData piece;
    piece.ID = id;
    piece.Name = std::string(EnumName(slot)) + std::to_string(id);
    piece.EquipEnum = slot;
    piece.Defence = piece.Health = piece.MoveSpeed = piece.Damage = stat;
    return piece;
}

/// A worn helmet (1); in the bag a helmet (2), shoes (3) and an empty entry.
PlayerData Loadout() {
    PlayerData player;
    // The worn map is held in an optional-like member and has to exist before the next statement
    // dereferences it.
    player.PlayerEquipEquipDic.emplace();
    (*player.PlayerEquipEquipDic)[EquipEnum::Helmet] = Piece(EquipEnum::Helmet, 1);
    player.PlayerSpaceEquipList = {Piece(EquipEnum::Helmet, 2), Piece(EquipEnum::Shoe, 3), std::nullopt};
    return player;
}

// Folds "no piece here" into 0, which is unambiguous because the pieces in these tests have ids
// above zero.
int IdAt(const PlayerData& player, EquipPlace place) {
    const EquipData* piece = PieceAt(player, place);
    return piece ? piece->ID : 0;
}

const EquipPlace kHelmet = EquipPlace::Worn(EquipEnum::Helmet);
const EquipPlace kShoe = EquipPlace::Worn(EquipEnum::Shoe);

TEST(EquipDrop, MovesIntoEmptyPlacesAndSwapsWithFilledOnes) {
    struct Case {
        const char* what;
        EquipPlace from, to;
        std::optional<DropOutcome> outcome;
        int wornHelmet, wornShoe, bag0, bag1, bag2;
    };
    // The last five columns are the ids expected afterwards. A refused drop must leave the
    // starting layout 1, 0, 2, 3, 0. Kind matters only if one end is a worn slot: the helmet can't
    // trade with bagged shoes, since those would land on the head, yet helmet and shoes trade
    // freely inside the bag.
    const Case cases[] = {
        {"worn helmet onto a bagged helmet", kHelmet, EquipPlace::Bag(0), DropOutcome::Swap, 2, 0, 1, 3, 0},
        {"worn helmet onto bagged shoes", kHelmet, EquipPlace::Bag(1), std::nullopt, 1, 0, 2, 3, 0},
        {"worn helmet onto an empty entry", kHelmet, EquipPlace::Bag(2), DropOutcome::Move, 0, 0, 2, 3, 1},
        {"bagged helmet onto the worn one", EquipPlace::Bag(0), kHelmet, DropOutcome::Swap, 2, 0, 1, 3, 0},
        {"bagged shoes onto the empty shoe slot", EquipPlace::Bag(1), kShoe, DropOutcome::Move, 1, 3, 2, 0, 0},
        {"bagged shoes onto the helmet slot", EquipPlace::Bag(1), kHelmet, std::nullopt, 1, 0, 2, 3, 0},
        {"bag onto bag, of other kinds", EquipPlace::Bag(0), EquipPlace::Bag(1), DropOutcome::Swap, 1, 0, 3, 2, 0},
        {"bag onto an empty entry", EquipPlace::Bag(1), EquipPlace::Bag(2), DropOutcome::Move, 1, 0, 2, 0, 3},
        {"the worn helmet onto itself", kHelmet, kHelmet, std::nullopt, 1, 0, 2, 3, 0},
        {"a bag entry onto itself", EquipPlace::Bag(0), EquipPlace::Bag(0), std::nullopt, 1, 0, 2, 3, 0},
        {"an empty entry", EquipPlace::Bag(2), kHelmet, std::nullopt, 1, 0, 2, 3, 0},
        {"an empty slot", kShoe, EquipPlace::Bag(2), std::nullopt, 1, 0, 2, 3, 0},
        {"a cell of no index", kHelmet, EquipPlace::Bag(-1), std::nullopt, 1, 0, 2, 3, 0},
    };
    for (const Case& c : cases) {
        // DropPiece changes the player it is given, so each row needs its own copy of the starting
        // layout.
        PlayerData player = Loadout();
        EXPECT_EQ(DropPiece(player, c.from, c.to), c.outcome) << c.what;
        EXPECT_EQ(IdAt(player, kHelmet), c.wornHelmet) << c.what;
        EXPECT_EQ(IdAt(player, kShoe), c.wornShoe) << c.what;
        EXPECT_EQ(IdAt(player, EquipPlace::Bag(0)), c.bag0) << c.what;
        EXPECT_EQ(IdAt(player, EquipPlace::Bag(1)), c.bag1) << c.what;
        EXPECT_EQ(IdAt(player, EquipPlace::Bag(2)), c.bag2) << c.what;
        // A piece that leaves the bag empties its entry instead of erasing it, so the indices of
        // the other entries stay valid.
        EXPECT_EQ(player.PlayerSpaceEquipList->size(), 3u) << c.what;
    }
}

TEST(EquipDrop, PastTheBagsEndPadsItWithEmptyEntries) {
    PlayerData player = Loadout();
    // The bag has 3 entries; reaching index 7 makes it 8 long, with 3 to 6 empty and the helmet in
    // the last.
    ASSERT_EQ(DropPiece(player, kHelmet, EquipPlace::Bag(7)), DropOutcome::Move);
    ASSERT_EQ(player.PlayerSpaceEquipList->size(), 8u);
    EXPECT_EQ(IdAt(player, EquipPlace::Bag(7)), 1);
    for (int i = 3; i < 7; ++i) EXPECT_FALSE((*player.PlayerSpaceEquipList)[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(IdAt(player, kHelmet), 0);
    EXPECT_EQ(TakeOffIndex(*player.PlayerSpaceEquipList), 2) << "the first empty entry";
    // Without an empty entry TakeOffIndex answers the size of the list, an index that doesn't
    // exist yet. That works as a drop target because DropPiece lengthens the bag, as shown above.
    player.PlayerSpaceEquipList = {Piece(EquipEnum::Shoe, 5)};
    EXPECT_EQ(TakeOffIndex(*player.PlayerSpaceEquipList), 1) << "just past a full bag";
}

TEST(EquipDrop, APieceOfNoKindStaysInTheBag) {
    PlayerData player = Loadout();
    (*player.PlayerSpaceEquipList)[2] = Piece(EquipEnum::None, 9);
    // Piece and slot agree on None here, so comparing kinds alone would let the drop through; None
    // has to be refused as a worn slot.
    EXPECT_FALSE(DropPiece(player, EquipPlace::Bag(2), EquipPlace::Worn(EquipEnum::None)));
    EXPECT_EQ(IdAt(player, EquipPlace::Bag(2)), 9);
    // The same piece still moves within the bag, where its kind plays no part.
    EXPECT_EQ(DropPiece(player, EquipPlace::Bag(2), EquipPlace::Bag(4)), DropOutcome::Move);
}

TEST(EquipDrop, AfterABagSwapAWornPieceSwapsOnlyWithTheCellOfItsKind) {
    PlayerData player = Loadout();
    ASSERT_TRUE(DropPiece(player, EquipPlace::Bag(0), EquipPlace::Bag(1)));
    // An entry's kind is that of the piece now lying in it, not a fixed property of the cell:
    // after the swap entry 0 holds shoes and entry 1 the helmet. Anything that caches kinds by
    // index would go stale here.
    EXPECT_EQ(DropKind(player, EquipPlace::Bag(0)), EquipEnum::Shoe);
    EXPECT_EQ(DropKind(player, EquipPlace::Bag(1)), EquipEnum::Helmet);
    EXPECT_EQ(DropKind(player, EquipPlace::Bag(2)), EquipEnum::None);
    EXPECT_FALSE(DropPiece(player, kHelmet, EquipPlace::Bag(0)));
    EXPECT_EQ(DropPiece(player, kHelmet, EquipPlace::Bag(1)), DropOutcome::Swap);
    EXPECT_EQ(IdAt(player, kHelmet), 2);
}

TEST(EquipBag, ShowsWholeRowsAndNeverFewerThanSixty) {
    struct Case {
        int entries, cells;
    };
    // Above sixty the count goes up to the next multiple of six: 61 entries need 66 cells, 66
    // still fit, 67 need 72.
    for (const Case c : {Case{0, 60}, Case{1, 60}, Case{60, 60}, Case{61, 66}, Case{66, 66}, Case{67, 72}})
        EXPECT_EQ(BagCellCount(c.entries), c.cells) << c.entries;
    // Zero still gives one full row, so this is not a plain rounding up to a multiple of six.
    EXPECT_EQ(Ceil6(0), 6);
    EXPECT_EQ(Ceil6(7), 12);
}

TEST(EquipPiece, SellsForTwoHundredAPointOfQualityAndShowsItsStrengthening) {
    EquipData piece = Piece(EquipEnum::Glove, 9, 10);
    piece.RadioValue = 26;
    // 26 × 200 = 5200.
    EXPECT_EQ(SalePrice(piece), 5200);
    EXPECT_EQ(SaleCoins(SalePrice(piece)), 6);
    piece.RadioValue = 4;
    EXPECT_EQ(SaleCoins(SalePrice(piece)), 1) << "800 money still flies one coin";

    // Strengthening is a percentage of the base stat: 25% of 10 is 2.5, shown as 2, and the total
    // of 12.5 shows as 12.
    piece.Strengthen = 25;
    const StatNumbers numbers = StatNumbersOf(piece);
    EXPECT_EQ(numbers.base, "+10");
    EXPECT_EQ(numbers.bonus, "+2") << "2.5 goes to the even neighbour";
    EXPECT_EQ(numbers.total, "[+12]");
    EXPECT_EQ(SlotStatTextId(EquipEnum::Glove), "1129");
    EXPECT_EQ(SlotStatTextId(EquipEnum::Glass), "1057");
    EXPECT_EQ(SlotNameTextId(EquipEnum::Shoe), "2609");
    EXPECT_EQ(SlotNameTextId(EquipEnum::None), "");

    PlayerData player = Loadout();
    // The first call empties the entry and reports success; the second finds nothing there and
    // reports false.
    EXPECT_TRUE(RemovePiece(player, EquipPlace::Bag(1)));
    EXPECT_FALSE(RemovePiece(player, EquipPlace::Bag(1)));
    EXPECT_EQ(player.PlayerSpaceEquipList->size(), 3u) << "a sold piece leaves its entry empty";
}

}  // namespace
}  // namespace qm::test
