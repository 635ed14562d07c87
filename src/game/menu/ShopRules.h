// The shop's sums: the coins that fly for a purchase, a pack's multiplier and badges, the price line, and what taking a
// gold pack does to the save's bonuses. The shop's panels call them.
#pragma once

#include <string>
#include <vector>

#include "game/data/PurchaseData.h"

namespace qm {

class SaveData;
class PurchaseReward;

namespace shop {

/// Coins that fly for a money pack bought at `price` gold.
int MoneyPackCoins(int price);
/// Coins that fly for a gold pack of `amount`; none above the largest pack.
int GoldPackCoins(int amount);

/// The bonus entry of a catalogue id, or null.
const PurchaseReward* BonusOf(const SaveData& save, int offerId);
/// What the next delivery of the pack is multiplied by: 1 without a bonus entry.
int Multiplier(const SaveData& save, int offerId);

/// The badge pictures of a row, in order; none for a row without a bonus entry.
std::vector<std::string> BadgePictures(const PurchaseReward& bonus);
/// "$ 4.99" for a cash row, the amount after two blanks for the others.
std::string PriceText(const PurchaseData& offer);
/// An offer's line: the content, with " * N" in a soft blue when the multiplier is not 1.
std::string OfferLine(const std::string& content, int multiplier);

struct GoldDelivery {
    int gold = 0;
    int coins = 0;
};
/// Takes a gold pack: the gold it gives now, and the save's bonuses spent. The first delivery of a pack is multiplied,
/// and the first of any pack switches ads off and takes the no-ads bonus from all.
GoldDelivery TakeGoldPack(SaveData& save, const PurchaseData& offer);

}  // namespace shop
}  // namespace qm
