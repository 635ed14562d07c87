/*
 * Reads and changes the worn set and the bag in the save, and derives prices, stat codes and cell
 * counts from pieces. PieceIn is the reading path and changes nothing; SlotOf is the writing path
 * and may grow the bag. DropPiece and RemovePiece therefore check with PieceAt first and reach for
 * SlotOf only once the change is certain. Bag entries are optional, so taking a piece out leaves a
 * gap and the other pieces keep their indexes.
 */
#include "game/armory/EquipRules.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/data/HubRules.h"

namespace qm::armory {

namespace {

// The best quality, 50, sells for 10000.
constexpr float kTopQuality = 50;
constexpr float kTopPrice = 10000;
constexpr int kMoneyPerCoin = 1000;

/// A body slot of a kind, or a bag entry.
bool IsPlace(EquipPlace place) { return place.worn ? place.slot != EquipEnum::None : place.index >= 0; }

std::optional<EquipData>* SlotOf(PlayerData& player, EquipPlace place) {
    if (place.worn) {
        if (place.slot == EquipEnum::None) return nullptr;
        return &Made(player.PlayerEquipEquipDic)[place.slot];
    }
    auto& bag = Made(player.PlayerSpaceEquipList);
    if (place.index < 0) return nullptr;
    // Index 8 in a bag of 5 grows it to 9, with empty entries between. Growing can move the
    // entries, so pointers taken from PieceAt before this call may no longer hold.
    if (static_cast<size_t>(place.index) >= bag.size()) bag.resize(static_cast<size_t>(place.index) + 1);
    return &bag[static_cast<size_t>(place.index)];
}

// For a player and for a player that may not change: the piece is as constant as the player.
template <class Player>
auto PieceIn(Player& player, EquipPlace place) -> decltype(&**player.PlayerSpaceEquipList->begin()) {
    if (place.worn) {
        if (!player.PlayerEquipEquipDic) return nullptr;
        auto* piece = player.PlayerEquipEquipDic->Find(place.slot);
        // The first star reaches the optional entry, the second the piece inside it.
        return piece && *piece ? &**piece : nullptr;
    }
    auto& bag = player.PlayerSpaceEquipList;
    if (!bag || place.index < 0 || static_cast<size_t>(place.index) >= bag->size()) return nullptr;
    auto& piece = (*bag)[static_cast<size_t>(place.index)];
    return piece ? &*piece : nullptr;
}

std::string Signed(float value) { return "+" + std::to_string(RoundToInt(value)); }

}  // namespace

const EquipData* PieceAt(const PlayerData& player, EquipPlace place) { return PieceIn(player, place); }

EquipData* PieceAt(PlayerData& player, EquipPlace place) { return PieceIn(player, place); }

EquipEnum DropKind(const PlayerData& player, EquipPlace place) {
    if (place.worn) return place.slot;
    const EquipData* piece = PieceAt(player, place);
    return piece ? piece->EquipEnum : EquipEnum::None;
}

std::optional<DropOutcome> DropPiece(PlayerData& player, EquipPlace from, EquipPlace to) {
    const EquipData* moving = PieceAt(player, from);
    if (!moving || from == to || !IsPlace(from) || !IsPlace(to)) return std::nullopt;
    const EquipData* there = PieceAt(player, to);
    // Together these two tests refuse a helmet dropped on the shoe slot, and a worn helmet dropped
    // on a bagged shoe, since the shoe would land in the helmet slot. Two bagged pieces swap
    // whatever their kinds.
    if (to.worn && to.slot != moving->EquipEnum) return std::nullopt;
    if (!to.worn && from.worn && there && DropKind(player, to) != DropKind(player, from)) return std::nullopt;
    // Both pieces are copied before SlotOf is called, because it may resize the bag and leave
    // `moving` and `there` dangling. For a plain move `other` is empty, and writing it back clears
    // the source.
    std::optional<EquipData> piece = *moving;
    std::optional<EquipData> other = there ? std::optional<EquipData>(*there) : std::nullopt;
    const DropOutcome outcome = other ? DropOutcome::Swap : DropOutcome::Move;
    *SlotOf(player, to) = std::move(piece);
    *SlotOf(player, from) = std::move(other);
    return outcome;
}

int TakeOffIndex(const std::vector<std::optional<EquipData>>& bag) {
    const auto empty = std::ranges::find_if(bag, [](const std::optional<EquipData>& entry) { return !entry; });
    // With no gap the search stops at the end, so the result equals the size: piece, gap, piece
    // gives 1, and two pieces give 2. DropPiece pads the bag to take that index.
    return static_cast<int>(empty - bag.begin());
}

bool RemovePiece(PlayerData& player, EquipPlace place) {
    if (!PieceAt(player, place) || !IsPlace(place)) return false;
    // Clears the entry in place instead of erasing it.
    SlotOf(player, place)->reset();
    return true;
}

// Integer division rounds up to whole rows: 7 gives 12 / 6 * 6 = 12, and 12 gives 17 / 6 * 6 = 12.
int Ceil6(int n) { return n <= 0 ? kBagColumns : (n + kBagColumns - 1) / kBagColumns * kBagColumns; }

// 61 entries give 66 cells; 60 or fewer give 60.
int BagCellCount(int entries) { return std::max(Ceil6(entries), kBagMinCells); }

// A RadioValue of 25 is half the top quality and sells for 5000.
int SalePrice(const EquipData& piece) { return RoundToInt(piece.RadioValue / kTopQuality * kTopPrice); }

int SalePrice(const WeaponEquipData& part) { return RoundToInt(part.RadioValue / kTopQuality * kTopPrice); }

// The added one makes even a price under 1000 throw a coin: 999 gives 1, 5000 gives 6.
int SaleCoins(int price) { return price / kMoneyPerCoin + 1; }

std::string SlotStatCode(EquipEnum slot) {
    switch (slot) {
        case EquipEnum::Helmet:
        case EquipEnum::Glass:
            return "DE";
        case EquipEnum::Shoe:
            return "AG";
        case EquipEnum::BodyArmor:
        case EquipEnum::Medicine:
            return "HE";
        case EquipEnum::Glove:
            return "DA";
        case EquipEnum::None:
            break;
    }
    return {};
}

std::string PartStatCode(WeaponEquipEnum kind) {
    switch (kind) {
        case WeaponEquipEnum::Bullet:
            return "Fi";
        case WeaponEquipEnum::Clip:
            return "Am";
        case WeaponEquipEnum::Barrel:
            return "Cr";
        case WeaponEquipEnum::Mirror:
            return "Ac";
    }
    return {};
}

// Groups the slots as SlotStatCode does; a slot that changes its stat must change in both.
std::string SlotStatTextId(EquipEnum slot) {
    switch (slot) {
        case EquipEnum::Helmet:
        case EquipEnum::Glass:
            return "1057";
        case EquipEnum::Shoe:
            return "1128";
        case EquipEnum::BodyArmor:
        case EquipEnum::Medicine:
            return "1127";
        case EquipEnum::Glove:
            return "1129";
        case EquipEnum::None:
            break;
    }
    return {};
}

std::string SlotNameTextId(EquipEnum slot) {
    constexpr int kFirstSlotName = 2608;
    if (slot == EquipEnum::None) return {};
    // The ids follow the enum's numeric order, so reordering EquipEnum would give slots the wrong
    // names.
    return std::to_string(kFirstSlotName + static_cast<int>(slot));
}

StatNumbers StatNumbersOf(const EquipData& piece) {
    const float stat = SlotStat(piece);
    const float bonus = stat * piece.Strengthen * 0.01f;
    // The total is rounded from the unrounded sum, so it can differ from the two parts shown: 6.4
    // strengthened by 20 per cent gives "+6", "+1" and "[+8]".
    return {.base = Signed(stat), .bonus = Signed(bonus), .total = "[" + Signed(stat + bonus) + "]"};
}

bool SamePiece(const EquipData& a, const EquipData& b) {
    // Quality is compared exactly, with no tolerance.
    return a.ToString() == b.ToString() && a.RadioValue == b.RadioValue;
}

}  // namespace qm::armory
