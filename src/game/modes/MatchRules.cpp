/*
 * Turns levels and points into rank labels and settles a match's points into the save. SettleRank
 * works in order: points and bonus first, then the level, the ranking number and the best rank,
 * with the stars read before and after for the result.
 */
#include "game/modes/MatchRules.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Strings.h"
#include "game/data/SaveData.h"

namespace qm::match {

namespace {

constexpr int kPointsPerDivision = 20;
constexpr int kMostBonus = 2;
constexpr std::array<const char*, 5> kDivisions{"V", "IV", "III", "II", "I"};

}  // namespace

std::string RankName(int level) {
    // Levels start at 1 and the enum at 0; level 0 reads as the first rank and level 40 as the
    // last.
    const int index = Clamp(level, 1, kTopRankLevel) - 1;
    std::string name = EnumName(static_cast<RankEnum>(index));
    std::ranges::replace(name, '_', ' ');
    return name;
}

std::string Division(int points) {
    const int step = points / kPointsPerDivision;
    // 45 points give step 2, \"III\". A step outside 0 to 3 takes the last entry, so 100 points
    // still read \"I\".
    return kDivisions[static_cast<std::size_t>(step >= 0 && step < 4 ? step : 4)];
}

std::string RankTitle(int level, int points, int rankLevelCount) {
    if (level >= kTopRankLevel) return Format("{} {}", RankName(level), rankLevelCount);
    return Format("{} {}", RankName(level), Division(points));
}

std::string RankIconName(int level) { return std::to_string(std::min(level, kTopRankLevel)); }

int StreakBonus(int streakCount) { return Clamp(streakCount, 0, kMostBonus); }

RankSettlement SettleRank(SaveData& save, int addPoint, const std::function<int()>& drawDrop) {
    RankSettlement result;
    if (addPoint == 0) return result;
    const int firstLevel = save.RankLevel;
    result.settled = true;
    result.firstStars = StarCount(save.RankPoint);
    result.bonus = StreakBonus(save.StreakCount);
    // With 95 points, a streak of 5 and 10 to add, the bonus is 2 and the sum 95 + 20 + 10 = 125:
    // one level up with 25 points left.
    save.RankPoint += result.bonus * 10 + addPoint;
    if (save.RankLevel < kTopRankLevel) {
        if (save.RankPoint >= kPointsPerLevel) {
            save.RankLevel += 1;
            save.RankPoint -= kPointsPerLevel;
        } else if (save.RankPoint < 0) {
            // A loss stops at zero points and leaves the level alone.
            save.RankPoint = 0;
        }
    }
    // True only for the settlement that steps from level 30 to 31; the ranking number falls by the
    // draw but not below 1.
    if (save.RankLevel > firstLevel && save.RankLevel >= kTopRankLevel)
        save.RankLevelCount = std::max(save.RankLevelCount - drawDrop(), 1);
    result.levelsGained = save.RankLevel - firstLevel;
    result.newStars = StarCount(save.RankPoint);
    // Must be read before the best level is updated below, or it would always be false.
    result.starFly = save.RankLevel > save.RankBestLevel;
    if (save.RankBestLevel < save.RankLevel) {
        save.RankBestLevel = save.RankLevel;
        save.RankBestPoint = save.RankPoint;
    } else if (save.RankBestLevel == save.RankLevel) {
        // Points start over with each level, so they are compared only when the levels are equal.
        save.RankBestPoint = std::max(save.RankBestPoint, save.RankPoint);
    }
    return result;
}

void StepRankLevel(SaveData& save, int step) {
    PlayerData& player = save.PlayerData.value();
    // A step of -3 from level 2 would give -1 and is held at 1; rank points stay untouched.
    player.PlayerLevel = std::max(player.PlayerLevel + step, 1);
    save.RankLevel = std::max(save.RankLevel + step, 1);
}

}  // namespace qm::match
