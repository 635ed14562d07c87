/*
 * Works out the tournament's decisions from plain arguments; SetAside alone changes the shared
 * game state.
 */
#include "game/modes/TournamentRules.h"

#include <algorithm>

#include "game/data/GameManager.h"

namespace qm::tournament {

// The coming fight is not won yet, hence the minus one: with four prizes, fight 3 gives 2 and a
// count of 5, after the last win, gives 4. The inner max keeps the upper bound from falling below
// zero, which std::clamp requires.
int RewardsEarned(int roundCount, int prizes) { return std::clamp(roundCount - 1, 0, std::max(prizes, 0)); }

bool UpperWins(bool upperIsPlayer, bool lowerIsPlayer, float draw) {
    if (upperIsPlayer) return true;
    if (lowerIsPlayer) return false;
    return draw < kUpperWinChance;
}

// The count is taken before a pair goes in, so it runs 0, 2, 4, 6; other counts have no seat.
std::optional<Seat> SecondLevelSeat(int entries) {
    switch (entries) {
        case 0:
        case 4:
            return Seat::WinnerFirst;
        case 2:
        case 6:
            return Seat::NewcomerFirst;
        default:
            return std::nullopt;
    }
}

// A strict order: a comparison that answers "before" for equal prizes both ways breaks the sort.
void SortRewards(std::vector<EquipData>& rewards) {
    std::ranges::sort(rewards, [](const EquipData& a, const EquipData& b) { return a.RadioValue < b.RadioValue; });
}

std::optional<int> PickSkill(const std::vector<SkillData>& rows, int pool, int drawn, const std::vector<int>& taken) {
    const int size = std::min(pool, static_cast<int>(rows.size()));
    if (rows.empty()) return std::nullopt;
    const auto isTaken = [&taken](int id) { return std::ranges::find(taken, id) != taken.end(); };
    // With 5 rows, a pool of 3 and a draw of 7, size is 3 and the draw becomes index 2. A pool of
    // 0 still gives index 0.
    const int first = std::clamp(drawn, 0, std::max(size, 1) - 1);
    if (!isTaken(rows[static_cast<std::size_t>(first)].ID)) return rows[static_cast<std::size_t>(first)].ID;
    for (int i = 0; i < size; ++i)
        if (!isTaken(rows[static_cast<std::size_t>(i)].ID)) return rows[static_cast<std::size_t>(i)].ID;
    return rows[static_cast<std::size_t>(std::max(size, 1) - 1)].ID;
}

void SetAside(GameManager& state) {
    if (!state.IsMatching) return;
    // IsMatching stays on here, because the tab's refresh returns at once without it and would
    // never reach the payout.
    if (!state.MatchRewardList.empty()) {
        state.IsFinished = true;
    } else {
        state.IsMatching = false;
    }
}

}  // namespace qm::tournament
