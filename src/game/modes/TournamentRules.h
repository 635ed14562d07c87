// The rules of the tournament bracket as plain functions: the entry fee, who meets whom, where the winners of the
// first level and the newcomers stand in the second, how a pair without the player is decided, the order of the four
// prizes, how many of them a run has earned, and the level that a won tournament reaches.
#pragma once

#include <optional>
#include <vector>

#include "game/data/ArmoryData.h"

namespace qm {
class GameManager;
}

namespace qm::tournament {

inline constexpr int kFights = 4;
inline constexpr int kFirstLevelCards = 8;
inline constexpr int kTopLevel = 99;
/// Money per tournament level.
inline constexpr int kFeeStep = 1000;
/// The chance that the upper entry of a pair without the player wins.
inline constexpr float kUpperWinChance = 0.5f;

constexpr int Fee(int matchLevel) { return matchLevel * kFeeStep; }
/// The other entry of the pair that `index` stands in.
constexpr int PartnerIndex(int index) { return index % 2 == 0 ? index + 1 : index - 1; }
/// A won tournament raises the level by one, up to the top level.
constexpr int NextMatchLevel(int matchLevel) { return matchLevel >= kTopLevel ? kTopLevel : matchLevel + 1; }
/// The fights won before the coming fight `roundCount`, as far as there are prizes for them.
int RewardsEarned(int roundCount, int prizes);

/// Whether the upper entry of a pair wins: the player always does, else a draw in [0, 1) below one half.
bool UpperWins(bool upperIsPlayer, bool lowerIsPlayer, float draw);

/// Where a winner of the first level goes in the second, given how many entries the second level holds: winners of
/// the first and third pairs come before their newcomer, the others after, so the newcomers stand at 1, 2, 5 and 6.
enum class Seat { WinnerFirst, NewcomerFirst };
std::optional<Seat> SecondLevelSeat(int entries);

/// The weakest prize first.
void SortRewards(std::vector<EquipData>& rewards);

/// A skill for an opponent: the row at `drawn` among the first `pool` rows, or, when that one is already `taken`,
/// the first of those rows that is not; when all are, the last of them. None without rows.
std::optional<int> PickSkill(const std::vector<SkillData>& rows, int pool, int drawn, const std::vector<int>& taken);

/// Another battle starts while a tournament runs: one with prizes won is finished, so its tab pays them on the way
/// back; one without is dropped.
void SetAside(GameManager& state);

}  // namespace qm::tournament
