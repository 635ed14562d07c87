// The rules of handing rewards out: what a box holds, how a batch of cards is tallied and written into the save, how
// a long list of cards is shown in batches, and which level gift a level-up owes.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/GeneralData.h"
#include "game/data/RewardCardItem.h"

namespace qm {
class SaveData;
}

namespace qm::rewards {

/// The most cards that the reward panel shows at once.
inline constexpr int kBatchSize = 10;

/// A box's card count and count per card; level 1 and 3 boxes draw how many cards they hold.
struct BoxContents {
    int cards = 0;
    int perCard = 0;
};
BoxContents BoxOf(int level, RandomSource& random);
/// What a box card of a level 3 or 4 box is.
CardEnum BoxItemKind(int level, float draw);

/// One batch of cards, summed by gun and skill.
struct Tally {
    void Add(const RewardCardItem& card);

    OrderedMap<int, int> guns;
    OrderedMap<int, int> skills;
    std::vector<WeaponEquipData> parts;
    std::vector<EquipData> equipment;
    std::vector<int> tattoos;
};
/// Writes a batch into the save. Cards of a gun or skill that the save does not hold are left out, and the rest
/// granted; the number left out.
int Grant(const Tally& tally, SaveData& save);

/// The first batch of a list is taken out of it, so that a list longer than a batch waits for the next showing.
std::vector<RewardCardItem> TakeBatch(std::vector<RewardCardItem>& list);

/// The level whose gift is shown: the first of the levels just gained.
constexpr int RewardLevel(int playerLevel, int addedLevels) { return playerLevel - addedLevels + 1; }
/// The gift of a level: past 100, boxes of level 1 and 3 by turns; none for a level without a row.
std::optional<LevelGiftData> GiftOf(int level, const std::vector<LevelGiftData>& rows);
/// Grants a gun or skill gift into the save at once; a box waits for the reward panel. True when a new gun was added.
bool GrantGift(const LevelGiftData& gift, SaveData& save);

}  // namespace qm::rewards
