// The rules of the worn set and the bag: where a piece lies, what a drop of one place onto another does to the save,
// what a piece sells for and what its strengthening adds, and how many cells the bag shows. The equipment panel and
// its drag and drop call these; so can a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/ArmoryData.h"
#include "game/data/SaveData.h"

namespace qm::armory {

/// Cells of a row of the bag.
constexpr int kBagColumns = 6;
/// Cells that the bag shows at least.
constexpr int kBagMinCells = 60;
/// Gold that one strengthening costs.
constexpr int kStrengthenGold = 10;

/// A body slot, or a cell of the bag by its index.
struct EquipPlace {
    static EquipPlace Worn(EquipEnum slot) { return {.worn = true, .slot = slot}; }
    static EquipPlace Bag(int index) { return {.index = index}; }
    bool operator==(const EquipPlace&) const = default;

    bool worn = false;
    EquipEnum slot = EquipEnum::None;
    int index = 0;
};

/// The piece at a place, or none; a bag index past the list's end holds none.
const EquipData* PieceAt(const PlayerData& player, EquipPlace place);
EquipData* PieceAt(PlayerData& player, EquipPlace place);
/// What a place accepts: a body slot its own kind, a bag cell the kind of the piece it holds, or `None`.
EquipEnum DropKind(const PlayerData& player, EquipPlace place);

enum class DropOutcome { Move, Swap };
/// Drops the piece of `from` onto `to` in the save: into an empty place it moves, onto a piece it swaps. A body slot
/// takes only its own kind, and a worn piece swaps only with a bagged piece of its kind. Nothing happens, and none is
/// returned, when `from` is empty, when the places are one, or when the drop is refused. A bag index past the list's
/// end pads it with empty entries.
std::optional<DropOutcome> DropPiece(PlayerData& player, EquipPlace from, EquipPlace to);
/// Where a piece taken off goes: the bag's first empty entry, else just past its end.
int TakeOffIndex(const std::vector<std::optional<EquipData>>& bag);
/// Empties a place; false when it held nothing.
bool RemovePiece(PlayerData& player, EquipPlace place);

/// The least multiple of 6 that is at least `n`, and 6 for 0.
int Ceil6(int n);
/// Cells that a bag of so many entries shows: whole rows, and never fewer than 60.
int BagCellCount(int entries);

/// 200 money a point of quality, rounded half to even: a piece of equipment or a weapon part.
int SalePrice(const EquipData& piece);
int SalePrice(const WeaponEquipData& part);
/// Coins that fly for a sale of that much.
int SaleCoins(int price);

/// The two letters that name the stat a slot raises ("DE" for defence, "" for `None`), and a part's ("Fi" for
/// firepower), as the cells and cards write them.
std::string SlotStatCode(EquipEnum slot);
std::string PartStatCode(WeaponEquipEnum kind);

/// The text id of a body slot's name; "" for `None`.
std::string SlotNameTextId(EquipEnum slot);
/// The text id of that stat's name.
std::string SlotStatTextId(EquipEnum slot);
/// "+6", "+1" and "[+7]": the stat, what its strengthening adds, and both together, each rounded half to even.
struct StatNumbers {
    std::string base;
    std::string bonus;
    std::string total;
};
StatNumbers StatNumbersOf(const EquipData& piece);

/// Whether two records are the same owned piece, field for field.
bool SamePiece(const EquipData& a, const EquipData& b);

}  // namespace qm::armory
