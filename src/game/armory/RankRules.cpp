/*
 * Converts between board row, rank and power on one linear scale, on which kTopPower is shared out
 * evenly over the places. PlanRankChange chains these conversions to turn a power rating into a
 * new rank and two rows to scroll between. Statistics and RadarQuads serve the radar charts, the
 * first giving the ratios and the second the corners to draw. Nothing here keeps state, so a
 * result depends on the arguments alone.
 */
#include "game/armory/RankRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"

namespace qm::ranking {

namespace {

// The floor of 1 keeps an empty board from dividing by zero. A board of 150 places gives 1000
// power per place.
float PowerPerPlace(int total) { return kTopPower / static_cast<float>(std::max(total, 1)); }

}  // namespace

// Ranks fall as rows rise: with 150 places, row 0 has rank 150 and row 149 has rank 1.
int RowRank(int row, int total) { return total - row; }

int RowPower(int row, int total) { return RoundToInt(PowerPerPlace(total) * static_cast<float>(row)); }

// The inverse of RowPower followed by RowRank: with 150 places, a power of 30000 is worth 30
// places and gives rank 120.
int RankOfPower(int power, int total) { return total - RoundToInt(static_cast<float>(power) / PowerPerPlace(total)); }

int ClampRow(int row, int total) { return std::clamp(row, 0, std::max(total - 1, 0)); }

// The power comparison alone decides the direction; storedRank only feeds the text. The jump row
// lies 50 rows before the snap row after a rise and 50 behind it after a fall. With 1000 places
// and new rank 400, the place is 600, the snap row 595 and the jump row 545 or 645. Near the ends
// of the board ClampRow shortens that distance.
RankChange PlanRankChange(int storedRank, int lastPower, int power, int total) {
    RankChange change;
    change.newRank = RankOfPower(power, total);
    const int place = RowOfRank(change.newRank, total);
    change.snapRow = ClampRow(place - 5, total);
    change.changed = lastPower != power;
    change.rose = lastPower < power;
    if (!change.changed) {
        change.jumpRow = change.snapRow;
    } else if (change.rose) {
        change.addText = Format("+{}", storedRank - change.newRank);
        change.jumpRow = ClampRow(place - 55, total);
    } else {
        change.addText = Format("-{}", change.newRank - storedRank);
        change.jumpRow = ClampRow(place + 45, total);
    }
    return change;
}

std::array<std::string, 5> RankStatistics::Texts() const {
    std::array<std::string, 5> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = Format("{}%", RoundToInt(ratios[i] * 100));
    return texts;
}

std::array<float, 5> RankStatistics::ChartDistances() const {
    std::array<float, 5> distances{};
    for (size_t i = 0; i < distances.size(); ++i) distances[i] = std::clamp(ratios[i], 0.1f, 1.f);
    return distances;
}

// The level must be above 0, since each ratio is divided by it. At level 2, 60 kills give 60 / 120
// = 0.5.
RankStatistics Statistics(int level, int kills, int deaths, int headShots, const GunPropValue& gun,
                          const PlayerPropValue& player) {
    const auto l = static_cast<float>(level);
    const float weapon = gun.firepower + static_cast<float>(gun.ammunition) + gun.criticalStrike + gun.accuracy;
    const float survive = player.health + player.defence + player.moveSpeed + player.damage;
    return {{static_cast<float>(kills) / (l * 60), static_cast<float>(deaths) / (l * 20),
             static_cast<float>(headShots) / (l * 10), weapon / (l * 300), survive / (l * 500)}};
}

std::vector<std::array<Vec2, 4>> RadarQuads(int sides, const std::vector<float>& distances, float size, float pivotX,
                                            float thickness, float rotation, bool fill) {
    std::vector<std::array<Vec2, 4>> quads;
    if (sides < 1) return quads;
    std::vector<float> d = distances;
    // A list of the wrong length is replaced as a whole by full distances, so the indexing below
    // stays in range.
    if (std::ssize(d) != sides + 1) d.assign(static_cast<size_t>(sides) + 1, 1.f);
    // The closing entry repeats the first, so the outline ends where it began.
    d[static_cast<size_t>(sides)] = d[0];
    Vec2 previousOuter{0};
    Vec2 previousInner{0};
    const float step = 360.f / static_cast<float>(sides);
    for (int i = 0; i <= sides; ++i) {
        // With pivot 0.5, size 200 and distance 1, outer is -100; a thickness of 10 then makes
        // inner -90, a band that grows towards the centre.
        const float outer = -pivotX * size * d[static_cast<size_t>(i)];
        const float inner = outer + thickness;
        const float angle = glm::radians(static_cast<float>(i) * step + rotation);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        const Vec2 newOuter = outer * direction;
        const Vec2 newInner = fill ? Vec2{0} : inner * direction;
        // The first quad starts from the zero corners and has no area, as its corners lie on one
        // ray. The later ones each span one side.
        quads.push_back({previousOuter, newOuter, newInner, fill ? Vec2{0} : previousInner});
        previousOuter = newOuter;
        previousInner = newInner;
    }
    return quads;
}

}  // namespace qm::ranking
