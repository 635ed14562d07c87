/*
 * Checks the tournament's rules as plain functions on small tables: which skill an opponent gets,
 * how winners are seated, how prizes are ordered and paid, and who wins a fight. Random draws are
 * passed in as arguments, so each outcome is fixed.
 */
#include "game/modes/TournamentRules.h"
#include "support/Expect.h"

namespace qm::tournament {
namespace {

// Rows that differ only in their ID, the one field these cases compare.
std::vector<SkillData> Rows(std::initializer_list<int> ids) {
    std::vector<SkillData> rows;
    for (const int id : ids) rows.emplace_back().ID = id;
    return rows;
}

TEST(TournamentRules, AnOpponentsSkillIsTheDrawnRowOrTheFirstFreeOneOfThePool) {
    const std::vector<SkillData> rows = Rows({11, 12, 13, 14});
    struct Case {
        int pool, drawn;
        std::vector<int> taken;
        std::optional<int> skill;
    };
    const std::vector<Case> cases = {
        {3, 1, {}, 12},
        {3, 1, {12}, 11},
        {3, 0, {11, 12}, 13},
        // All of the pool is taken: the last row of it, though a row beyond the pool is free.
        {3, 0, {11, 12, 13}, 13},
        // A pool larger than the table is the table.
        {9, 3, {}, 14},
        // A player without skills of his own still draws from the first row.
        {0, 0, {}, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickSkill(rows, c.pool, c.drawn, c.taken), c.skill) << c.pool << " " << c.drawn;
    // An empty table is the one case here without a skill.
    EXPECT_EQ(PickSkill({}, 3, 0, {}), std::nullopt);
}

TEST(TournamentRules, TheFirstLevelsWinnersStandOnTheOuterSeatsOfTheirPairs) {
    // The argument is how many seats are filled. A new pair begins at an even number, and the
    // winner's place alternates from pair to pair; an odd number or all 8 asks for no winner.
    EXPECT_EQ(SecondLevelSeat(0), Seat::WinnerFirst);
    EXPECT_EQ(SecondLevelSeat(2), Seat::NewcomerFirst);
    EXPECT_EQ(SecondLevelSeat(4), Seat::WinnerFirst);
    EXPECT_EQ(SecondLevelSeat(6), Seat::NewcomerFirst);
    for (const int full : {1, 3, 8}) EXPECT_EQ(SecondLevelSeat(full), std::nullopt);
    // Partners are found both ways, so applying it twice leads back to the start.
    EXPECT_EQ(PartnerIndex(4), 5);
    EXPECT_EQ(PartnerIndex(5), 4);
}

TEST(TournamentRules, PrizesGoWeakestFirstEvenWhenManyAreAlike) {
    std::vector<EquipData> rewards(40);
    // Gives 1, 2, 3 over and over. With so many equal values, a comparison that called equal
    // prizes less than each other would break the sort.
    for (std::size_t i = 0; i < rewards.size(); ++i) rewards[i].RadioValue = static_cast<float>((i * 7) % 3 + 1);
    SortRewards(rewards);
    EXPECT_TRUE(std::ranges::is_sorted(rewards, {}, &EquipData::RadioValue));
    EXPECT_EQ(rewards.front().RadioValue, 1.f);
    EXPECT_EQ(rewards.back().RadioValue, 3.f);
}

TEST(TournamentRules, ARunEarnsThePrizesOfTheFightsWonAndNoneOnceTheyArePaid) {
    EXPECT_EQ(RewardsEarned(1, 4), 0);
    // One less than the round reached, as the current fight is not yet won. With no prizes left
    // the answer is 0 in any round.
    EXPECT_EQ(RewardsEarned(3, 4), 2);
    EXPECT_EQ(RewardsEarned(5, 4), 4);
    EXPECT_EQ(RewardsEarned(5, 0), 0);
    EXPECT_EQ(NextMatchLevel(98), 99);
    // The level stops at 99.
    EXPECT_EQ(NextMatchLevel(99), 99);
    EXPECT_EQ(Fee(3), 3000);
    // A flag for either side decides against the draw: 0.9 alone would have gone to the lower one.
    // Without flags the upper one wins below 0.5, and 0.5 itself goes to the lower.
    EXPECT_TRUE(UpperWins(true, false, 0.9f));
    EXPECT_FALSE(UpperWins(false, true, 0.1f));
    EXPECT_TRUE(UpperWins(false, false, 0.49f));
    EXPECT_FALSE(UpperWins(false, false, 0.5f));
}

}  // namespace
}  // namespace qm::tournament
