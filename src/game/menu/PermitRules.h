// The rules of the battle pass: which reward each level of the free and the high track gives, and how the rewards are
// drawn lazily into the save, so that a level keeps the same reward until it is claimed.
#pragma once

#include <vector>

#include "game/data/RewardCardItem.h"

namespace qm::permit {

inline constexpr int kLevels = 100;

/// Draws the reward of `level`, from 1, by the rule of its track.
RewardCardItem DrawReward(int level, bool high);

/// Whether a stored reward still has what it shows and pays: a card its gun, skill, piece or part, money or gold an
/// amount, a tattoo an id.
bool IsWhole(const RewardCardItem& card);

/// The stored reward of `level`. Missing levels up to it are drawn in level order and appended; a broken one is
/// drawn again in its place, except a skill card that lost its skill, which becomes cards of another owned skill.
const RewardCardItem& EnsureReward(std::vector<RewardCardItem>& rewards, int level, bool high);

}  // namespace qm::permit
