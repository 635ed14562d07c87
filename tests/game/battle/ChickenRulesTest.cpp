/*
 * Checks how the cards in a chicken-mode bag translate into texts and bonuses. Piece and Part
 * build cards for armour and weapon parts; BonusOf sums a bag, RowValues lays the sum out for
 * display and Boosted adds it to the player's stats. The last tests cover how a pickup sits on
 * sloping ground and how a card is taken out of the bag.
 */
#include <cmath>

#include "game/armory/EquipItem.h"
#include "game/battle/ChickenRules.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

// Apart from slot, stat and strengthening, pieces are identical, so two calls with the same
// arguments give cards that count as equal; the removal test needs that.
RewardCardItem Piece(EquipEnum slot, float stat, float strengthen = 0) {
    EquipData piece;
    piece.Name = "Piece";
    piece.EquipEnum = slot;
    piece.Defence = piece.Health = piece.MoveSpeed = piece.Damage = stat;
    piece.Strengthen = strengthen;
    RewardCardItem card;
    card.Init(CardEnum::EQUIP, piece);
    return card;
}

RewardCardItem Part(WeaponEquipEnum slot, float perCent) {
    WeaponEquipData part;
    part.Name = "Part";
    part.WeaponEquipEnum = slot;
    part.Damage = part.Accurate = part.Critc = perCent;
    // Bullet is a whole number, so a fraction is cut off here. The clip cases use whole
    // percentages for that reason.
    part.Bullet = static_cast<int>(perCent);
    RewardCardItem card;
    card.Init(CardEnum::WEAPONEQUIP, part);
    return card;
}

TEST(ChickenRules, ACardNamesItsStatByItsSlot) {
    struct Case {
        RewardCardItem card;
        std::optional<std::string> text;
    };
    // Armour stats are rounded to whole numbers, while parts keep their fraction and gain a
    // percent sign, as in 3.25%. A slot of None yields no text at all, which differs from an empty
    // one.
    const Case cases[] = {
        {Piece(EquipEnum::Helmet, 12.5f), "DE+12"},  // a half goes to the even neighbour
        {Piece(EquipEnum::Glass, 13.5f), "DE+14"},   //
        {Piece(EquipEnum::Shoe, 3), "AG+3"},         //
        {Piece(EquipEnum::BodyArmor, 40), "HE+40"},  //
        {Piece(EquipEnum::Medicine, 41), "HE+41"},   //
        {Piece(EquipEnum::Glove, 7), "DA+7"},        //
        {Piece(EquipEnum::Glove, 10, 50), "DA+10"},  // as found, before strengthening
        {Piece(EquipEnum::None, 7), std::nullopt},   //
        {Part(WeaponEquipEnum::Bullet, 5.5f), "Fi+5.5%"},
        {Part(WeaponEquipEnum::Clip, 12), "Am+12%"},
        {Part(WeaponEquipEnum::Barrel, 3.25f), "Cr+3.25%"},
        {Part(WeaponEquipEnum::Mirror, 8), "Ac+8%"},
    };
    for (const Case& c : cases) EXPECT_EQ(chicken::CardPropText(c.card), c.text) << c.text.value_or("none");
    // The armory's view counts the strengthening in.
    EXPECT_EQ(armory::PieceStatText(*Piece(EquipEnum::Glove, 10, 25).EquipData), "DA+12");
}

TEST(ChickenRules, APieceAddsThirtyPerCentOfItsStatAndAPartItsShareOfTheGun) {
    const std::vector<RewardCardItem> bag = {
        Piece(EquipEnum::Helmet, 15),       // 4.5: 4
        Piece(EquipEnum::Glass, 25),        // 7.5: 8
        Piece(EquipEnum::Shoe, 5),          // 1.5: 2
        Piece(EquipEnum::Medicine, 100),    // 30
        Piece(EquipEnum::None, 100),        // nothing
        Part(WeaponEquipEnum::Bullet, 10),  // of 25: 2.5, to 2
        Part(WeaponEquipEnum::Clip, 50),    // of 31: 15.5, to 16
        Part(WeaponEquipEnum::Mirror, 20),  // of 40: 8
    };
    int asked = 0;
    // The gun is passed as a function, so it is looked up only when the bag holds a part, and once
    // for all three parts here.
    const chicken::BagBonus bonus = chicken::BonusOf(bag, [&] {
        ++asked;
        return GunPropValue{.firepower = 25, .ammunition = 31, .criticalStrike = 10, .accuracy = 40};
    });
    // Helmet and glass both feed defence: 4 + 8 = 12.
    EXPECT_EQ(bonus.player, (PlayerPropValue{.health = 30, .defence = 12, .moveSpeed = 2, .damage = 0}));
    // The gun has a critical strike of 10, but without a barrel in the bag that bonus stays 0.
    EXPECT_EQ(bonus.gun, (GunPropValue{.firepower = 2, .ammunition = 16, .criticalStrike = 0, .accuracy = 8}));
    EXPECT_EQ(asked, 1);
    chicken::BonusOf({Piece(EquipEnum::Shoe, 5)}, [&] {
        ++asked;
        return GunPropValue{};
    });
    EXPECT_EQ(asked, 1) << "a bag without parts needs no gun";

    const auto rows = chicken::RowValues(bonus);
    // Defence comes before health in the rows, unlike in PlayerPropValue; the four gun values
    // follow.
    EXPECT_EQ(rows, (std::array<float, chicken::kRows>{12, 30, 2, 0, 2, 16, 0, 8}));
    EXPECT_EQ(chicken::RowText(1.5f), "+1.5");
    EXPECT_EQ(chicken::RowText(16), "+16");
}

// Damage is taken at (1 - defence %): defence of 100 or more would turn a hit into a heal.
TEST(ChickenRules, DefenceStaysWithinItsBarWithTheBonus) {
    const PlayerPropValue final{.health = 200, .defence = 80, .moveSpeed = 100, .damage = 50};
    // 80 + 45 = 125 is cut to the limit of 90. The limit applies to defence alone: health rises
    // past its former 200 to 209.
    const PlayerPropValue boosted = chicken::Boosted(final, {.health = 9, .defence = 45, .moveSpeed = 2}, 90);
    EXPECT_EQ(boosted, (PlayerPropValue{.health = 209, .defence = 90, .moveSpeed = 102, .damage = 50}));
}

TEST(ChickenRules, FlatGroundLeavesAPickupAsItStandsAndASlopeTipsIt) {
    const Quat turned = Euler(0, 37, 0);
    // Rounding can leave an up vector slightly longer or shorter than one. A cosine of 1.0000001
    // has no arc cosine and could turn the rotation into NaN, so each component is checked for
    // being finite.
    for (const Vec3& up : {kUp, Vec3(0, 1.0000001f, 0), Vec3(0, 0.9999999f, 0)}) {
        const Quat grounded = chicken::OnGround(turned, up);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(std::isfinite(grounded[i]));
        EXPECT_LT(Angle(grounded, turned), 0.01f);
    }
    const Vec3 slope = Normalized(Vec3(1, 2, 0));
    const Quat tipped = chicken::OnGround(turned, slope);
    EXPECT_NEAR(glm::dot(tipped * kUp, slope), 1, 1e-5f);
    // Tipping shortens the flattened headings, so their dot product is divided by both lengths to
    // leave the cosine of the angle between them. A cosine of 0.95 allows about 18 degrees.
    EXPECT_NEAR(glm::dot(Flat(tipped * kForward), Flat(turned * kForward)) /
                    (glm::length(Flat(tipped * kForward)) * glm::length(Flat(turned * kForward))),
                1, 0.05f)
        << "it keeps facing roughly the same way";
}

TEST(ChickenRules, ACardLeavesTheBagOnceAndOnlyIfItIsThere) {
    std::vector<RewardCardItem> bag = {Piece(EquipEnum::Shoe, 3), Part(WeaponEquipEnum::Clip, 4),
                                       Piece(EquipEnum::Shoe, 3)};
    // Matching is by value, so a freshly built card finds its equal. Only the first of the two
    // equal shoes goes, which brings the clip to the front.
    EXPECT_TRUE(chicken::RemoveCard(bag, Piece(EquipEnum::Shoe, 3)));
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0].Type, CardEnum::WEAPONEQUIP);
    // A different stat is enough to make it another card, and the bag stays as it was.
    EXPECT_FALSE(chicken::RemoveCard(bag, Piece(EquipEnum::Shoe, 4)));
    EXPECT_EQ(bag.size(), 2u);
}

}  // namespace
}  // namespace qm::test
