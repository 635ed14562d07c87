// The shop's offers. They are not a table: they are fixed here, and the shop and the offer panel read them.
#pragma once

#include <vector>

#include "game/data/PurchaseData.h"

namespace qm {

/// The twelve offers in the order that the shop shows them.
std::vector<PurchaseData> ShopCatalogue();
/// The battle pass, which the shop does not list.
PurchaseData PermitOffer();
/// The level, 1 to 4, of the box that an offer such as "Box3" opens.
int BoxLevelOf(const PurchaseData& offer);

}  // namespace qm
