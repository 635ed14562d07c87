/*
 * Pins the arithmetic and the texts of stage progress and match results on plain values, with no
 * world or scene running. Stage and mission numbers become one running ordinal, which then drives
 * star rewards, saved progress, reward cells and result events. The functions that depend on the
 * mode take a GameEnum plus a struct of facts, so a case names just the facts it needs and the
 * others keep their defaults. Expected numbers and labels are written out literally, so a change
 * to a formula or a label has to be matched here.
 */
#include <gtest/gtest.h>

#include "game/data/SaveData.h"
#include "game/stages/StageRules.h"

namespace qm::test {
namespace {

using namespace stages;

TEST(StageRules, OrdinalsAndTheirStarRewards) {
    EXPECT_EQ(MissionOrdinal(1, 1), 1);
    EXPECT_EQ(MissionOrdinal(1, 10), 10);
    EXPECT_EQ(MissionOrdinal(2, 1), 11);
    // Ten missions make a stage, so stage 3, mission 4 is (3 - 1) * 10 + 4 = 24.
    const int n = MissionOrdinal(3, 4);
    EXPECT_EQ(n, 24);
    // The first reward fits 100 plus 10 for each mission after the first: 100 + 23 * 10 = 330.
    // Indexes 1 and 2 give a tenth of that, and index 3 has no reward and throws.
    EXPECT_EQ(StarRewardAmount(0, n), 330);
    EXPECT_EQ(StarRewardAmount(1, n), 33);
    EXPECT_EQ(StarRewardAmount(2, n), 33);
    EXPECT_EQ(StarRewardAmount(0, 1), 100);
    EXPECT_THROW(StarRewardAmount(3, 1), std::out_of_range);
}

TEST(StageRules, PicturesRepeatAndDigitsSplit) {
    EXPECT_EQ(StagePictureName(1), "Zombie1");
    // Six pictures take turns, so stage 7 wraps to (7 - 1) % 6 + 1 = 1, while stage 6 must still
    // give 6 rather than 0.
    EXPECT_EQ(StagePictureName(7), "Zombie1");
    EXPECT_EQ(StagePictureName(6), "Zombie6");
    EXPECT_EQ(StageDigits(7), std::vector<int>({7}));
    EXPECT_EQ(StageDigits(42), std::vector<int>({4, 2}));
    EXPECT_EQ(StageDigits(100), std::vector<int>({1, 0, 0}));
}

TEST(StageRules, MissionButtonsAndCellTexts) {
    // The current stage opens up to the mission to be played; an earlier one opens all and selects the last.
    EXPECT_EQ(MissionsOf(1, 1, 1).selected, 1);
    EXPECT_EQ(MissionsOf(1, 1, 1).open, 1);
    EXPECT_EQ(MissionsOf(2, 3, 4).selected, 10);
    EXPECT_EQ(MissionsOf(3, 3, 4).open, 4);
    // The selected mission counts from 1 within its stage, so it can go straight into
    // MissionOrdinal: (2 - 1) * 10 + 10 = 20.
    EXPECT_EQ(MissionOrdinal(2, MissionsOf(2, 3, 4).selected), 20);
    struct Case {
        int cell, selected, selectedMission, current, mission, shown;
    };
    // The selected cell shows the selected mission, even on the current stage (last case: 7, not
    // 8). Among the others, a cell behind the current stage shows 10, the current one shows the
    // mission to be played (5), and one ahead of it shows 1.
    for (const Case& c : {Case{1, 1, 1, 1, 1, 1}, Case{2, 1, 1, 1, 1, 1}, Case{1, 2, 3, 2, 5, 10},
                          Case{2, 1, 10, 2, 5, 5}, Case{3, 3, 7, 3, 8, 7}}) {
        EXPECT_EQ(CellMission(c.cell, c.selected, c.selectedMission, c.current, c.mission), c.shown) << c.cell;
    }
}

TEST(StageRules, AWinMovesOnlyTheMissionToBePlayed) {
    SaveData save;
    save.CurrentStage = 1;
    save.StageMission = 10;
    save.ZombieStage = 10;
    // Winning the tenth mission carries over into the next stage: mission goes back to 1 while the
    // running ordinal goes on from 10 to 11.
    AdvanceAfterWin(save, 1, 10, 10);
    EXPECT_EQ(save.CurrentStage, 2);
    EXPECT_EQ(save.StageMission, 1);
    EXPECT_EQ(save.ZombieStage, 11);
    AdvanceAfterWin(save, 1, 4, 4);  // an earlier mission again
    EXPECT_EQ(save.CurrentStage, 2);
    EXPECT_EQ(save.StageMission, 1);
    EXPECT_EQ(save.ZombieStage, 11);
    AdvanceAfterWin(save, 2, 1, 11);
    EXPECT_EQ(save.StageMission, 2);
    EXPECT_EQ(save.ZombieStage, 12);
}

TEST(StageRules, BestStarsGrowTheListAndOnlyImprove) {
    std::vector<int> best;
    EXPECT_TRUE(KeepBestStars(best, 3, 2));
    // Ordinal 3 lands at index 2, and the missions skipped on the way are filled with 0 stars.
    EXPECT_EQ(best, std::vector<int>({0, 0, 2}));
    // An equal result also returns false, so true means that the list has changed.
    EXPECT_FALSE(KeepBestStars(best, 3, 2));
    EXPECT_FALSE(KeepBestStars(best, 3, 1));
    EXPECT_TRUE(KeepBestStars(best, 3, 3));
    EXPECT_EQ(best[2], 3);
}

TEST(StageRules, StreakTurnsOnEveryChangeOfFortune) {
    int streak = -1;
    // Each step starts from the result of the one before, so the order of the pairs matters: -1,
    // 0, 1, 0, -1. Both directions pass through 0 before the sign changes.
    for (const auto& [won, after] : std::vector<std::pair<bool, int>>{{true, 0}, {true, 1}, {false, 0}, {false, -1}}) {
        streak = NextStreak(streak, won);
        EXPECT_EQ(streak, after);
    }
}

int Stars(const std::vector<ResultRow>& rows) {
    return static_cast<int>(std::ranges::count(rows, true, &ResultRow::star));
}

TEST(StageRules, HealthStarsAreStrict) {
    struct Case {
        float health;
        int stars;
        std::string firstSuffix;
    };
    // The values sit on and just past the limits of 40, 60 and 80 percent: exactly 40 earns
    // nothing and exactly 80 stays at two stars. The colon in the first suffix is part of the
    // expected text and is absent at 40.
    for (const Case& c : {Case{40, 0, " > 40%"}, Case{41, 1, " > 40%:"}, Case{61, 2, " > 40%:"}, Case{80, 2, " > 40%:"},
                          Case{100, 3, " > 40%:"}}) {
        const auto rows = ResultRows(GameEnum::ZOMBIE_MODE, true, {.health = c.health, .maxHealth = 100});
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(Stars(rows), c.stars) << c.health;
        EXPECT_EQ(rows[0].suffix, c.firstSuffix);
        EXPECT_EQ(rows[1].suffix, " > 60%");
        EXPECT_EQ(rows[2].index, 2);
        EXPECT_FLOAT_EQ(rows[2].delay, 0.7f);
    }
    // Full health earns no star after a defeat, though the row keeps its limit text.
    const auto lost = ResultRows(GameEnum::ZOMBIE_MODE, false, {.health = 100, .maxHealth = 100});
    EXPECT_EQ(Stars(lost), 0);
    EXPECT_EQ(lost[2].suffix, " > 80%:");
}

TEST(StageRules, RowsOfTheOtherModes) {
    EXPECT_EQ(Stars(ResultRows(GameEnum::MULTIPLAY_MODE, true, {.streak = 1})), 2);
    EXPECT_EQ(Stars(ResultRows(GameEnum::MULTIPLAY_MODE, false, {.streak = 3})), 0);
    EXPECT_TRUE(ResultRows(GameEnum::SURVIVAL_MODE, true, {}).empty());
    EXPECT_TRUE(ResultRows(GameEnum::CHICKEN_MODE, false, {}).empty());
    // Round 4 yields a single row, yet its index is 2, so index can't be taken for the position in
    // the list.
    const auto final = ResultRows(GameEnum::MATCH_MODE, true, {.roundCount = 4});
    ASSERT_EQ(final.size(), 1u);
    EXPECT_EQ(final[0].textId, "1143");
    EXPECT_EQ(final[0].index, 2);
    // With round 2 lost, round 1 reads as won, round 2 takes the given result, and round 3, still
    // to come, shows only its number.
    const auto second = ResultRows(GameEnum::MATCH_MODE, false, {.roundCount = 2});
    EXPECT_EQ(second[0].suffix, " 1 WIN");
    EXPECT_EQ(second[1].suffix, " 2 LOSE");
    EXPECT_EQ(second[2].suffix, " 3 ");
    EXPECT_EQ(ResultRows(GameEnum::SINGLE_MODE, true, {.roundCount = 1})[1].suffix, " 2 ");
    EXPECT_TRUE(RowsShowWinBackground(GameEnum::SINGLE_MODE, true));
    EXPECT_FALSE(RowsShowWinBackground(GameEnum::ZOMBIE_MODE, true));
}

TEST(StageRules, TitlesTypeInWholeCharacters) {
    const std::string arabic = "الصحة > 40%";
    EXPECT_EQ(TypedPrefix(arabic, 0), "");
    EXPECT_EQ(TypedPrefix(arabic, 1), arabic);
    // The text has 11 characters but more bytes in UTF-8, so 2/11 must give two whole letters;
    // cutting by bytes could split one. Half of the five letters of "Leben" is 2.5, which rounds
    // down to 2.
    EXPECT_EQ(TypedPrefix(arabic, 2.f / 11.f), "ال");
    EXPECT_EQ(TypedPrefix("Leben", 0.5f), "Le");
}

TEST(StageRules, MoneyAndGoldByMode) {
    struct Case {
        GameEnum mode;
        RewardFacts facts;
        int money, gold;
    };
    // Survival at level 4 pays 200 money and 4 gold, and chicken mode pays gold only in the case
    // that was won. Three cases with nothing earned must come to exactly 0.
    const Case cases[] = {
        {GameEnum::ZOMBIE_MODE, {.won = true, .stars = 3, .moneyRoll = 29}, 870, 0},
        {GameEnum::ZOMBIE_MODE, {.won = false, .stars = 0, .moneyRoll = 20}, 0, 0},
        {GameEnum::MULTIPLAY_MODE, {.won = true, .rankLevel = 3, .playerKills = 12, .mvp = true}, 3600, 0},
        {GameEnum::SURVIVAL_MODE, {.endlessLevel = 4}, 200, 4},
        {GameEnum::DEATH_MODE, {.streakKills = 0}, 0, 0},
        {GameEnum::SPDEFENCE_MODE, {.kills = 0}, 0, 0},
        {GameEnum::MATCH_MODE, {.won = true, .matchLevel = 2, .roundCount = 3}, 600, 0},
        {GameEnum::CHICKEN_MODE, {.won = false, .rankLevel = 2, .playerKills = 3}, 230, 0},
        {GameEnum::CHICKEN_MODE, {.won = true, .rankLevel = 1, .playerKills = 5}, 600, 5},
    };
    for (const Case& c : cases) {
        const Purse purse = RewardPurse(c.mode, c.facts);
        EXPECT_EQ(purse.money, c.money) << static_cast<int>(c.mode);
        EXPECT_EQ(purse.gold, c.gold) << static_cast<int>(c.mode);
    }
}

TEST(StageRules, ZombieCellsOverManyDraws) {
    // The fixed seed makes the run repeatable, and 2000 rounds let the less likely first cells
    // turn up too. The checks inside the loop hold for whatever is drawn; sawTattoo proves that a
    // tattoo is reachable after a win.
    RandomSource random(5);
    bool sawTattoo = false;
    for (int i = 0; i < 2000; ++i) {
        const auto won = RewardCells(GameEnum::ZOMBIE_MODE, {.won = true, .ordinal = 4}, random);
        ASSERT_FALSE(won.empty());
        ASSERT_LE(won.size(), 4u);
        if (won[0].draw == CellDraw::GunOrSkill) {
            EXPECT_GE(won.size(), 2u);
            EXPECT_EQ(won[0].count, 14);
        }
        if (won[0].draw == CellDraw::PartOrEquip) EXPECT_LE(won.size(), 3u);
        if (won[0].draw == CellDraw::Tattoo) sawTattoo = true;
        const auto lost = RewardCells(GameEnum::ZOMBIE_MODE, {.won = false, .ordinal = 4}, random);
        ASSERT_EQ(lost.size(), 1u);
        EXPECT_NE(lost[0].draw, CellDraw::Tattoo);
        if (lost[0].draw == CellDraw::GunOrSkill) EXPECT_EQ(lost[0].count, 5);
    }
    EXPECT_TRUE(sawTattoo);
    EXPECT_TRUE(RewardCells(GameEnum::SPDEFENCE_MODE, {.kills = 0}, random).empty());
    EXPECT_EQ(RewardCells(GameEnum::CHICKEN_MODE, {.won = false, .playerKills = 3}, random)[0].count, 3);
    EXPECT_EQ(RewardCells(GameEnum::MULTIPLAY_MODE, {.won = true, .rankLevel = 3}, random)[0].count, 30);
}

TEST(StageRules, APlayerWithoutSkillsGetsGuns) {
    EXPECT_EQ(GunOrSkill(0.1f, true), CardEnum::SKILL);
    EXPECT_EQ(GunOrSkill(0.1f, false), CardEnum::WEAPON);
    EXPECT_EQ(GunOrSkill(0.5f, true), CardEnum::WEAPON);
    // The limit itself belongs to EQUIP: 0.79 is still a weapon part, 0.8 no longer is.
    EXPECT_EQ(PartOrEquip(0.79f), CardEnum::WEAPONEQUIP);
    EXPECT_EQ(PartOrEquip(0.8f), CardEnum::EQUIP);
}

TEST(StageRules, EventsWhenTheRewardsOpen) {
    const auto zombie = ResultEvents(GameEnum::ZOMBIE_MODE, {.ordinal = 7, .won = true, .stars = 2});
    ASSERT_EQ(zombie.size(), 1u);
    EXPECT_EQ(zombie[0].id, "7");
    EXPECT_EQ(zombie[0].nextId, "8");
    // The result is the stars plus one, 2 + 1 = 3, while chicken mode below reports "0" for a
    // defeat.
    EXPECT_EQ(zombie[0].result, "3");
    EXPECT_EQ(ResultEvents(GameEnum::ZOMBIE_MODE, {.ordinal = 7, .won = false})[0].nextId, "7");
    const auto fight = ResultEvents(GameEnum::MATCH_MODE, {.won = true, .matchLevel = 2, .roundCount = 3});
    ASSERT_EQ(fight.size(), 2u);
    // Level and round share one id: 2 * 100 + 3 = 203, and the win leads on to round 4, 204.
    EXPECT_EQ(fight[1].id, "203");
    EXPECT_EQ(fight[1].nextId, "204");
    EXPECT_EQ(ResultEvents(GameEnum::SPDEFENCE_MODE, {.teachLevel = true})[1].reason, "MULTIPLAY_MODE");
    EXPECT_EQ(ResultEvents(GameEnum::CHICKEN_MODE, {.won = false})[0].result, "0");
    EXPECT_TRUE(ResultEvents(GameEnum::SINGLE_MODE, {}).empty());
}

}  // namespace
}  // namespace qm::test
