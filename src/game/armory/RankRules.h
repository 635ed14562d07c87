// The leaderboard's rules: the rank that a power rating earns, the made-up rows around it, where the board jumps to,
// and the five ratios of the rank statistics. Panels call these; so can a test.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/PropValues.h"

namespace qm::ranking {

/// The board's total power: the top place's rating.
constexpr float kTopPower = 150000;

/// Rank shown in row `row` (0 at the top) of a board of `total` places.
int RowRank(int row, int total);
/// Power shown in that row.
int RowPower(int row, int total);
/// The place that a power rating earns; 0 or below past the top power.
int RankOfPower(int power, int total);
/// The row of rank `rank`.
inline int RowOfRank(int rank, int total) { return total - rank; }
/// A row to jump or snap to, kept on the board.
int ClampRow(int row, int total);

/// How the board moves for a new rank.
struct RankChange {
    int newRank = 0;
    /// Shown before the animation: "" when the power is unchanged, else "+N" or "-N".
    std::string addText;
    bool rose = false;
    bool changed = false;
    /// First row at once, and the row that then snaps to the top; both on the board.
    int jumpRow = 0;
    int snapRow = 0;
};
RankChange PlanRankChange(int storedRank, int lastPower, int power, int total);

/// Kill, death, head shot, weapon and survival ratios of a player of `level`.
struct RankStatistics {
    std::array<float, 5> ratios{};
    /// "50%": each ratio × 100, rounded, unclamped.
    std::array<std::string, 5> Texts() const;
    /// Each ratio clamped to [0.1, 1], for the radar charts.
    std::array<float, 5> ChartDistances() const;
};
RankStatistics Statistics(int level, int kills, int deaths, int headShots, const GunPropValue& gun,
                          const PlayerPropValue& player);

/// The quads of a radar chart, four corners each, as the chart graphic draws them; `distances` holds a closing entry.
std::vector<std::array<Vec2, 4>> RadarQuads(int sides, const std::vector<float>& distances, float size, float pivotX,
                                            float thickness, float rotation, bool fill);

}  // namespace qm::ranking
