// The data hub's small rules, apart from the hub so that they can be read and tried without a scene: which scene a
// match is played in, waves beyond the table's end, the text column of a language, and the order of the bags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/data/ArmoryData.h"
#include "game/data/BattleData.h"
#include "game/data/GeneralData.h"

namespace qm {

/// The row id of the match-scene cycle for the n-th match: 1 to 13.
int MatchSceneId(int matchCount);
/// The row of that id, or one continued from the last row: each wave past the end is a little harder.
/// The table must hold a row.
ZombieModeData ZombieModeOrBeyond(const std::vector<ZombieModeData>& rows, int id);
/// Entry n - 1 names the zombie types of level n, in row order, up to the highest level of any row.
std::vector<std::vector<std::string>> ZombieTypesByLevel(const std::vector<ZombieData>& rows);

/// The text of a row in the language of a platform language code; English for every code without a column.
const std::string& TextIn(const LanguageData& row, int languageCode);

/// The raw stat of a piece's slot: defence, agility, health or damage; and the one value of a part that its kind uses.
float SlotStat(const EquipData& piece);
float SlotStat(const WeaponEquipData& part);
/// By slot, then the slot's stat (with its strengthening) from the highest; the empty cells go.
void SortEquipBag(std::vector<std::optional<EquipData>>& bag);
/// By slot, then the slot's stat from the highest; the empty cells go.
void SortWeaponPartBag(std::vector<std::optional<WeaponEquipData>>& bag);

/// Whether `now` falls on a later date than `last`, on the player's calendar.
bool IsLaterDay(DateTime last, DateTime now);
/// A cached icon "M4.A1.png" is the icon of the gun "M4".
std::string GunNameOfIconFile(std::string_view fileName);
std::string RemoveNotNumber(std::string_view text);

}  // namespace qm
