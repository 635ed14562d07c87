// The armory's rules: what an upgrade costs and needs, the order of the gun cards, where the card grid scrolls, how
// a card and a stat row word their numbers, and who wears a tattoo. Panels call these; so can a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/ArmoryData.h"
#include "game/data/SaveData.h"

namespace qm::armory {

constexpr int kMaxGunLevel = 50;

/// Money for the upgrade from `level`: 500 × 1.16^level.
int UpgradePrice(int level);
/// Gun cards that the upgrade from `level` takes.
int CardsNeeded(int level);

/// Why an upgrade is refused before money is asked, if it is.
enum class UpgradeRefusal { None, TopLevel, FewCards };
UpgradeRefusal CheckUpgrade(const SaveGunData& gun);

/// "LV.07".
std::string LevelText(int level);
/// "3/10", or "70/MAX" at the top level.
std::string CardCountText(int cards, int level);
/// Cards held over cards needed; full at the top level.
float CardBarValue(int cards, int level);
/// "123<Color=#25FF00>+11</Color>": both rounded to whole numbers.
std::string PropValueText(float base, float bonus);

/// Owned guns in table order, then the others in table order.
std::vector<GunData> GunOrder(const std::vector<GunData>& table, const OrderedMap<int, SaveGunData>& owned);

/// The card grid's content height at which card `index` of `count` stands in view, two cards to a row.
float CardScrollTarget(int index, int count, float contentHeight, float viewportHeight, float cellHeight);

/// The owned gun, in the order of the owned-gun table, that wears tattoo entry `tattooId`.
std::optional<int> TattooWearer(const OrderedMap<int, SaveGunData>& owned, int tattooId);

/// "Tatto7".
std::string TattooTextureName(int number);
/// "TATTO7": the caption of tattoo 7 on a reward card.
std::string TattooCaption(int number);

}  // namespace qm::armory
