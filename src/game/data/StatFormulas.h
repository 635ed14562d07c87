// How the player's, a gun's and a skill's effective values follow from the tables and the save. The data hub
// calls these with its rows and the save; so can a test.
#pragma once

#include "game/data/ArmoryData.h"
#include "game/data/PropValues.h"
#include "game/data/SaveData.h"

namespace qm {

/// The stored base values, 1 % up per player level.
PlayerPropValue PlayerBaseValue(const PlayerData& player);
/// What the worn pieces add, each counted with its strengthening and rounded by itself.
PlayerPropValue PlayerEquipBonus(const PlayerData& player);
/// Base and equipment; defence stops at the bar's maximum.
PlayerPropValue PlayerFinalValue(const PlayerData& player, const PlayerPropRange& range);
PlayerPropValue PlayerMaxValue(const PlayerPropRange& range);

/// 2 % up per gun level; no shot rate or recoil.
GunPropValue GunLevelValue(const GunData& gun, int level);
/// Each fitted part adds a share, in per cent, of the level value of its stat.
GunPropValue GunPartBonus(const GunData& gun, const SaveGunData& owned);
/// Level and parts; worn past 10 points, 2 % of firepower goes per point; each star takes 10 % of the recoil.
GunPropValue GunFinalValue(const GunData& gun, const SaveGunData& owned);
GunPropValue GunMaxValue(const WeaponPropRange& range);

/// The row's values, and for an owned skill its level's: thrown damage grows by its grade a level, other kinds'
/// cooldowns shrink by their grade in per cent a level.
SkillPropValue SkillValue(const SkillData& skill, const SaveSkillData* owned);

}  // namespace qm
