#include "game/data/Rivals.h"

namespace qm {

void DrawRivals(const std::vector<std::string>& pool, RivalLists rivals, RandomSource& random) {
    constexpr int kRivals = 10;
    constexpr int kAvatars = 24;
    constexpr int kCountries = 42;
    if (!rivals.names.empty()) return;
    // A save with avatars or countries but no names is torn: start the three lists together again.
    rivals.avatars.clear();
    rivals.countries.clear();
    const int step = (static_cast<int>(pool.size()) - 1) / kRivals;
    for (int k = 0; k < kRivals; ++k) {
        rivals.names.push_back(pool.at(random.Range(k * step, (k + 1) * step)));
        rivals.avatars.push_back(random.Range(1, kAvatars + 1));
        rivals.countries.push_back(random.Range(1, kCountries + 1));
    }
}

}  // namespace qm
