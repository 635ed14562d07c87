// Brings a save of any age up to the shape that the rest of the game relies on, and gives a new player the starter
// kit. Every step looks before it changes anything, so an up-to-date save comes through unchanged.
#pragma once

#include "engine/core/Random.h"
#include "game/data/PurchaseData.h"
#include "game/data/SaveData.h"

namespace qm {

/// What a save is brought up to date with.
struct SaveUpkeep {
    /// Each gold offer gets its first-purchase bonus.
    const std::vector<PurchaseData>& catalogue;
    /// The rivals are drawn from it.
    const std::vector<std::string>& namePool;
    DateTime now;
    RandomSource& random;
};

void BringUpToDate(SaveData& save, const SaveUpkeep& upkeep);

/// A claim list may be shorter than the battle pass: what lies past its end is not claimed yet.
bool IsRewardClaimed(const std::vector<bool>& claims, int index);
/// Grows the list as far as it must.
void ClaimReward(std::vector<bool>& claims, int index);

}  // namespace qm
