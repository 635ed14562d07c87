// The rules of the rank match as plain functions: the rank names and divisions, the stars of a level, and the
// settlement of the last match's points into the save, which the rank-match lobby runs when it first comes up.
#pragma once

#include <functional>
#include <string>

namespace qm {
class SaveData;
}

namespace qm::match {

/// The named ranks, one a level from 1 to 30; `GEN_M` is the top rank, level 31 and above.
enum class RankEnum {
    Pfc_L,
    Pfc_U,
    Cpl_L,
    Cpl_U,
    Sgt_L,
    Sgt_U,
    Ssg_L,
    Ssg_U,
    Sgm_L,
    Sgm_U,
    _2LT_L,
    _2LT_U,
    _1LT_L,
    _1LT_U,
    Cpt_L,
    Cpt_U,
    Maj_L,
    Maj_U,
    Ltc_L,
    Ltc_U,
    Col_L,
    Col_U,
    BG_L,
    BG_U,
    MG_L,
    MG_U,
    LTG_L,
    LTG_U,
    GEN_L,
    GEN_U,
    GEN_M,
};

/// The first level of the top rank, where points are no longer wrapped.
inline constexpr int kTopRankLevel = 31;
/// Points a level holds below the top rank.
inline constexpr int kPointsPerLevel = 100;
/// The stars of one level's row.
inline constexpr int kStarsPerLevel = 10;

/// The rank's name with blanks for underscores; the top rank's for any level of 31 or more.
std::string RankName(int level);
/// "V" for 0 to 19 points up to "I" for 80 and more.
std::string Division(int points);
/// What the lobby's name label shows: the name and the division, or at the top rank its ranking number.
std::string RankTitle(int level, int points, int rankLevelCount);
/// One star for each ten points.
constexpr int StarCount(int points) { return points / 10; }
/// The name of the rank badge in its atlas.
std::string RankIconName(int level);
/// The streak bonus in tens of points: the saved streak limited to 0 to 2.
int StreakBonus(int streakCount);

/// What a settlement changed, for the lobby's star animation.
struct RankSettlement {
    bool settled = false;
    int bonus = 0;
    int levelsGained = 0;
    int firstStars = 0;
    int newStars = 0;
    /// A new best level: the stars fly to the experience pips and the leaderboard opens.
    bool starFly = false;
};

/// Adds `addPoint` and the streak bonus to the rank, raises the level at 100 points (one level at most), never
/// lowers it, and keeps the best rank. `drawDrop` gives the fall of the ranking number on reaching the top rank, and
/// is called only then. Nothing changes when there is nothing to settle.
RankSettlement SettleRank(SaveData& save, int addPoint, const std::function<int()>& drawDrop);

/// The test buttons' steps: a rank level and a player level up or down; neither goes below 1.
void StepRankLevel(SaveData& save, int step);

}  // namespace qm::match
