/*
 * Checks the arithmetic of the leaderboard and of the statistics chart. Power is turned into a
 * rank, and a change of power into the rows the list should jump and snap to. Statistics gives
 * both percentage texts and bounded chart distances, and RadarQuads turns such fractions of the
 * radius into quads.
 */
#include "game/armory/RankRules.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

using namespace ranking;

TEST(Leaderboard, PowerBuysPlacesAtAFloatRate) {
    EXPECT_EQ(RankOfPower(0, 150000), 150000) << "no power is the last place";
    EXPECT_EQ(RankOfPower(1, 150000), 149999);
    // 150000 / 160005 is below one: an integer division would make it 0 and every rank infinite.
    EXPECT_EQ(RankOfPower(1000, 160005), 160005 - 1067);
    // Rows count up from the last place, which is row 0. Row 2 is worth 2 × 150000 / 160005, about
    // 1.87, shown as 2.
    EXPECT_EQ(RowPower(2, 160005), 2);
    EXPECT_EQ(RowPower(0, 160005), 0);
    EXPECT_EQ(RowRank(0, 160005), 160005);
    // The rank itself is not clamped, so a row derived from it needs its own bounds, which the
    // plans below have.
    EXPECT_LE(RankOfPower(200000, 150000), 0) << "past the top power";
}

TEST(Leaderboard, PlansTheJumpAndSnapForEachWayThePowerWent) {
    // The arguments are old rank, old power, new power and number of places. The player's row
    // equals the power on a board of 150000, and the view rests 5 rows before it.
    const RankChange same = PlanRankChange(149000, 1000, 1000, 150000);
    EXPECT_FALSE(same.changed);
    EXPECT_EQ(same.addText, "");
    EXPECT_EQ(same.jumpRow, 1000 - 5);

    const RankChange rose = PlanRankChange(150000, 0, 100, 150000);
    EXPECT_TRUE(rose.rose);
    EXPECT_EQ(rose.newRank, 149900);
    EXPECT_EQ(rose.addText, "+100");
    EXPECT_EQ(rose.jumpRow, 100 - 55) << "55 above the player's row";
    EXPECT_EQ(rose.snapRow, 100 - 5);

    const RankChange fell = PlanRankChange(149900, 100, 50, 150000);
    EXPECT_FALSE(fell.rose);
    EXPECT_EQ(fell.addText, "-50");
    // After a fall the jump goes to the other side of the player's row, to 95, instead of before
    // it.
    EXPECT_EQ(fell.jumpRow, 50 + 45);
}

TEST(Leaderboard, RowsToJumpToStayOnTheBoard) {
    const RankChange first = PlanRankChange(150000, 0, 10, 150000);
    EXPECT_EQ(first.jumpRow, 0) << "10 - 55 is above the first row";
    EXPECT_EQ(first.snapRow, 5);
    const RankChange top = PlanRankChange(10, 100, 200000, 150000);
    // 200000 - 5 lies beyond the board, so both rows stop at its last index, 150000 - 1.
    EXPECT_EQ(top.snapRow, 149999);
    EXPECT_EQ(top.jumpRow, 149999);
}

TEST(RankStatistics, ShowUnclampedPercentsAndClampTheChart) {
    const RankStatistics one = Statistics(1, 30, 0, 10, {}, {});
    EXPECT_EQ(one.Texts()[0], "50%");
    EXPECT_EQ(one.Texts()[2], "100%");
    EXPECT_FLOAT_EQ(one.ChartDistances()[1], 0.1f) << "no deaths still draws a vertex";
    const RankStatistics many = Statistics(1, 90, 0, 0, {300, 0, 0, 0}, {250, 0, 0, 0});
    EXPECT_EQ(many.Texts()[0], "150%");
    // The text keeps 150%, but the chart stops at 1 so that the shape stays inside its outline;
    // 0.1 is the lower bound seen above.
    EXPECT_FLOAT_EQ(many.ChartDistances()[0], 1);
    EXPECT_EQ(many.Texts()[3], "100%");
    EXPECT_EQ(many.Texts()[4], "50%");
}

TEST(RadarChart, FillsFromTheCentreOrDrawsABandInsideTheOutline) {
    const std::vector<float> tenth(6, 0.1f);
    // Five sides take six distances and give six quads, because the extra one comes back to the
    // start and closes the outline.
    const auto filled = RadarQuads(5, tenth, 200, 0.5f, 5, 0, true);
    ASSERT_EQ(filled.size(), 6u);
    // Starts at 1 because quad 0 has no predecessor to join.
    for (size_t i = 1; i < filled.size(); ++i) {
        EXPECT_NEAR(glm::length(filled[i][1]), 10, 1e-4) << "a tenth of the radius of 100";
        EXPECT_EQ(filled[i][2], Vec2(0));
        EXPECT_EQ(filled[i][0], filled[i - 1][1]) << "quads join";
    }
    EXPECT_NEAR(filled[0][1].x, -10, 1e-4) << "the first vertex lies opposite the angle";
    EXPECT_NEAR(glm::distance(filled[5][1], filled[0][1]), 0, 1e-3) << "the outline closes";
    // Unfilled, corners 2 and 3 follow the inner edge instead of sitting at the centre: 100 - 5 =
    // 95.
    const auto band = RadarQuads(5, {1, 1, 1, 1, 1, 1}, 200, 0.5f, 5, 0, false);
    EXPECT_NEAR(glm::length(band[2][2]), 95, 1e-4) << "the inner edge lies a thickness in";
    EXPECT_EQ(band[2][3], band[1][2]);
    EXPECT_EQ(RadarQuads(3, {}, 100, 0.5f, 0, 0, true).size(), 4u) << "a wrong array becomes all ones";
}

}  // namespace
}  // namespace qm::test
