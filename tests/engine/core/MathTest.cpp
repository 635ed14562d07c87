/*
 * Pins down the conventions of the maths helpers: the direction of rotations, the results for
 * degenerate input, rounding, and the bounds of random ranges.
 */
#include <set>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "support/Expect.h"

namespace qm::test {

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    // Roll acts first, then pitch, then yaw: right goes to up, then to forward, then back to
    // right.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(Near(EulerAngles(LookRotation({1, 0, 1})), {0, 45, 0}));
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
    // Angles come back between 0 and 360, so -10 reads as 350. At a pitch of 90, yaw and roll turn
    // about the same axis and merge: 50 - 20 = 30.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -90, 0}, {350, 270, 0}},
                                           {{0, 400, 0}, {0, 40, 0}},
                                           {{90, 50, 20}, {90, 30, 0}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(Near(EulerAngles(Euler(given)), read, 0.05f));
}

TEST(Math, DegenerateInputsGiveUsableResults) {
    EXPECT_EQ(Normalized(kZero), kZero);
    // With crossed bounds the lower one wins.
    EXPECT_EQ(Clamp(5, 10, 1), 10);
    EXPECT_TRUE(Near(LookRotation(kZero) * kForward, kForward));
    EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
    EXPECT_TRUE(Near(FromToRotation(kRight, -kRight) * kRight, -kRight));
    EXPECT_EQ(TruncateToInt(1e20f), std::numeric_limits<int>::max());
    // Adding 360 to so small a negative number rounds to 360 itself, which lies outside the range.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
}

TEST(Math, HalvesRoundToEven) {
    EXPECT_THAT((std::vector{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f), RoundToInt(-2.5f)}),
                ElementsAre(0, 2, 2, -2));
}

TEST(Random, RangesKeepToTheirBounds) {
    RandomSource source(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(source.Range(-1, 3));
        const float reversed = source.Range(0.1f, 0.01f);
        EXPECT_TRUE(reversed >= 0.01f && reversed <= 0.1f);
    }
    // The upper bound of whole numbers is left out, so 3 does not appear.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(source.Range(4, 4), 4);
}

}  // namespace qm::test
