/*
 * Pins the menu's rules to worked values: gun heat, power, experience, the first panel, free guns,
 * the rating prompt and the soldier's hold. The cases build small data by hand, call a rule and
 * compare the result. Some rules also change what they are given, so their cases repeat the call
 * and read the player or save back afterwards. The first-panel case works on the shared
 * GameManager and runs on the world fixture; the others keep their data local.
 */
#include "game/data/GameManager.h"
#include "game/menu/MenuRules.h"
#include "game/menu/PlayerModelCtrl.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using namespace menu;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// The percentage is 10 minus the wastage, so 35 reads -25%. The text colour blends from the first
// colour at 0 to the second at 10 and stays there. The arrow fades in past 10 by a fiftieth a
// point: 11 gives 1/50 = 0.02, 35 gives 25/50 = 0.5, and from 60 on it is fully opaque.
TEST(GunHeat, ReadsColdUpToTenAndHotBeyond) {
    struct Case {
        int wastage;
        std::string text;
        Color textColor;
        float arrowAlpha;
    };
    for (const Case& c : std::vector<Case>{{0, "COLD (+10%)", kGreen, 0},
                                           {10, "COLD (+0%)", kRed, 0},
                                           {11, "HOT (-1%)", kRed, 0.02f},
                                           {35, "HOT (-25%)", kRed, 0.5f},
                                           {60, "HOT (-50%)", kRed, 1},
                                           {80, "HOT (-70%)", kRed, 1}}) {
        const HeatLook look = HeatOf(c.wastage, kGreen, kRed);
        EXPECT_EQ(look.text, c.text) << c.wastage;
        EXPECT_EQ(look.textColor, c.textColor) << c.wastage;
        EXPECT_FLOAT_EQ(look.arrowColor.a, c.arrowAlpha) << c.wastage;
    }
    EXPECT_FLOAT_EQ(HeatOf(5, kGreen, kRed).textColor.r, 0.5f) << "half way from green to red";
}

TEST(PowerRating, AddsStatSharesGunLevelsPartsAndRankPower) {
    const PlayerPropValue max{1000, 90, 200, 2000};
    const PlayerPropValue half{500, 45, 100, 1000};
    OrderedMap<int, SaveGunData> guns;
    // Half of each maximum earns 4500, so a full stat is worth 9000 and the four halves together
    // make 18000.
    EXPECT_EQ(PowerOf(half, max, guns, 0), 4 * 4500);
    guns[1] = SaveGunData(3, 1);  // 5 + 5.8 + 6.728, each rounded
    guns[2] = SaveGunData(0, 0);  // an unowned gun counts as well; level 0 adds nothing
    WeaponEquipData part;
    // A part counts double its RadioValue. Rounding half up would turn 50.5 into 51 and break the
    // sum below.
    part.RadioValue = 25.25f;  // 50.5 rounds to even
    guns[2].WeaponEquipEquipDic[1] = part;
    EXPECT_EQ(PowerOf(half, max, guns, 120), 18000 + 5 + 6 + 7 + 50 + 120);
}

TEST(Experience, TenPointsMakeALevelAndAStoredOverflowSettles) {
    // Starts at level 4 with 8 points. The first star lights pip 8, the second lights pip 9 and
    // completes the ten, and the third lights pip 0 of level 5, leaving 1 point.
    PlayerData player(0, 0, 4, 8, 0, 0, 0, 0);
    std::vector<int> lit;
    std::vector<bool> ups;
    for (int star = 0; star < 3; ++star) {
        const ExpStep step = AddExpPoint(player);
        lit.push_back(step.litPip);
        ups.push_back(step.levelledUp);
    }
    EXPECT_EQ(lit, (std::vector<int>{8, 9, 0}));
    EXPECT_EQ(ups, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(player.PlayerLevel, 5);
    EXPECT_EQ(player.PlayerExp, 1);

    // The added point makes 24, which settles as two levels and 4 left over, all in one call.
    PlayerData damaged(0, 0, 2, 23, 0, 0, 0, 0);
    EXPECT_EQ(AddExpPoint(damaged).litPip, 9) << "a pip past the last is never lit";
    EXPECT_EQ(damaged.PlayerLevel, 4);
    EXPECT_EQ(damaged.PlayerExp, 4);
    // Settling adds no point of its own: 12 becomes one level and 2 points. The return value is
    // the number of levels gained, so a second call gives 0.
    PlayerData stored(0, 0, 1, 12, 0, 0, 0, 0);
    EXPECT_EQ(SettleStoredExp(stored), 1);
    EXPECT_EQ(stored.PlayerLevel, 2);
    EXPECT_EQ(stored.PlayerExp, 2);
    EXPECT_EQ(SettleStoredExp(stored), 0);
}

// The target is the star's index plus the points held, going round after pip 9: star 2 on 8 points
// lands on 0. Points beyond the row are held at the last pip first, so 14 gives 9 and not 4.
TEST(Experience, StarsLandInTheNextPipsAndGoRoundPastTheLast) {
    EXPECT_EQ(StarTargetPip(0, 8), 8);
    EXPECT_EQ(StarTargetPip(2, 8), 0);
    EXPECT_EQ(StarTargetPip(9, 0), 9);
    EXPECT_EQ(StarTargetPip(9, 1), 0);
    EXPECT_EQ(StarTargetPip(0, 14), 9);
}

class FirstPanels : public WorldTest {
protected:
    // Leaves logging on for the next test, whatever state a case left the switch in.
    ~FirstPanels() override { Log::SetEnabled(true); }
};

// Each row clears one more flag from the front and leaves the later ones set, which proves the
// order of precedence and not just the mapping.
TEST_F(FirstPanels, TheModeOfTheLastBattleChoosesThePanel) {
    struct Case {
        bool matching, chicken, task, rank, stage;
        UIPanelType type;
        FirstPanel::Tab tab;
    };
    using enum FirstPanel::Tab;
    for (const Case& c :
         std::vector<Case>{{true, true, true, true, true, UIPanelType::UIFightPanel, Tournament},
                           {false, true, true, true, true, UIPanelType::UIChickenPanel, None},
                           {false, false, true, true, true, UIPanelType::UIMissionPanel, None},
                           {false, false, false, true, true, UIPanelType::UIMatchPanel, None},
                           {false, false, false, false, true, UIPanelType::UIStagePanel, None},
                           {false, false, false, false, false, UIPanelType::UIMainContentPanel, Home}}) {
        // The instance is shared between rows, so all five flags are written anew; otherwise the
        // rank flag cleared by the mission row would leak into the next one.
        GameManager& state = GameManager::Instance();
        state.IsMatching = c.matching;
        state.IsChickenMode = c.chicken;
        state.IsTaskMode = c.task;
        state.IsRankMatching = c.rank;
        state.IsStageMode = c.stage;
        const FirstPanel first = ChooseFirstPanel(state);
        EXPECT_EQ(first.type, c.type);
        EXPECT_EQ(first.tab, c.tab);
        // Choosing the mission panel also clears the rank flag. The other choices leave it as it
        // was.
        EXPECT_EQ(state.IsRankMatching, c.rank && !(c.task && !c.chicken && !c.matching));
    }
}

TEST(FreeGun, OffersUnheldOneStarGunsAndNeverTheSameTwiceInARow) {
    std::vector<GunData> table(6);
    for (int i = 0; i < 6; ++i) {
        // Gun 1 is owned and gun 9 has two stars. Guns 33, 35 and 36 are unheld one-star guns and
        // still must not be offered, which leaves gun 2 alone.
        table[i].ID = std::vector<int>{1, 2, 33, 35, 36, 9}[i];
        table[i].Star = 1;
    }
    table[5].Star = 2;
    OrderedMap<int, SaveGunData> owned;
    owned[1] = SaveGunData(1, 1);
    const std::vector<GunData> candidates = FreeGunCandidates(table, owned);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].ID, 2);
    EXPECT_EQ(PickFreeGun(candidates, 0, 2)->ID, 2) << "the only candidate may come again";
    EXPECT_FALSE(PickFreeGun({}, 0, 0));

    std::vector<GunData> three(3);
    for (int i = 0; i < 3; ++i) three[i].ID = 10 + i;
    // The second argument is the index to try and the third the ID offered last time. Index 1 is
    // gun 11; when that was the last offer, the pick moves on to the next entry.
    EXPECT_EQ(PickFreeGun(three, 1, 0)->ID, 11);
    EXPECT_EQ(PickFreeGun(three, 1, 11)->ID, 12);
    EXPECT_EQ(PickFreeGun(three, 2, 12)->ID, 10) << "wraps to the first";
}

// A due turn moves ShowRateLevel on by the interval and lengthens the interval by one: 3, then +4
// = 7, +5 = 12, +6 = 18, +7 = 25.
TEST(RatePrompt, FallsDueOnAGrowingScheduleUntilTheRewardIsTaken) {
    SaveData save;
    save.ShowRateLevel = 3;
    save.RateShowInterval = 4;
    std::vector<int> due;
    for (int total = 0; total <= 26; ++total) {
        save.GamePlayTotal = total;
        if (TakeRateTurn(save)) due.push_back(total);
    }
    EXPECT_EQ(due, (std::vector<int>{3, 7, 12, 18, 25}));
    // The total is put exactly on the next due turn, so the refusal can come only from IsShowRate.
    save.GamePlayTotal = save.ShowRateLevel;
    save.IsShowRate = 1;
    EXPECT_FALSE(TakeRateTurn(save));
}

// The first four rows are named exceptions: SMG3 and SMG8 share a kind but hold differently, and
// RPG is filed as a rifle yet does not get the rifle's 4. The remaining names fall through to the
// hold of their kind.
TEST(MenuSoldier, HoldsAGunByItsNameFirstAndThenByItsKind) {
    struct Case {
        std::string name;
        WeaponTypeEnum type;
        int state;
    };
    using enum WeaponTypeEnum;
    for (const Case& c : std::vector<Case>{{"ShotGun6", ShotGun, 2},
                                           {"SMG3", Submachine, 2},
                                           {"SMG8", Submachine, 1},
                                           {"RPG", Rifle, 3},
                                           {"WrenP9", Psitol, 3},
                                           {"SparrowS5", Submachine, 0},
                                           {"HarrierR4", Rifle, 4},
                                           {"HeronL7", Sniper, 2},
                                           {"BoarS12", ShotGun, 1}}) {
        GunData gun;
        gun.GunName = c.name;
        gun.WeaponTypeEnum = c.type;
        EXPECT_EQ(PlayerModelCtrl::HoldStateOf(gun, 7), c.state) << c.name;
    }
    GunData odd;
    odd.WeaponTypeEnum = static_cast<WeaponTypeEnum>(9);
    EXPECT_EQ(PlayerModelCtrl::HoldStateOf(odd, 7), 7) << "a kind outside the table keeps the hold";
}

}  // namespace
}  // namespace qm::test
