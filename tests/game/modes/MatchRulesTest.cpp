/*
 * Checks how a rank is named and how a battle's result is settled into it, without a scene or
 * panels. Most tests build a save with RankedSave, let SettleRank change it in place, and compare
 * both the save and the returned settlement, which describes the change. SettleRank gets its draw
 * as a function, so the tests fix the drop at 150 and can count how often it is asked for.
 */
#include <gtest/gtest.h>

#include "game/data/SaveData.h"
#include "game/modes/MatchRules.h"

namespace qm::test {
namespace {

using namespace match;

TEST(MatchRules, NamesDivisionsAndBadges) {
    EXPECT_EQ(RankName(1), "Pfc L");
    EXPECT_EQ(RankName(11), " 2LT L");
    EXPECT_EQ(RankName(30), "GEN U");
    // The names end at 31, and a higher level keeps that name. The icon below is capped in the
    // same way.
    EXPECT_EQ(RankName(31), "GEN M");
    EXPECT_EQ(RankName(40), "GEN M");
    struct Case {
        int points;
        const char* division;
    };
    // Each division is 20 points wide, with the lower end included: 19 is V and 20 is IV. Points
    // outside the range fall to the nearest end.
    for (const Case& c : {Case{0, "V"}, Case{19, "V"}, Case{20, "IV"}, Case{59, "III"}, Case{60, "II"}, Case{80, "I"},
                          Case{99, "I"}, Case{-5, "V"}, Case{250, "I"}}) {
        EXPECT_EQ(Division(c.points), c.division) << c.points;
    }
    // Below level 31 the title ends in the division, here 45 / 20 = 2, which is III. At 31 it ends
    // in the player's number instead.
    EXPECT_EQ(RankTitle(5, 45, 23456), "Sgt L III");
    EXPECT_EQ(RankTitle(31, 45, 23456), "GEN M 23456");
    EXPECT_EQ(RankIconName(12), "12");
    EXPECT_EQ(RankIconName(35), "31");
    // One star for each full 10 points, with the rest cut off.
    EXPECT_EQ(StarCount(95), 9);
}

SaveData RankedSave(int level, int points, int streak) {
    SaveData save = SaveData::GetDefaultSaveData();
    // Best and current rank start out equal, so a gain counts as a new best unless a test sets the
    // best apart.
    save.RankLevel = save.RankBestLevel = level;
    save.RankPoint = save.RankBestPoint = points;
    save.StreakCount = streak;
    save.RankLevelCount = 20500;
    return save;
}

TEST(MatchRules, ASettlementAddsTheResultAndTheStreakBonus) {
    struct Case {
        int points, streak, add;
        int level, newPoints, bonus, levels;
        bool fly;
    };
    // Streak as the end-of-battle screen left it: 2 or more after wins, 0 for a first win after losses, -1 after a
    // loss.
    for (const Case& c : {Case{40, 3, 10, 5, 70, 2, 0, false}, Case{40, 0, 10, 5, 50, 0, 0, false},
                          Case{40, -1, -10, 5, 30, 0, 0, false}, Case{5, -2, -10, 5, 0, 0, 0, false},
                          Case{95, 1, 10, 6, 15, 1, 1, true}, Case{99, 2, 10, 6, 29, 2, 1, true}}) {
        SaveData save = RankedSave(5, c.points, c.streak);
        const RankSettlement settled = SettleRank(save, c.add, [] { return 150; });
        EXPECT_TRUE(settled.settled);
        EXPECT_EQ(save.RankLevel, c.level) << c.points << " " << c.streak;
        EXPECT_EQ(save.RankPoint, c.newPoints) << c.points << " " << c.streak;
        EXPECT_EQ(settled.bonus, c.bonus);
        EXPECT_EQ(settled.levelsGained, c.levels);
        // Counted from the points before the settlement, and the next one from those after it, so
        // 99 and 29 give 9 and 2 stars.
        EXPECT_EQ(settled.firstStars, c.points / 10);
        EXPECT_EQ(settled.newStars, c.newPoints / 10);
        EXPECT_EQ(settled.starFly, c.fly);
        // The draw is on offer each time, yet the number stays, because none of these cases
        // reaches the top rank.
        EXPECT_EQ(save.RankLevelCount, 20500);
    }
}

TEST(MatchRules, NothingToSettleChangesNothing) {
    SaveData save = RankedSave(5, 40, 2);
    // A result of 0 is no battle at all: even a streak of 2 adds no bonus.
    EXPECT_FALSE(SettleRank(save, 0, [] { return 150; }).settled);
    EXPECT_EQ(save.RankPoint, 40);
}

TEST(MatchRules, TheBestRankIsKeptAndAnEarlierOneFliesNoStars) {
    // Back at a level below the best, a level gained is no new best.
    SaveData save = RankedSave(5, 95, 1);
    save.RankBestLevel = 8;
    save.RankBestPoint = 10;
    // 95 + 10 + 10 = 115, so level 6 with 15 points. The best stays at level 8 with 10 points,
    // since 15 points at a lower level are no improvement.
    RankSettlement settled = SettleRank(save, 10, [] { return 150; });
    EXPECT_EQ(settled.levelsGained, 1);
    EXPECT_FALSE(settled.starFly);
    EXPECT_EQ(save.RankBestLevel, 8);
    EXPECT_EQ(save.RankBestPoint, 10);
    // At the best level the best points rise, and do not fall with a loss.
    save = RankedSave(5, 40, 2);
    // 40 + 10 + 20 = 70 raises the best too. The loss that follows takes the current points to 60
    // and leaves the best at 70.
    SettleRank(save, 10, [] { return 150; });
    EXPECT_EQ(save.RankBestPoint, 70);
    save.StreakCount = -1;
    SettleRank(save, -10, [] { return 150; });
    EXPECT_EQ(save.RankPoint, 60);
    EXPECT_EQ(save.RankBestPoint, 70);
}

TEST(MatchRules, TheTopRankDropsItsNumberOnceAndThenNeverWraps) {
    SaveData save = RankedSave(30, 95, 0);
    int draws = 0;
    // Counts its calls, so that the test can tell one draw from several.
    const auto drop = [&draws] {
        ++draws;
        return 150;
    };
    // 95 + 10 = 105 reaches the top level with 5 points left over, and the number falls from 20500
    // by the drawn 150.
    RankSettlement settled = SettleRank(save, 10, drop);
    EXPECT_EQ(save.RankLevel, 31);
    EXPECT_EQ(save.RankPoint, 5);
    EXPECT_EQ(save.RankLevelCount, 20350);
    EXPECT_TRUE(settled.starFly);
    EXPECT_EQ(RankTitle(save.RankLevel, save.RankPoint, save.RankLevelCount), "GEN M 20350");
    save.StreakCount = 2;
    save.RankPoint = 95;
    // At level 31 the points run on without a limit: 95 + 10 + 20 = 125 stays as it is.
    SettleRank(save, 10, drop);
    EXPECT_EQ(save.RankLevel, 31);
    EXPECT_EQ(save.RankPoint, 125);
    save.RankPoint = 5;
    save.StreakCount = -1;
    // There is no floor at the top either: 5 - 10 gives -5, where a lower level would have stopped
    // at 0.
    SettleRank(save, -10, drop);
    EXPECT_EQ(save.RankPoint, -5);
    EXPECT_EQ(draws, 1);
    // The number does not fall below 1.
    save = RankedSave(30, 95, 0);
    save.RankLevelCount = 120;
    // 120 - 150 would be -30, so the number is held at 1.
    SettleRank(save, 10, drop);
    EXPECT_EQ(save.RankLevelCount, 1);
}

TEST(MatchRules, TheTestStepsKeepBothLevelsAtOneOrMore) {
    SaveData save = RankedSave(1, 0, 0);
    save.PlayerData->PlayerLevel = 1;
    // Both levels are already at their lowest, so a step down must change neither.
    StepRankLevel(save, -1);
    EXPECT_EQ(save.RankLevel, 1);
    EXPECT_EQ(save.PlayerData->PlayerLevel, 1);
    StepRankLevel(save, 1);
    StepRankLevel(save, 1);
    EXPECT_EQ(save.RankLevel, 3);
    EXPECT_EQ(save.PlayerData->PlayerLevel, 3);
    StepRankLevel(save, -1);
    EXPECT_EQ(save.RankLevel, 2);
    EXPECT_EQ(save.PlayerData->PlayerLevel, 2);
}

}  // namespace
}  // namespace qm::test
