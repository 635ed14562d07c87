/*
 * Checks the rules behind the hub as plain functions, with no world or save: wrapping counts, rows
 * past a table's end, language choice, calendar days, bag order, upgrade costs, gun wear and the
 * drawing of rivals. The Wear tests share a fixture that holds one gun's points and time, which
 * WarmGun and CoolGun change in place, so a test sets them, makes the call and reads the fields
 * again.
 */
#include "engine/core/Strings.h"
#include "game/data/HubRules.h"
#include "game/data/PropValues.h"
#include "game/data/Rivals.h"
#include "game/data/WeaponWear.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

TEST(MatchScenes, TheCycleRunsFromOneToThirteen) {
    // The remainder by 13 picks the scene, and a remainder of 0 counts as 13: 14 gives 1, while 26
    // and 0 both give 13.
    const std::vector<std::pair<int, int>> cases{{13, 13}, {26, 13}, {0, 13}, {14, 1}, {1, 1}, {12, 12}};
    for (const auto& [count, id] : cases) EXPECT_EQ(MatchSceneId(count), id) << count << " matches";
}

ZombieModeData Wave(int id, float hp, float damage, float number) {
    ZombieModeData wave;
    wave.Id = id;
    wave.Type = "1&2";
    wave.HpRadio = hp;
    wave.DmgRadio = damage;
    wave.Number = number;
    wave.InitSpan = 1.5f;
    return wave;
}

TEST(ZombieWaves, AWavePastTheTableGrowsFromItsLastRow) {
    std::vector<ZombieModeData> rows;
    for (int id = 1; id <= 20; ++id) rows.push_back(Wave(id, 1, 1, 10));
    // The last row differs from the others, so the results show where growth starts. Wave 25 lies
    // 5 past it: health goes from 2.0 to 2.05, damage from 1.5 to 2.0 and number from 30 to 31.5,
    // while type and span carry over.
    rows.back() = Wave(20, 2.0f, 1.5f, 30);

    const ZombieModeData beyond = ZombieModeOrBeyond(rows, 25);
    EXPECT_EQ(beyond.Id, 25);
    EXPECT_FLOAT_EQ(beyond.HpRadio, 2.05f);
    EXPECT_FLOAT_EQ(beyond.DmgRadio, 2.0f);
    EXPECT_FLOAT_EQ(beyond.Number, 31.5f);
    EXPECT_EQ(beyond.Type, "1&2");
    EXPECT_EQ(beyond.InitSpan, 1.5f);
    EXPECT_EQ(rows.size(), 20u) << "the table is left as it was";
    EXPECT_EQ(ZombieModeOrBeyond(rows, 3).Number, 10) << "a row that exists is taken as it is";
}

TEST(ZombieWaves, TypesAreListedByLevelWithGapsKept) {
    auto zombie = [](std::string name, int level) {
        ZombieData row;
        row.Name = std::move(name);
        row.Level = level;
        return row;
    };
    // Level n fills list n - 1. The highest level, 3, sets the size, so level 2 keeps an empty
    // list, and Bot at level 0 is left out.
    const std::vector<ZombieData> rows{zombie("Walker", 1), zombie("Bot", 0), zombie("Brute", 3), zombie("Crawler", 1)};
    const std::vector<std::vector<std::string>> levels = ZombieTypesByLevel(rows);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_THAT(levels[0], ElementsAre("Walker", "Crawler"));
    EXPECT_THAT(levels[1], IsEmpty());
    EXPECT_THAT(levels[2], ElementsAre("Brute"));
    EXPECT_THAT(ZombieTypesByLevel({}), IsEmpty());
}

TEST(Languages, EachCodeFindsItsColumn) {
    LanguageData row;
    row.English = "en";
    row.Germany = "de";
    row.Korean = "ko";
    row.Chinese = "zh";
    row.Japanese = "ja";
    row.Arabic = "ar";
    row.Portugal = "pt";
    row.Russian = "ru";
    // Codes 6 and 40 share the Chinese column. Codes without a column of their own, here 41, 0 and
    // -3, fall back to English.
    const std::vector<std::pair<int, std::string>> cases{{1, "ar"},  {6, "zh"},  {40, "zh"}, {15, "de"},
                                                         {22, "ja"}, {23, "ko"}, {28, "pt"}, {30, "ru"},
                                                         {10, "en"}, {41, "en"}, {0, "en"},  {-3, "en"}};
    for (const auto& [code, text] : cases) EXPECT_EQ(TextIn(row, code), text) << "code " << code;
}

TEST(DailyCollect, ANewDateCountsAcrossTheYearsEnd) {
    using namespace std::chrono;
    const auto at = [](year_month_day day, int hour) {
        return DateTime(WallClock::TimePoint(local_days(day).time_since_epoch() + hours(hour)));
    };
    // A comparison of the day of the year alone would see 365 fall to 1 here, and would see 64
    // twice in the next case.
    EXPECT_TRUE(IsLaterDay(at(2026y / December / 31, 12), at(2027y / January / 1, 12))) << "the day of the year fell";
    EXPECT_TRUE(IsLaterDay(at(2025y / March / 5, 12), at(2026y / March / 5, 12))) << "the day of the year is the same";
    EXPECT_FALSE(IsLaterDay(at(2026y / March / 5, 10), at(2026y / March / 5, 14)));
    EXPECT_FALSE(IsLaterDay(at(2026y / March / 6, 12), at(2026y / March / 5, 12)));
    EXPECT_TRUE(IsLaterDay(DateTime(), at(2026y / March / 5, 12))) << "never collected";
}

TEST(GunIcons, AFileNamesItsGunUpToTheFirstPoint) {
    EXPECT_EQ(GunNameOfIconFile("M4.A1.png"), "M4");
    EXPECT_EQ(GunNameOfIconFile("Viper.png"), "Viper");
    // Only the plain digits 1, 2 and 3 stay; the full-width ３ is dropped, or the result would have
    // four digits.
    EXPECT_EQ(RemoveNotNumber("a1b2 ３c3"), "123");
}

// Zeroes the four stats, then sets one by slot, speed for shoes and defence for the rest, so that
// no other stat can affect the order.
EquipData Piece(EquipEnum slot, float stat, float strengthen = 0) {
    EquipData piece;
    piece.EquipEnum = slot;
    piece.Defence = piece.Health = piece.MoveSpeed = piece.Damage = 0;
    (slot == EquipEnum::Shoe ? piece.MoveSpeed : piece.Defence) = stat;
    piece.Strengthen = strengthen;
    return piece;
}

TEST(Bags, EquipmentSortsBySlotThenStrengthenedStatAndDropsEmptyCells) {
    std::vector<std::optional<EquipData>> bag{std::nullopt, Piece(EquipEnum::Shoe, 5), Piece(EquipEnum::Helmet, 14),
                                              std::nullopt, Piece(EquipEnum::Helmet, 10, 50)};
    // Within a slot the larger stat comes first, after strengthening: 10 with 50 percent is 15 and
    // goes ahead of 14. The two empty cells vanish, so five become three.
    SortEquipBag(bag);
    ASSERT_EQ(bag.size(), 3u);
    EXPECT_EQ(bag[0]->Defence, 10) << "10 strengthened by half counts as 15";
    EXPECT_EQ(bag[1]->Defence, 14);
    EXPECT_EQ(bag[2]->EquipEnum, EquipEnum::Shoe);
}

TEST(Bags, WeaponPartsSortBySlotThenTheirOwnStat) {
    auto part = [](WeaponEquipEnum slot, float damage, int bullet) {
        WeaponEquipData row;
        row.WeaponEquipEnum = slot;
        row.Damage = damage;
        row.Bullet = bullet;
        return row;
    };
    std::vector<std::optional<WeaponEquipData>> bag{part(WeaponEquipEnum::Clip, 99, 5), std::nullopt,
                                                    part(WeaponEquipEnum::Clip, 1, 20),
                                                    part(WeaponEquipEnum::Bullet, 7, 0)};
    SortWeaponPartBag(bag);
    ASSERT_EQ(bag.size(), 3u);
    EXPECT_EQ(bag[0]->WeaponEquipEnum, WeaponEquipEnum::Bullet);
    EXPECT_EQ(bag[1]->Bullet, 20) << "a clip goes by its bullets, not its damage";
    EXPECT_EQ(bag[2]->Bullet, 5);
}

TEST(UpgradeCosts, CardsGrowWithTheLevel) {
    const WeaponPropRange guns;
    const SkillPropRange skills;
    // Guns are counted from level 0 and skills from level 1, and both start at 10 cards. A gun at
    // level 50 goes no higher.
    EXPECT_EQ(guns.CardsToUpgrade(0), 10);
    EXPECT_EQ(guns.CardsToUpgrade(4), 30);
    EXPECT_FALSE(guns.CanUpgrade(50));
    EXPECT_EQ(skills.CardsToUpgrade(1), 10);
    EXPECT_EQ(skills.CardsToUpgrade(3), 30);
}

TEST(Values, AddFieldByFieldAndPrintForTheLog) {
    const PlayerPropValue player = PlayerPropValue{1, 2, 3, 4} + PlayerPropValue{10, 20, 30, 40};
    EXPECT_EQ(player, (PlayerPropValue{11, 22, 33, 44}));
    EXPECT_EQ(player.ToString(), "Health:11 Defence:22 MoveSpeed:33 Damage:44");
    const GunPropValue gun = GunPropValue{1.5f, 30, 2, 3, 4, 5} + GunPropValue{1, 3, 1, 1, 1, 1};
    EXPECT_EQ(gun.ammunition, 33);
    EXPECT_EQ(gun.ToString(), "Firepower:2.5 Ammunition:33 CriticalStrike:3 Accuracy:4");
    EXPECT_EQ((SkillPropValue{100, 16.2f, 3, 8}).ToString(), "Damage:100 CD:16.2 Duration:3 Range:8");
}

// Wear ----------------------------------------------------------------------------------------------------------

class Wear : public ::testing::Test {
protected:
    static constexpr int kPeriod = 300;
    DateTime now = DateTime::Now();
    int wastage = 0;
    DateTime time;

    // GunWear refers to the two fields, so a call on this temporary still changes the fixture.
    GunWear Gun() { return {wastage, time}; }
    // A negative age puts the time ahead of now, as after a clock set back.
    void Worn(int points, double secondsAgo) {
        wastage = points;
        time = now.Plus(-secondsAgo);
    }
    double SecondsBack() const { return now.SecondsSince(time); }
};

TEST_F(Wear, ALaunchDecaysFirstAndKeepsThePartOfAPeriodAlreadyPassed) {
    struct Case {
        int wear;
        double ago;
        int after;
        double back;
    };
    // 700 seconds are two periods of 300 and 100 over: 4 points fall to 2, the launch makes 3, and
    // the time stays 100 back. A gun with no wear drops the remainder, since 5000 leaves 200 but
    // the time becomes now; one that decays to zero keeps it, as 2000 shows.
    const std::vector<Case> cases{{0, 5000, 1, 0}, {4, 700, 3, 100}, {3, 299, 4, 299}, {2, 2000, 1, 200}};
    for (const Case& c : cases) {
        Worn(c.wear, c.ago);
        WarmGun(Gun(), now, kPeriod);
        EXPECT_EQ(wastage, c.after) << c.wear << " points, " << c.ago << " s";
        EXPECT_NEAR(SecondsBack(), c.back, 1e-3);
    }
}

TEST_F(Wear, TheRefreshTakesOnlyWholePeriodsAndNeverGoesBelowZero) {
    Worn(3, 299);
    const DateTime before = time;
    CoolGun(Gun(), now, kPeriod);
    EXPECT_EQ(wastage, 3);
    EXPECT_EQ(time, before) << "less than a period leaves the gun alone";

    Worn(2, 2000);
    CoolGun(Gun(), now, kPeriod);
    EXPECT_EQ(wastage, 0);
    EXPECT_NEAR(SecondsBack(), 200, 1e-3);
}

TEST_F(Wear, ATimeNeverSetDoesNotOverflow) {
    wastage = 7;
    time = DateTime();
    const WearDecay decay = DecayOf(time, now, kPeriod);
    // More points than INT32_MAX / 300 means that the seconds themselves passed the 32-bit range,
    // so they have to be counted wider.
    EXPECT_GT(decay.points, int64_t{INT32_MAX} / kPeriod) << "two thousand years of seconds";
    CoolGun(Gun(), now, kPeriod);
    EXPECT_EQ(wastage, 0);
    wastage = 7;
    time = DateTime();
    WarmGun(Gun(), now, kPeriod);
    EXPECT_EQ(wastage, 1);
}

TEST_F(Wear, AClockSetBackAddsNoWear) {
    Worn(5, -4000);
    const DateTime ahead = time;
    CoolGun(Gun(), now, kPeriod);
    EXPECT_EQ(wastage, 5);
    EXPECT_EQ(time, ahead);
    WarmGun(Gun(), now, kPeriod);
    EXPECT_EQ(wastage, 6) << "a launch still adds its point, and no more";
    // The launch brings a time from the future back to now; left ahead, it would hold off cooling
    // until the clock caught up.
    EXPECT_EQ(time, now);
}

// Rivals ---------------------------------------------------------------------------------------------------------

TEST(Rivals, TenComeEachFromTheirOwnTenthAndAreDrawnOnce) {
    std::vector<std::string> pool;
    // 847 names make ten groups of 84, so rival k comes from 84k up to 84k + 83, and the last
    // seven names are out of reach.
    for (int i = 0; i < 847; ++i) pool.push_back(Format("Name{}", i));
    std::vector<std::string> names;
    std::vector<int> avatars;
    std::vector<int> countries;
    RandomSource random(7);
    DrawRivals(pool, {names, avatars, countries}, random);
    ASSERT_EQ(names.size(), 10u);
    ASSERT_EQ(avatars.size(), 10u);
    ASSERT_EQ(countries.size(), 10u);
    for (size_t k = 0; k < names.size(); ++k) {
        const auto index = std::ranges::find(pool, names[k]) - pool.begin();
        EXPECT_GE(index, 84 * static_cast<long>(k));
        EXPECT_LT(index, 84 * static_cast<long>(k + 1));
        EXPECT_TRUE(avatars[k] >= 1 && avatars[k] <= 24) << avatars[k];
        EXPECT_TRUE(countries[k] >= 1 && countries[k] <= 42) << countries[k];
    }

    const std::vector<std::string> kept = names;
    const std::vector<int> keptAvatars = avatars;
    // Lists already filled are left alone, although the random source has moved on since the first
    // draw.
    DrawRivals(pool, {names, avatars, countries}, random);
    EXPECT_EQ(names, kept);
    EXPECT_EQ(avatars, keptAvatars);
}

}  // namespace
}  // namespace qm::test
