/*
 * Computes what an offer shows and what it delivers, from the catalogue row and the save's bonus
 * entries. TakeGoldPack alone changes the save, and it resets the pack's multiplier, so a line or
 * badge that shows the bonus has to be built before it runs.
 */
#include "game/menu/ShopRules.h"

#include "engine/core/Strings.h"
#include "game/data/SaveData.h"

namespace qm::shop {

namespace {

struct Step {
    int upTo;
    int coins;
};

// Steps must stay in rising order, because the first one that reaches the value wins: a price of
// 99 gives 2 coins, 100 gives 4, and 4000 passes them all and gives 12.
constexpr std::array<Step, 3> kMoneySteps{{{99, 2}, {499, 4}, {3999, 8}}};
constexpr int kMoneyMost = 12;
constexpr std::array<Step, 4> kGoldSteps{{{100, 2}, {500, 4}, {4000, 8}, {10000, 12}}};

}  // namespace

int MoneyPackCoins(int price) {
    for (const Step& step : kMoneySteps)
        if (price <= step.upTo) return step.coins;
    return kMoneyMost;
}

int GoldPackCoins(int amount) {
    for (const Step& step : kGoldSteps)
        if (amount <= step.upTo) return step.coins;
    return 0;
}

const PurchaseReward* BonusOf(const SaveData& save, int offerId) {
    return save.SavePurchaseDataDic ? save.SavePurchaseDataDic->Find(offerId) : nullptr;
}

int Multiplier(const SaveData& save, int offerId) {
    const PurchaseReward* bonus = BonusOf(save, offerId);
    return bonus ? bonus->Bei : 1;
}

std::vector<std::string> BadgePictures(const PurchaseReward& bonus) {
    std::vector<std::string> pictures;
    if (bonus.Bei != 1) pictures.push_back(Format("UI/Discount/{}", bonus.Bei));
    if (bonus.RemoveAd == 1) pictures.emplace_back("UI/Discount/ad");
    return pictures;
}

std::string PriceText(const PurchaseData& offer) {
    return (offer.BuyCurrency == BuyCurrency::Cash ? "$ " : "  ") + offer.Money;
}

std::string OfferLine(const std::string& content, int multiplier) {
    if (multiplier == 1) return content;
    return Format("{}<color=#A5BBFF> * {}</color>", content, multiplier);
}

GoldDelivery TakeGoldPack(SaveData& save, const PurchaseData& offer) {
    const int amount = ParseNumber<int>(offer.RewardContent).value_or(0);
    // Read before the bonus is spent below. A pack of 500 with a multiplier of 2 delivers 1000
    // gold, but its coins follow the plain 500 and stay at 4.
    GoldDelivery delivery{amount * Multiplier(save, offer.ID), GoldPackCoins(amount)};
    if (!save.SavePurchaseDataDic) return delivery;
    PurchaseReward* bonus = save.SavePurchaseDataDic->Find(offer.ID);
    if (!bonus) return delivery;
    bonus->Bei = 1;
    if (bonus->RemoveAd == 1) {
        save.SystemData.value().IsRemoveAD = true;
        // Cleared on every entry, as ads can be switched off only once.
        for (auto& [id, each] : *save.SavePurchaseDataDic) each.RemoveAd = 0;
    }
    return delivery;
}

}  // namespace qm::shop
