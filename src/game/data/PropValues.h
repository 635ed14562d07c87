// The effective values of the player, a gun and a skill, and the fixed ranges that the menu's bars and the upgrade
// costs are measured against. The values are worked out on demand, never stored.
#pragma once

#include <string>

namespace qm {

struct PlayerPropValue {
    float health = 0;
    float defence = 0;
    float moveSpeed = 0;
    float damage = 0;

    PlayerPropValue operator+(const PlayerPropValue& other) const;
    bool operator==(const PlayerPropValue&) const = default;
    /// For debug logs.
    std::string ToString() const;
};

struct GunPropValue {
    float firepower = 0;
    int ammunition = 0;
    float criticalStrike = 0;
    float accuracy = 0;
    float shotRate = 0;
    float recoil = 0;

    GunPropValue operator+(const GunPropValue& other) const;
    bool operator==(const GunPropValue&) const = default;
    /// For debug logs; the shot rate and the recoil are left out.
    std::string ToString() const;
};

struct SkillPropValue {
    float damage = 0;
    float cd = 0;  // seconds of cooldown
    float duration = 0;
    float range = 0;

    bool operator==(const SkillPropValue&) const = default;
    std::string ToString() const;
};

/// The bars' maxima of the player's values. The low ends are kept for the tuning sheet only.
struct PlayerPropRange {
    float LowDefense = 20;
    float MaxDefense = 90;
    float LowHp = 100;
    float MaxHp = 2500;
    float LowMoveSpeed = 100;
    float MaxMoveSpeed = 200;
    float LowDamage = 100;
    float MaxDamage = 2000;
};

/// Gun upgrade costs and the bars' maxima of a gun's values.
struct WeaponPropRange {
    int InitLevelCard = 10;
    int WeaponMaxLevel = 50;
    int WeaponLowDamage = 100;
    int WeaponMaxDamage = 2500;
    int WeaponLowBullet = 1;
    int WeaponMaxBullet = 300;
    int WeaponLowAccuracy = 1;
    int WeaponMaxAccuracy = 100;
    int WeaponLowCritic = 1;
    int WeaponMaxCritic = 300;
    int WeaponAddCardNum = 5;

    /// Cards that raise a gun from `level`; none is possible at the top level.
    int CardsToUpgrade(int level) const { return InitLevelCard + level * WeaponAddCardNum; }
    bool CanUpgrade(int level) const { return level < WeaponMaxLevel; }
};

/// Skill upgrade costs. Skills start at level 1.
struct SkillPropRange {
    int InitLevelCard = 10;
    int SkillAddCardNum = 10;
    int SkillMaxLevel = 30;

    int CardsToUpgrade(int level) const { return InitLevelCard + SkillAddCardNum * (level - 1); }
};

}  // namespace qm
