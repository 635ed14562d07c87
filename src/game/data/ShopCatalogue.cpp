/*
 * Builds the fixed offers anew on each call and reads a box's level from its icon name. The ID
 * identifies an offer, not its place in the list: first-purchase bonuses are saved by ID, so an ID
 * must not change or be used again.
 */
#include "game/data/ShopCatalogue.h"

namespace qm {

std::vector<PurchaseData> ShopCatalogue() {
    using enum PurchaseRewardEnum;
    constexpr BuyCurrency kGold = BuyCurrency::Gold;
    constexpr BuyCurrency kCash = BuyCurrency::Cash;
    return {
        PurchaseData(1, "PRIZE BOX", "None", Box, "PRIZE BOX", "Box1", "100", kGold),
        PurchaseData(2, "SUPER BOX", "None", Box, "SUPER BOX", "Box2", "1000", kGold),
        PurchaseData(5, "Money", "money0.99", Money, "9999", "Money1", "99", kGold),
        PurchaseData(6, "Money", "money4.99", Money, "49999", "Money2", "499", kGold),
        PurchaseData(9, "Gold", "gold_0.99", Gold, "100", "Gold1", "0.99", kCash),
        PurchaseData(10, "Gold", "gold4.99", Gold, "500", "Gold2", "4.99", kCash),
        PurchaseData(3, "Equip BOX", "None", Box, "Equip BOX", "Box3", "100", kGold),
        PurchaseData(4, "Tatto BOX", "None", Box, "Tatto BOX", "Box4", "1000", kGold),
        PurchaseData(7, "Money", "money39.99", Money, "399999", "Money3", "3999", kGold),
        PurchaseData(8, "Money", "money99.99", Money, "999999", "Money4", "9999", kGold),
        PurchaseData(11, "Gold", "gold39.99", Gold, "4000", "Gold3", "39.99", kCash),
        PurchaseData(12, "Gold", "gold99.99", Gold, "10000", "Gold4", "99.99", kCash),
    };
}

// ID 0 lies outside the catalogue's 1 to 12, so the two cannot clash.
PurchaseData PermitOffer() {
    return {0, "Permit", "permit4.99", PurchaseRewardEnum::Permit, "Permit", "Icon_money", "4.99", BuyCurrency::Cash};
}

int BoxLevelOf(const PurchaseData& offer) {
    constexpr size_t kLevelAt = 3;  // "Box3"
    const std::string& icon = offer.IconName;
    // "Box3" gives '3' - '0' = 3, and a name of three characters or fewer gives 0. The prefix is
    // not checked, so pass box offers only: "Gold1" would give the code of 'd' less that of '0',
    // 52.
    return icon.size() > kLevelAt ? icon[kLevelAt] - '0' : 0;
}

}  // namespace qm
