/*
 * Works out the armory's numbers, texts and card order from the arguments alone and keeps no state
 * between calls. CardsNeeded is the shared base: the upgrade check, the count text and the bar all
 * read it, and all three treat kMaxGunLevel and above as having no further upgrade.
 */
#include "game/armory/ArmoryRules.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace qm::armory {

int UpgradePrice(int level) { return RoundToInt(500.f * std::pow(1.16f, static_cast<float>(level))); }

int CardsNeeded(int level) { return 10 + 5 * level; }

UpgradeRefusal CheckUpgrade(const SaveGunData& gun) {
    if (gun.GunLevel >= kMaxGunLevel) return UpgradeRefusal::TopLevel;
    if (gun.GunCardNum < CardsNeeded(gun.GunLevel)) return UpgradeRefusal::FewCards;
    return UpgradeRefusal::None;
}

std::string LevelText(int level) { return Format("LV.{:02}", level); }

std::string CardCountText(int cards, int level) {
    if (level >= kMaxGunLevel) return Format("{}/MAX", cards);
    return Format("{}/{}", cards, CardsNeeded(level));
}

float CardBarValue(int cards, int level) {
    if (level >= kMaxGunLevel) return 1;
    // Not capped at 1: 30 cards at level 1, which needs 15, give 2.
    return static_cast<float>(cards) / static_cast<float>(CardsNeeded(level));
}

std::string PropValueText(float base, float bonus) {
    return Format("{}<Color=#25FF00>+{}</Color>", RoundToInt(base), RoundToInt(bonus));
}

std::vector<GunData> GunOrder(const std::vector<GunData>& table, const OrderedMap<int, SaveGunData>& owned) {
    std::vector<GunData> order;
    for (const GunData& gun : table)
        if (owned.Contains(gun.ID)) order.push_back(gun);
    // An owned id without a row in the table yields no card in either pass.
    for (const GunData& gun : table)
        if (!owned.Contains(gun.ID)) order.push_back(gun);
    return order;
}

float CardScrollTarget(int index, int count, float contentHeight, float viewportHeight, float cellHeight) {
    // The end is tested first, so a list of four cards or fewer is settled here. In a list of 20,
    // index 7 is in row 3, and 7 / 2 - 1 = 2 rows of scroll leave one row in view above it.
    if (count - index < 5) return std::max(contentHeight - viewportHeight, 0.f);
    if (index < 4) return 0;
    const int rowAbove = index / 2 - 1;  // two cards to a row
    return static_cast<float>(rowAbove) * cellHeight;
}

std::optional<int> TattooWearer(const OrderedMap<int, SaveGunData>& owned, int tattooId) {
    for (const auto& [id, gun] : owned)
        if (gun.TattoID == tattooId) return id;
    return std::nullopt;
}

std::string TattooTextureName(int number) { return Format("Tatto{}", number); }

std::string TattooCaption(int number) { return Format("TATTO{}", number); }

}  // namespace qm::armory
