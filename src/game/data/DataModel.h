// The base of the records that the game's data tables are read into, and the enumerations that their columns hold.
// A record lists its columns once with `Fields`; the column names are the field names.
#pragma once

#include "engine/core/Codec.h"

namespace qm {

/// Every table record derives from this, so that code which handles rows of any table can say so.
class DataModel {};

enum class WeaponTypeEnum { Psitol, Submachine, Rifle, Sniper, ShotGun };
enum class EquipEnum { Helmet, Shoe, BodyArmor, Glass, Medicine, Glove, None };
enum class EquipSkillEnum { None };
enum class WeaponEquipEnum { Bullet, Clip, Barrel, Mirror };
enum class SkillTypeEnum { None, Grenade, Freeze, Smoke, FireBomb, Platform, Shield, NightVision, Needle };
enum class LevelGiftEnum { WEAPON, SKILL, BOX };
/// The four stats of a gun that stat rows show, and of a player, and of a skill.
enum class PropEnum { Firepower, Ammunition, CriticalStrike, Accuracy, None };
enum class PlayerPropEnum { DEFENSE, HEALTH, AGILE, DAMAGE };
enum class SkillPropEnum { Damage, CD, Duration, Range };
/// The game modes. A new save holds the plain mode against bots until the menu sets another.
enum class GameEnum {
    SINGLE_MODE,
    ZOMBIE_MODE,
    MULTIPLAY_MODE,
    SURVIVAL_MODE,
    DEATH_MODE,
    SPDEFENCE_MODE,
    MATCH_MODE,
    CHICKEN_MODE
};

template <class E>
inline constexpr bool kTableEnum = false;
template <>
inline constexpr bool kTableEnum<WeaponTypeEnum> = true;
template <>
inline constexpr bool kTableEnum<EquipEnum> = true;
template <>
inline constexpr bool kTableEnum<EquipSkillEnum> = true;
template <>
inline constexpr bool kTableEnum<WeaponEquipEnum> = true;
template <>
inline constexpr bool kTableEnum<SkillTypeEnum> = true;
template <>
inline constexpr bool kTableEnum<LevelGiftEnum> = true;
template <>
inline constexpr bool kTableEnum<GameEnum> = true;

template <class E>
concept TableEnum = Enum<E> && kTableEnum<E>;

/// A table cell, or the save, names a value or gives its number; a number that no value has is refused too.
template <TableEnum E>
struct Codec<E> {
    static void Read(const Data& data, E& value, const ReadContext&) {
        const int number = detail::ReadEnum(data, detail::EnumNames<E>());
        if (number < 0 || EnumName(static_cast<E>(number)).empty()) data.Fail("no value is numbered {}", number);
        value = static_cast<E>(number);
    }
    static Data Write(E value) { return Data::From(static_cast<int>(value)); }
};

}  // namespace qm
