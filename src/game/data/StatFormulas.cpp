/*
 * Turns the rows of the tables and the save's entries into the values that count in play. Player,
 * gun and skill each have a short chain of their own: a base raised by level, then what equipment
 * or fitted parts add, then a cap or a deduction. The functions keep no state, so they can be
 * called in any order, and the final values call the earlier steps themselves. Rounding happens
 * per piece or part, so summing first and rounding afterwards would give other totals.
 */
#include "game/data/StatFormulas.h"

#include <algorithm>

namespace qm {
namespace {

constexpr float kPerPlayerLevel = 0.01f;
constexpr float kPerGunLevel = 0.02f;
constexpr int kWearWithoutLoss = 10;
constexpr float kLossPerWear = 0.02f;
constexpr float kRecoilPerStar = -0.1f;

float Percent(float value) { return value * 0.01f; }
float Rounded(float value) { return static_cast<float>(RoundToInt(value)); }

// Linear, not compound, and counted from level 0: at 0.02 a level, a value of 50 becomes 55 at
// level 5. Level 1 therefore already adds one step.
float Raised(float value, int level, float perLevel) { return value + value * static_cast<float>(level) * perLevel; }

// A stat of 12 strengthened by 20 gives 14.4 and counts as 14. The result is the whole stat of the
// piece, not just the gain from strengthening.
float StrengthenedStat(const EquipData& piece, float stat) { return Rounded(stat + stat * Percent(piece.Strengthen)); }

// The kind of piece decides which one stat is read; other stats filled in on the same row are
// ignored. Two kinds can feed one bonus, so a helmet and glasses add up in defence.
void AddPiece(PlayerPropValue& bonus, const EquipData& piece) {
    switch (piece.EquipEnum) {
        case EquipEnum::Helmet:
        case EquipEnum::Glass:
            bonus.defence += StrengthenedStat(piece, piece.Defence);
            break;
        case EquipEnum::BodyArmor:
        case EquipEnum::Medicine:
            bonus.health += StrengthenedStat(piece, piece.Health);
            break;
        case EquipEnum::Shoe:
            bonus.moveSpeed += StrengthenedStat(piece, piece.MoveSpeed);
            break;
        case EquipEnum::Glove:
            bonus.damage += StrengthenedStat(piece, piece.Damage);
            break;
        case EquipEnum::None:
            break;
    }
}

// `level` holds the gun's level values and stays unchanged while `bonus` grows, so parts never
// multiply each other and their order doesn't matter. A bullet part of 10 per cent on a firepower
// of 52 adds 5.2, rounded to 5.
void AddPart(GunPropValue& bonus, const GunPropValue& level, const WeaponEquipData& part) {
    switch (part.WeaponEquipEnum) {
        case WeaponEquipEnum::Bullet:
            bonus.firepower += Rounded(level.firepower * Percent(part.Damage));
            break;
        case WeaponEquipEnum::Clip:
            bonus.ammunition +=
                RoundToInt(static_cast<float>(level.ammunition) * Percent(static_cast<float>(part.Bullet)));
            break;
        case WeaponEquipEnum::Barrel:
            bonus.criticalStrike += Rounded(level.criticalStrike * Percent(part.Critc));
            break;
        case WeaponEquipEnum::Mirror:
            bonus.accuracy += Rounded(level.accuracy * Percent(part.Accurate));
            break;
    }
}

bool IsThrownDamage(SkillTypeEnum type) {
    return type == SkillTypeEnum::Grenade || type == SkillTypeEnum::FireBomb || type == SkillTypeEnum::Needle;
}

}  // namespace

PlayerPropValue PlayerBaseValue(const PlayerData& player) {
    const int level = player.PlayerLevel;
    // The values are filled in by position, so their order here must match the fields of
    // `PlayerPropValue`.
    return {Raised(player.PlayerHp, level, kPerPlayerLevel), Raised(player.PlayerDefense, level, kPerPlayerLevel),
            Raised(player.PlayerMoveSpeed, level, kPerPlayerLevel),
            Raised(player.PlayerDamager, level, kPerPlayerLevel)};
}

PlayerPropValue PlayerEquipBonus(const PlayerData& player) {
    PlayerPropValue bonus;
    // A player whose equipment was never set gets no bonus, and the same goes for an empty slot
    // below.
    if (!player.PlayerEquipEquipDic) return bonus;
    for (const auto& [slot, piece] : *player.PlayerEquipEquipDic) {
        if (piece) AddPiece(bonus, *piece);
    }
    return bonus;
}

PlayerPropValue PlayerFinalValue(const PlayerData& player, const PlayerPropRange& range) {
    PlayerPropValue value = PlayerBaseValue(player) + PlayerEquipBonus(player);
    // Defence alone is capped. Health, speed and damage may pass the maxima that `PlayerMaxValue`
    // reports.
    value.defence = std::min(value.defence, range.MaxDefense);
    return value;
}

PlayerPropValue PlayerMaxValue(const PlayerPropRange& range) {
    return {range.MaxHp, range.MaxDefense, range.MaxMoveSpeed, range.MaxDamage};
}

GunPropValue GunLevelValue(const GunData& gun, int level) {
    GunPropValue value;
    value.firepower = Raised(gun.Firepower, level, kPerGunLevel);
    // Ammunition is a whole number, so just the gain is rounded: 30 rounds at level 3 gain 1.8,
    // which makes 32.
    value.ammunition =
        gun.Ammunition + RoundToInt(static_cast<float>(gun.Ammunition) * kPerGunLevel * static_cast<float>(level));
    value.criticalStrike = Raised(gun.CriticalStrike, level, kPerGunLevel);
    value.accuracy = Raised(gun.Accuracy, level, kPerGunLevel);
    return value;
}

GunPropValue GunPartBonus(const GunData& gun, const SaveGunData& owned) {
    const GunPropValue level = GunLevelValue(gun, owned.GunLevel);
    GunPropValue bonus;
    for (const auto& [slot, part] : owned.WeaponEquipEquipDic) {
        if (part) AddPart(bonus, level, *part);
    }
    return bonus;
}

GunPropValue GunFinalValue(const GunData& gun, const SaveGunData& owned) {
    GunPropValue value = GunLevelValue(gun, owned.GunLevel) + GunPartBonus(gun, owned);
    // Taken from level and parts together, so wear costs a well-fitted gun more. A wear of 15
    // counts 5 points and takes 10 per cent; at the cap of 50 it takes 80 per cent, leaving a
    // fifth.
    if (owned.Wastage > kWearWithoutLoss) {
        value.firepower -= value.firepower * static_cast<float>(owned.Wastage - kWearWithoutLoss) * kLossPerWear;
    }
    // Neither level nor parts affect these two, so they come straight from the row and are set
    // after the sum. Three stars leave 70 per cent of the recoil.
    value.shotRate = gun.ShotSpeed;
    value.recoil = gun.Recoil + gun.Recoil * (static_cast<float>(gun.Star) * kRecoilPerStar);
    return value;
}

GunPropValue GunMaxValue(const WeaponPropRange& range) {
    GunPropValue value;
    value.firepower = static_cast<float>(range.WeaponMaxDamage);
    value.ammunition = range.WeaponMaxBullet;
    value.criticalStrike = static_cast<float>(range.WeaponMaxCritic);
    value.accuracy = static_cast<float>(range.WeaponMaxAccuracy);
    return value;
}

SkillPropValue SkillValue(const SkillData& skill, const SaveSkillData* owned) {
    SkillPropValue value{skill.Damage, skill.CD, skill.Duration, skill.Range};
    if (!owned) return value;
    // Level 1 is the row as it stands; growth starts with level 2.
    const int levelsUp = owned->SkillLevel - 1;
    if (IsThrownDamage(skill.SkillTypeEnum)) {
        value.damage = skill.Damage + static_cast<float>(skill.Grade * levelsUp);
    } else {
        // Each level shortens what the last one left, so the cooldown shrinks ever more slowly: 20
        // seconds at grade 10 become 18 at level 2 and 16.2 at level 3.
        for (int i = 0; i < levelsUp; ++i) value.cd -= value.cd * static_cast<float>(skill.Grade) * 0.01f;
    }
    return value;
}

}  // namespace qm
