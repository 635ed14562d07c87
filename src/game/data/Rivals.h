// The ten rivals that a save draws once from the bots' name pool.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace qm {

/// The rivals of a save: three lists of one length, entry k describing rival k.
struct RivalLists {
    std::vector<std::string>& names;
    std::vector<int>& avatars;    // 1 to 24
    std::vector<int>& countries;  // 1 to 42
};

/// Draws ten rivals unless there are names already. Each comes from its own tenth of the pool, so the pool's last
/// few names (those past ten whole tenths) are never a rival.
void DrawRivals(const std::vector<std::string>& pool, RivalLists rivals, RandomSource& random);

}  // namespace qm
