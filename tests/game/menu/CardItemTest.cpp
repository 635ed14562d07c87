/*
 * Checks the short stat text on a reward card, first as a plain function of the data and then on a
 * card built from its prefab. Two helpers fill several stats with one number, so the label in the
 * result shows which stat the slot selected. The card test reuses one cell for several kinds of
 * reward in a row.
 */
#include "engine/ui/Text.h"
#include "game/data/MediumManager.h"
#include "game/menu/CardItem.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

WeaponEquipData Part(WeaponEquipEnum kind, float value) {
    WeaponEquipData part;
    part.WeaponEquipEnum = kind;
    part.Damage = part.Critc = part.Accurate = value;
    // Bullet is a whole number, so 5.5 is stored as 5. The expected "Fi:5.5%" for the Bullet slot
    // can therefore not come from this field.
    part.Bullet = static_cast<int>(value);
    return part;
}

EquipData Piece(EquipEnum slot, float stat) {
    EquipData piece;
    piece.EquipEnum = slot;
    piece.Defence = piece.MoveSpeed = piece.Health = piece.Damage = stat;
    return piece;
}

TEST(CardItem, AStatLineNamesTheStatOfTheSlot) {
    const std::pair<WeaponEquipData, std::string> parts[] = {{Part(WeaponEquipEnum::Bullet, 5.5f), "Fi:5.5%"},
                                                             {Part(WeaponEquipEnum::Clip, 12), "Am:12%"},
                                                             {Part(WeaponEquipEnum::Barrel, 3), "Cr:3%"},
                                                             {Part(WeaponEquipEnum::Mirror, 7), "Ac:7%"}};
    for (const auto& [part, line] : parts) EXPECT_EQ(CardItem::StatLine(part), line);
    const std::pair<EquipData, std::string> pieces[] = {
        {Piece(EquipEnum::Helmet, 12.5f), "DE:12"},  // a half goes to the even neighbour
        {Piece(EquipEnum::Glass, 13.5f), "DE:14"},   //
        {Piece(EquipEnum::Shoe, 3), "AG:3"},         //
        {Piece(EquipEnum::Medicine, 40), "HE:40"},   //
        {Piece(EquipEnum::Glove, 7), "DA:7"},        //
        {Piece(EquipEnum::None, 7), ""}};
    for (const auto& [piece, line] : pieces) EXPECT_EQ(CardItem::StatLine(piece), line);
}

class RewardCard : public WorldTest {
protected:
    // The manager is created before a test makes its card.
    RewardCard() { MediumManager::Instance(); }
};

// The panel keeps its cells from batch to batch, so a cell shows one kind of reward after another.
TEST_F(RewardCard, ASingleCardShowsTheStatLineOfItsOwnKindOnly) {
    CardItem& card = *Make("extends: Prefabs/UI/Stage/CardItem").Get<CardItem>();
    Step(1);
    // The reference stays valid across the Init calls because the same card object is refilled.
    const Object& count = *card.Owner().Find("Count");
    card.Init(CardEnum::WEAPONEQUIP, 1, Part(WeaponEquipEnum::Clip, 12));
    EXPECT_TRUE(count.IsActiveSelf());
    EXPECT_EQ(count.Get<Text>()->GetText(), "Am:12%");
    card.Init(CardEnum::WEAPON, 1, GunData{});
    // The gun card has to switch the line off, since the text of the clip shown before it would
    // otherwise remain visible.
    EXPECT_FALSE(count.IsActiveSelf()) << "a single gun card has no stat line";
    card.Init(CardEnum::EQUIP, 1, Piece(EquipEnum::Shoe, 3));
    // Coming after the gun, this Init has to write a new text over the clip's.
    EXPECT_EQ(count.Get<Text>()->GetText(), "AG:3");
    card.Init(CardEnum::WEAPONEQUIP, 1, Part(WeaponEquipEnum::Mirror, 7));
    EXPECT_EQ(count.Get<Text>()->GetText(), "Ac:7%") << "the part's line, not the piece's before it";
}

}  // namespace
}  // namespace qm::test
