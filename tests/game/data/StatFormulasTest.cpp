/*
 * Works out player, gun and skill values from small made-up records and compares them with sums
 * done by hand. The helpers build records with round base values, so each expected number shows
 * one rule: growth by level, a bonus from pieces or parts, wear, stars or an upper limit. Rounding
 * is part of what is checked, since halves go to the even number and each piece is rounded before
 * it is added. No tables are loaded, so changes to the shipped data don't touch these results.
 */
#include "game/data/StatFormulas.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

PlayerData Player(int level, float hp = 100, float defence = 20) { return {0, 0, level, 0, hp, defence, 100, 100}; }

// All four stats get the same number, so a result shows which one the slot picks and that the
// other three are ignored.
EquipData Piece(EquipEnum slot, float stat, float strengthen) {
    EquipData piece;
    piece.EquipEnum = slot;
    piece.Defence = piece.Health = piece.MoveSpeed = piece.Damage = stat;
    piece.Strengthen = strengthen;
    return piece;
}

TEST(PlayerValues, RiseOnePercentALevel) {
    EXPECT_FLOAT_EQ(PlayerBaseValue(Player(1)).health, 101);
    EXPECT_FLOAT_EQ(PlayerBaseValue(Player(10)).health, 110);
    EXPECT_FLOAT_EQ(PlayerBaseValue(Player(10)).defence, 22);
}

TEST(PlayerValues, EachPieceIsStrengthenedAndRoundedByItself) {
    struct Case {
        std::vector<EquipData> pieces;
        PlayerPropValue bonus;
    };
    // Values run health, defence, speed, damage. The first case is 10 raised by 20% to 12 defence.
    // In the third, 3.5 goes to the even 4, and 50 + 4 = 54 health.
    const std::vector<Case> cases{
        {{Piece(EquipEnum::Helmet, 10, 20)}, {0, 12, 0, 0}},
        // 2.5 each after strengthening: halves go to the even number, one piece at a time.
        {{Piece(EquipEnum::Helmet, 2, 25), Piece(EquipEnum::Glass, 2, 25)}, {0, 4, 0, 0}},
        {{Piece(EquipEnum::BodyArmor, 50, 0), Piece(EquipEnum::Medicine, 3.5f, 0)}, {54, 0, 0, 0}},
        {{Piece(EquipEnum::Shoe, 10, 10), Piece(EquipEnum::Glove, 30, 10)}, {0, 0, 11, 33}},
        {{Piece(EquipEnum::None, 99, 0)}, {}},
    };
    // The keys deliberately differ from the pieces' own slots in some cases: body armour stored
    // under Helmet still gives health. The stat follows the piece's EquipEnum, not its key.
    const EquipEnum slots[] = {EquipEnum::Helmet, EquipEnum::Glass};
    for (const Case& c : cases) {
        PlayerData player = Player(1);
        player.PlayerEquipEquipDic.emplace();
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            (*player.PlayerEquipEquipDic)[i < 2 ? slots[i] : EquipEnum::Shoe] = c.pieces[i];
        }
        (*player.PlayerEquipEquipDic)[EquipEnum::Glove];  // an empty slot is skipped
        EXPECT_EQ(PlayerEquipBonus(player), c.bonus) << c.pieces.front().ToString();
    }
}

TEST(PlayerValues, FinalDefenceStopsAtTheBar) {
    PlayerData player = Player(0, 100, 80);
    // Level 0 leaves the base as it is, so defence is 80 + 25 = 105 before it is held at 90.
    player.PlayerEquipEquipDic.emplace();
    (*player.PlayerEquipEquipDic)[EquipEnum::Helmet] = Piece(EquipEnum::Helmet, 25, 0);
    const PlayerPropValue final = PlayerFinalValue(player, PlayerPropRange());
    EXPECT_EQ(final.defence, 90);
    EXPECT_EQ(final.health, 100) << "nothing else is capped";
    EXPECT_EQ(PlayerMaxValue(PlayerPropRange()), (PlayerPropValue{2500, 90, 200, 2000}));
}

GunData Gun(int ammunition, int star = 0) {
    GunData gun;
    gun.Firepower = 100;
    gun.Ammunition = ammunition;
    gun.CriticalStrike = 50;
    gun.Accuracy = 40;
    gun.ShotSpeed = 8;
    gun.Recoil = 10;
    gun.Star = star;
    return gun;
}

TEST(GunValues, RiseTwoPercentALevelWithRoundedRounds) {
    // 30 rounds at level 1 gain 0.6, which becomes 1; at level 5 they gain exactly 3.
    struct Case {
        int ammunition;
        int level;
        int rounds;
    };
    // 25 rounds at level 5 gain 2.5, which goes to the even 2.
    for (const Case& c : std::vector<Case>{{30, 5, 33}, {30, 1, 31}, {30, 0, 30}, {25, 5, 27}, {50, 5, 55}}) {
        EXPECT_EQ(GunLevelValue(Gun(c.ammunition), c.level).ammunition, c.rounds) << c.ammunition << "@" << c.level;
    }
    const GunPropValue level10 = GunLevelValue(Gun(30), 10);
    EXPECT_FLOAT_EQ(level10.firepower, 120);
    EXPECT_FLOAT_EQ(level10.criticalStrike, 60);
    EXPECT_FLOAT_EQ(level10.accuracy, 48);
    // The level value leaves the shot rate at 0; GunFinalValue is where it is filled in.
    EXPECT_EQ(level10.shotRate, 0);
}

WeaponEquipData Part(WeaponEquipEnum slot, float percent) {
    WeaponEquipData part;
    part.WeaponEquipEnum = slot;
    part.Damage = part.Accurate = part.Critc = percent;
    part.Bullet = static_cast<int>(percent);
    return part;
}

TEST(GunValues, PartsAddAShareOfTheLevelValue) {
    SaveGunData owned(10, 1);
    // Each slot adds to one stat though a part carries all of them. At level 10 the bullet gives
    // 25% of 120 = 30, the clip 10% of 36 = 3.6, rounded to 4 rounds, and the barrel 5% of 60 = 3.
    owned.WeaponEquipEquipDic.At(0) = Part(WeaponEquipEnum::Bullet, 25);
    owned.WeaponEquipEquipDic.At(1) = Part(WeaponEquipEnum::Clip, 10);
    owned.WeaponEquipEquipDic.At(2) = Part(WeaponEquipEnum::Barrel, 5);
    const GunPropValue bonus = GunPartBonus(Gun(30), owned);
    EXPECT_EQ(bonus, (GunPropValue{30, 4, 3, 0, 0, 0})) << "of 120, 36 and 60; the mirror slot is empty";
}

TEST(GunValues, WearPastTenTakesFirepowerAndStarsTakeRecoil) {
    struct Case {
        int wear;
        int star;
        float firepower;
        float recoil;
    };
    // Each point of wear past 10 takes 2 of the 100 firepower: 11 leaves 98, and 50 leaves 100 -
    // 40 * 2 = 20. Each star takes 1 from the recoil of 10.
    const std::vector<Case> cases{{0, 0, 100, 10}, {10, 3, 100, 7}, {11, 1, 98, 9}, {50, 5, 20, 5}};
    for (const Case& c : cases) {
        SaveGunData owned(0, 1);
        owned.Wastage = c.wear;
        const GunPropValue value = GunFinalValue(Gun(30, c.star), owned);
        EXPECT_NEAR(value.firepower, c.firepower, 1e-4) << "wear " << c.wear;
        EXPECT_NEAR(value.recoil, c.recoil, 1e-4) << c.star << " stars";
        EXPECT_EQ(value.shotRate, 8);
        EXPECT_EQ(value.ammunition, 30);
    }
    EXPECT_EQ(GunMaxValue(WeaponPropRange()), (GunPropValue{2500, 300, 300, 100, 0, 0}));
}

SkillData Skill(SkillTypeEnum type) {
    SkillData skill;
    skill.SkillTypeEnum = type;
    skill.Damage = 100;
    skill.CD = 20;
    skill.Duration = 5;
    skill.Range = 8;
    skill.Grade = type == SkillTypeEnum::Freeze ? 10 : 15;
    return skill;
}

TEST(SkillValues, LevelsRaiseThrownDamageOrShortenTheCooldown) {
    const SaveSkillData level3(3, 1);
    const SkillPropValue grenade = SkillValue(Skill(SkillTypeEnum::Grenade), &level3);
    // Growth starts at the second level, so level 3 counts two steps: 100 + 2 * 15 = 130.
    EXPECT_EQ(grenade, (SkillPropValue{130, 20, 5, 8}));
    const SkillPropValue freeze = SkillValue(Skill(SkillTypeEnum::Freeze), &level3);
    // The cooldown shrinks by 10% of what is left at each step: 20, 18, 16.2. Taking 10% of the
    // full 20 twice would give 16.
    EXPECT_FLOAT_EQ(freeze.cd, 16.2f);
    EXPECT_EQ(freeze.damage, 100);
    EXPECT_EQ(SkillValue(Skill(SkillTypeEnum::Needle), nullptr), (SkillPropValue{100, 20, 5, 8})) << "not owned";
    const SaveSkillData level1(1, 1);
    EXPECT_EQ(SkillValue(Skill(SkillTypeEnum::Shield), &level1).cd, 20);
}

}  // namespace
}  // namespace qm::test
