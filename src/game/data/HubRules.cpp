/*
 * Holds rules that work only on their arguments and keep no state. The slot stat of a piece or
 * part picks the one value that its kind uses, and the bag sorts order by it within each slot. The
 * others turn a match count, wave id, language code, date or file name into what the hub needs.
 */
#include "game/data/HubRules.h"

#include <algorithm>

namespace qm {
namespace {

float StrengthenedSlotStat(const EquipData& piece) { return SlotStat(piece) * (1 + piece.Strengthen / 100); }

/// Slot ascending, then `stat` descending; the empty cells are dropped.
template <class T, class Slot, class Stat>
void SortBag(std::vector<std::optional<T>>& bag, Slot slot, Stat stat) {
    // The empty cells must go before the sort, since the comparison reads through both optionals
    // unchecked. The bag shrinks by their number.
    std::erase(bag, std::nullopt);
    // The sort is not stable, so pieces with the same slot and stat may change places.
    std::ranges::sort(bag, [&](const std::optional<T>& a, const std::optional<T>& b) {
        if (slot(*a) != slot(*b)) return slot(*a) < slot(*b);
        return stat(*a) > stat(*b);
    });
}

}  // namespace

float SlotStat(const EquipData& piece) {
    switch (piece.EquipEnum) {
        case EquipEnum::Shoe:
            return piece.MoveSpeed;
        case EquipEnum::BodyArmor:
        case EquipEnum::Medicine:
            return piece.Health;
        case EquipEnum::Glove:
            return piece.Damage;
        case EquipEnum::Helmet:
        case EquipEnum::Glass:
            return piece.Defence;
        case EquipEnum::None:
            break;
    }
    // Reached by a piece without a slot, which therefore has a stat of 0.
    return 0;
}

float SlotStat(const WeaponEquipData& part) {
    switch (part.WeaponEquipEnum) {
        case WeaponEquipEnum::Bullet:
            return part.Damage;
        case WeaponEquipEnum::Clip:
            return static_cast<float>(part.Bullet);
        case WeaponEquipEnum::Barrel:
            return part.Critc;
        case WeaponEquipEnum::Mirror:
            return part.Accurate;
    }
    return 0;
}

int MatchSceneId(int matchCount) {
    constexpr int kCycle = 13;
    // The remainder 0 stands for the last row, as ids start at 1: match 13 gives 13, match 14
    // gives 1, and match 0 gives 13.
    const int id = matchCount % kCycle;
    return id == 0 ? kCycle : id;
}

ZombieModeData ZombieModeOrBeyond(const std::vector<ZombieModeData>& rows, int id) {
    const auto found = std::ranges::find(rows, id, &ZombieModeData::Id);
    if (found != rows.end()) return *found;
    const ZombieModeData& last = rows.back();
    // Counted from the number of rows, which fits ids that run from 1 without gaps. With 50 rows,
    // id 52 is 2 beyond: `HpRadio` grows by 0.02, `DmgRadio` by 0.2 and `Number` by 0.6.
    const auto beyond = static_cast<float>(id - static_cast<int>(rows.size()));
    ZombieModeData wave;
    wave.Id = id;
    wave.Type = last.Type;
    wave.InitSpan = last.InitSpan;
    wave.HpRadio = last.HpRadio + beyond * 0.01f;
    wave.DmgRadio = last.DmgRadio + beyond * 0.1f;
    wave.Number = last.Number + beyond * 0.3f;
    return wave;
}

std::vector<std::vector<std::string>> ZombieTypesByLevel(const std::vector<ZombieData>& rows) {
    int top = 0;
    for (const ZombieData& row : rows) top = std::max(top, row.Level);
    // A level that no row has still gets an entry, so the index stays level - 1: levels 1 and 3
    // give three lists, the second empty. Rows below level 1 are left out.
    std::vector<std::vector<std::string>> levels(static_cast<size_t>(top));
    for (const ZombieData& row : rows) {
        if (row.Level >= 1) levels[static_cast<size_t>(row.Level - 1)].push_back(row.Name);
    }
    return levels;
}

// The result refers into `row`, so it lasts only as long as the row does.
const std::string& TextIn(const LanguageData& row, int languageCode) {
    switch (languageCode) {
        case 1:
            return row.Arabic;
        case 6:
        case 40:
            return row.Chinese;
        case 15:
            return row.Germany;
        case 22:
            return row.Japanese;
        case 23:
            return row.Korean;
        case 28:
            return row.Portugal;
        case 30:
            return row.Russian;
        default:
            return row.English;
    }
}

void SortEquipBag(std::vector<std::optional<EquipData>>& bag) {
    SortBag(bag, [](const EquipData& piece) { return piece.EquipEnum; }, StrengthenedSlotStat);
}

void SortWeaponPartBag(std::vector<std::optional<WeaponEquipData>>& bag) {
    // Parts are ordered by their raw stat. `SlotStat` is overloaded, so a lambda has to pick the
    // version for parts.
    SortBag(
        bag, [](const WeaponEquipData& part) { return part.WeaponEquipEnum; },
        [](const WeaponEquipData& part) { return SlotStat(part); });
}

// Dates are compared, not hours: 23:59 to 00:01 counts as a later day, and a clock set back does
// not.
bool IsLaterDay(DateTime last, DateTime now) { return last.LocalDate() < now.LocalDate(); }

// Cuts at the first dot; a name without one is returned whole.
std::string GunNameOfIconFile(std::string_view fileName) { return std::string(fileName.substr(0, fileName.find('.'))); }

// Digits are joined across gaps, so "a1b23" gives "123"; a text without digits gives an empty
// string.
std::string RemoveNotNumber(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

}  // namespace qm
