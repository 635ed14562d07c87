// The base of the records that the game's data tables are read into, and the enumerations that their columns hold.
// A record lists its columns once with `Fields`; the column names are the field names.
#pragma once

namespace qm {

/// Every table record derives from this, so that code which handles rows of any table can say so.
class DataModel {};

enum class WeaponTypeEnum { Psitol, Submachine, Rifle, Sniper, ShotGun };
enum class EquipEnum { Helmet, Shoe, BodyArmor, Glass, Medicine, Glove, None };
enum class EquipSkillEnum { None };
enum class WeaponEquipEnum { Bullet, Clip, Barrel, Mirror };
enum class SkillTypeEnum { None, Grenade, Freeze, Smoke, FireBomb, Platform, Shield, NightVision, Needle };
enum class LevelGiftEnum { WEAPON, SKILL, BOX };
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

}  // namespace qm
