/*
 * Checks the hud functions that turn battle numbers into HUD texts, bar fills, outcomes, radar
 * points and quit events. Each test passes plain values in and compares what comes back, so no
 * scene is loaded and the tests share no state. Many cases sit at the edges: values below zero or
 * above the maximum, a zero divisor, ties, and modes to which a rule does not apply.
 */
#include <gtest/gtest.h>

#include "game/battle/HudRules.h"

namespace qm::test {
namespace {

using hud::Outcome;

TEST(HudRules, TextsOfCountersAndClocks) {
    EXPECT_EQ(hud::PadTwo(7), "07");
    EXPECT_EQ(hud::PadTwo(123), "123");
    EXPECT_EQ(hud::ClockText(9, 5), "09:05");
    EXPECT_EQ(hud::HealthText(-3.2f), "0");
    EXPECT_EQ(hud::HealthText(0), "0");
    // Health rounds up: 45.1 reads 46, where rounding to the nearest whole would give 45.
    EXPECT_EQ(hud::HealthText(45.1f), "46");
    EXPECT_EQ(hud::HealthText(100), "100");
}

TEST(HudRules, HealthFillStopsAtBothEnds) {
    EXPECT_FLOAT_EQ(hud::HealthFill(-40, 200), 0);
    EXPECT_FLOAT_EQ(hud::HealthFill(50, 200), 0.25f);
    EXPECT_FLOAT_EQ(hud::HealthFill(250, 200), 1);
    EXPECT_FLOAT_EQ(hud::HealthFill(10, 0), 0);
}

TEST(HudRules, ScorePips) {
    EXPECT_EQ(hud::PipsShown(0, 10), 0);
    EXPECT_EQ(hud::PipsShown(5, 10), 5);
    // A full score stops at 9 pips, not 10. Below that the share is counted in tenths with the
    // fraction dropped: 3 of 20 is 1.5 tenths and shows 1.
    EXPECT_EQ(hud::PipsShown(10, 10), 9);
    EXPECT_EQ(hud::PipsShown(3, 20), 1);
    EXPECT_EQ(hud::PipsShown(3, 0), 0);
}

TEST(HudRules, KillCountsEndTheirModesOnly) {
    struct Case {
        GameEnum mode;
        int total, kills;
        Outcome outcome;
    };
    // The two modes that end at 300 kills ignore their total of 5. Survival tests for exactly 300,
    // so 301 gives None.
    const Case cases[] = {
        {GameEnum::ZOMBIE_MODE, 12, 11, Outcome::None},       {GameEnum::ZOMBIE_MODE, 12, 12, Outcome::Victory},
        {GameEnum::SINGLE_MODE, 3, 3, Outcome::Victory},      {GameEnum::CHICKEN_MODE, 99, 99, Outcome::Victory},
        {GameEnum::SURVIVAL_MODE, 5, 300, Outcome::Victory},  {GameEnum::SURVIVAL_MODE, 5, 301, Outcome::None},
        {GameEnum::SPDEFENCE_MODE, 5, 300, Outcome::Victory}, {GameEnum::DEATH_MODE, 5, 5, Outcome::None},
        {GameEnum::MULTIPLAY_MODE, 5, 5, Outcome::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hud::OnKillCount(c.mode, c.total, c.kills), c.outcome) << static_cast<int>(c.mode) << " " << c.kills;
}

TEST(HudRules, ScoresAndClocks) {
    EXPECT_EQ(hud::OnSideScore(GameEnum::MULTIPLAY_MODE, true, 10, 10), Outcome::Victory);
    EXPECT_EQ(hud::OnSideScore(GameEnum::MATCH_MODE, false, 11, 10), Outcome::Defeat);
    EXPECT_EQ(hud::OnSideScore(GameEnum::MULTIPLAY_MODE, false, 9, 10), Outcome::None);
    EXPECT_EQ(hud::OnSideScore(GameEnum::DEATH_MODE, true, 30, 10), Outcome::None);
    // A tie when the clock runs out, here 4 to 4, goes to the player. A death match is won even at
    // 0 to 9.
    EXPECT_EQ(hud::OnClockOut(GameEnum::MULTIPLAY_MODE, 4, 4), Outcome::Victory);
    EXPECT_EQ(hud::OnClockOut(GameEnum::MULTIPLAY_MODE, 9, 10), Outcome::Defeat);
    EXPECT_EQ(hud::OnClockOut(GameEnum::DEATH_MODE, 0, 9), Outcome::Victory);
    EXPECT_EQ(hud::OnClockOut(GameEnum::MATCH_MODE, 0, 9), Outcome::None);
}

TEST(HudRules, RadarAndHurtArrows) {
    const Vec3 right{1, 0, 0}, forward{0, 0, 1};
    // A distance of 20 comes out as 100, so the radar scales by 5; the height of 3 is left out.
    const Vec3 ahead = hud::RadarPosition({0, 3, 20}, right, forward);
    EXPECT_FLOAT_EQ(ahead.x, 0);
    EXPECT_FLOAT_EQ(ahead.y, 100);
    EXPECT_GE(glm::length(hud::RadarPosition({0, 0, 30}, right, forward)), hud::kRadarReach);
    // The player turned to face +x: a target at +x is straight ahead.
    EXPECT_FLOAT_EQ(hud::RadarPosition({4, 0, 0}, {0, 0, -1}, {1, 0, 0}).y, 20);

    EXPECT_NEAR(hud::HurtAngle(forward, {-5, 0, 0}), 90, 1e-3);
    EXPECT_NEAR(hud::HurtAngle(forward, {5, 0, 0}), -90, 1e-3);
    // Straight behind may come out as 180 or -180, so the sign is dropped before comparing.
    EXPECT_NEAR(std::abs(hud::HurtAngle(forward, {0, 0, -5})), 180, 1e-3);
    EXPECT_NEAR(hud::HurtAngle(forward, {0, 7, 4}), 0, 1e-3);
    EXPECT_FLOAT_EQ(hud::HurtAngle(forward, {0, 7, 0}), 0);
}

TEST(HudRules, QuitEventsByMode) {
    const hud::QuitFacts facts{.stage = 3, .mission = 4, .matchStartTimes = 7, .matchLevel = 2, .roundCount = 3};
    auto zombie = hud::QuitEvents(GameEnum::ZOMBIE_MODE, facts);
    ASSERT_EQ(zombie.size(), 1u);
    EXPECT_EQ(zombie[0].id, "24");
    EXPECT_EQ(zombie[0].nextId, "24");
    auto rank = hud::QuitEvents(GameEnum::MULTIPLAY_MODE, facts);
    ASSERT_EQ(rank.size(), 2u);
    EXPECT_EQ(rank[0].id, "-2");
    EXPECT_EQ(rank[1].name, "match_end");
    // The id is matchStartTimes and nextId is one more, while the zombie event carries the same id
    // in both.
    EXPECT_EQ(rank[1].id, "7");
    EXPECT_EQ(rank[1].nextId, "8");
    auto fight = hud::QuitEvents(GameEnum::MATCH_MODE, facts);
    ASSERT_EQ(fight.size(), 2u);
    EXPECT_EQ(fight[1].name, "fight_end");
    EXPECT_EQ(fight[1].id, "203");
    EXPECT_TRUE(hud::QuitEvents(GameEnum::SINGLE_MODE, facts).empty());
    auto teach = hud::QuitEvents(GameEnum::SPDEFENCE_MODE, {.teachLevel = true});
    ASSERT_EQ(teach.size(), 2u);
    EXPECT_EQ(teach[0].reason, "MULTIPLAY_MODE");
    EXPECT_EQ(teach[1].id, "0.1");

    // Half the count is kept, rounded down: 5 keeps 2 and 1 keeps 0.
    for (auto [count, kept] : {std::pair{5, 2}, {4, 2}, {1, 0}, {0, 0}}) EXPECT_EQ(hud::KeptAfterQuit(count), kept);
}

}  // namespace
}  // namespace qm::test
