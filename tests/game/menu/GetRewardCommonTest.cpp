/*
 * Checks how rewards are rolled: the quality of a drawn item, the star and stat that follow from
 * it, and the finished parts and pieces. Frequencies are measured over many draws and compared
 * with the expected shares within four standard deviations, while band edges and stat formulas are
 * checked at exact values. The later tests need a fresh save and the loaded tables, which their
 * fixture sets up.
 */
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "game/data/MediumManager.h"
#include "game/menu/GetRewardCommon.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

constexpr int kDraws = 200000;

/// How often each quality comes up in a seeded run of the roll.
std::map<int, double> QualityShares(bool isHigh, int increase) {
    // Replaces the shared generator with one of fixed seed, so each call measures the same
    // sequence and a result can be repeated.
    Random = RandomSource(11);
    std::map<int, double> shares;
    for (int i = 0; i < kDraws; ++i) shares[GetRewardCommon::Instance().GetEquipPropRandom(isHigh, increase)] += 1;
    for (auto& [quality, share] : shares) share /= kDraws;
    return shares;
}

double BandShare(const std::map<int, double>& shares, int first, int last) {
    double sum = 0;
    // A quality that was never drawn has no entry and counts as 0. The map is const, so the lookup
    // must not insert one.
    for (int quality = first; quality <= last; ++quality) sum += shares.contains(quality) ? shares.at(quality) : 0;
    return sum;
}

// A band is five neighbouring qualities with a common share, for example 46 to 50 at 0.005 for the
// high roll. For that share the tolerance is 4 * sqrt(0.005 * 0.995 / 200000), about 0.00063.
TEST(QualityRoll, EachBandComesUpAsOftenAsItsShare) {
    struct Case {
        bool isHigh;
        int first;
        double share;
    };
    const std::map<int, double> high = QualityShares(true, 0);
    const std::map<int, double> normal = QualityShares(false, 0);
    for (const Case& band :
         {Case{true, 46, 0.005}, Case{true, 21, 0.15}, Case{true, 16, 0.3}, Case{true, 6, 0.1}, Case{true, 1, 0.05},
          Case{false, 46, 0.0005}, Case{false, 16, 0.03}, Case{false, 6, 0.18}, Case{false, 1, 0.7}}) {
        const double measured = BandShare(band.isHigh ? high : normal, band.first, band.first + 4);
        // Four standard deviations of a share measured over so many draws.
        const double tolerance = 4 * std::sqrt(band.share * (1 - band.share) / kDraws);
        EXPECT_NEAR(measured, band.share, tolerance) << (band.isHigh ? "high " : "normal ") << band.first;
    }
    // The lowest and highest keys of the ordered map are the extremes drawn, which pins the range
    // to 1 to 50.
    EXPECT_EQ(high.begin()->first, 1);
    EXPECT_EQ(high.rbegin()->first, 50);
}

TEST(QualityRoll, AnIncreaseRaisesTheFloorAndIsClampedAtTheTop) {
    const std::map<int, double> shares = QualityShares(true, 2);
    // An increase of 2 moves the lowest quality from 1 to 3, while the highest stays at 50.
    EXPECT_EQ(shares.begin()->first, 3);
    EXPECT_EQ(shares.rbegin()->first, 50);
    // The top band becomes 48 to 52, and three fifths of it land on 50.
    EXPECT_NEAR(shares.at(50), 0.005 * 3 / 5, 0.0006);
}

TEST(MatchRoll, ItsBandsWidenWithTheTournamentLevel) {
    struct Case {
        float draw;
        int level;
        int start;
    };
    // The cases sit on both sides of a band edge. At level 99 the top band ends between 0.0098 and
    // 0.0100 and the band from 11 ends at 0.495. At level 1 that last edge is 0.005. A draw equal
    // to the edge belongs to the lower band.
    for (const Case& c : {Case{0.0098f, 99, 41}, Case{0.0100f, 99, 31}, Case{0.4949f, 99, 11}, Case{0.495f, 99, 1},
                          Case{0.0049f, 1, 11}, Case{0.005f, 1, 1}, Case{0.00009f, 1, 41}}) {
        EXPECT_EQ(GetRewardCommon::MatchBandStart(c.draw, c.level), c.start) << c.draw << " at level " << c.level;
    }
}

TEST(RolledPiece, TakesItsStarAndSlotStatFromTheRoll) {
    struct Case {
        int roll;
        int star;
    };
    // Ten rolls share a star: 1 to 10 give one star, 11 starts the second and 41 to 50 give five.
    for (const Case& c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{30, 3}, Case{31, 4}, Case{41, 5}, Case{50, 5}}) {
        EXPECT_EQ(GetRewardCommon::StarOf(c.roll), c.star) << c.roll;
    }
    // Both shoe values lie on 10 + 1.8 * roll: 100 for a roll of 50 and 11.8 for a roll of 1.
    EXPECT_FLOAT_EQ(GetRewardCommon::EquipStatOf(EquipEnum::Shoe, 50), 100);
    EXPECT_FLOAT_EQ(GetRewardCommon::EquipStatOf(EquipEnum::Shoe, 1), 11.8f);
    EXPECT_FLOAT_EQ(GetRewardCommon::EquipStatOf(EquipEnum::Glove, 25), 775);
    EXPECT_FLOAT_EQ(GetRewardCommon::EquipStatOf(EquipEnum::Glass, 50), 35);
    EXPECT_FLOAT_EQ(GetRewardCommon::EquipStatOf(EquipEnum::Medicine, 0), 10);
}

/// The shipped tables and a new save brought up to date.
class Rewards : public WorldTest {
protected:
    Rewards() {
        // The default save is put in place before the manager is first asked for in this fixture.
        SaveData::Reset(SaveData::GetDefaultSaveData());
        MediumManager::Instance();
        Step();
    }
    // The save is shared by the whole process, so it is reset for the next test.
    ~Rewards() override { SaveData::Reset(); }

    static const MediumManager& Hub() { return MediumManager::Instance(); }
    static const GetRewardCommon& Generator() { return GetRewardCommon::Instance(); }
};

TEST_F(Rewards, ARolledPartOrPieceIsTheRowOfItsSlotAndStar) {
    for (int i = 0; i < 300; ++i) {
        // No template is given, so the generator chooses the slot. The loop index alternates the
        // high flag and runs the increase through 0, 1 and 2.
        const WeaponEquipData part = Generator().GetAWeaponEquipData(nullptr, i % 2 == 0, i % 3);
        ASSERT_EQ(part.Star, GetRewardCommon::StarOf(static_cast<int>(part.RadioValue)));
        // The name is the slot's name followed by the star, as in "Clip3", and must agree with the
        // table row of the same ID.
        ASSERT_EQ(part.Name, EnumName(part.WeaponEquipEnum) + std::to_string(part.Star));
        const auto row = std::ranges::find(Hub().GetWeaponEquipDatas(), part.ID, &WeaponEquipData::ID);
        ASSERT_EQ(row->Name, part.Name);
        if (part.WeaponEquipEnum == WeaponEquipEnum::Clip) {
            ASSERT_EQ(static_cast<float>(part.Bullet), part.RadioValue) << "a clip stores the roll as a whole number";
        }

        const EquipData piece = Generator().GetAEquipData(nullptr, false, 0);
        ASSERT_EQ(std::ranges::find(Hub().GetEquipDatas(), piece.ID, &EquipData::ID)->Name, piece.Name);
        const float stat = GetRewardCommon::EquipStatOf(piece.EquipEnum, static_cast<int>(piece.RadioValue));
        // The slot decides which of the four fields holds the rolled stat, so the largest of them
        // is compared.
        ASSERT_EQ(std::max({piece.Defence, piece.Health, piece.MoveSpeed, piece.Damage}), stat) << piece.ToString();
    }
}

TEST_F(Rewards, AGivenTemplateKeepsItsSlotAndOtherColumns) {
    EquipData shoe = Hub().GetEquipDatas().front();
    shoe.EquipEnum = EquipEnum::Shoe;
    // The 7 and the 20 are marks: neither belongs to the stat a shoe rolls, so both must come
    // through unchanged while star and name follow the new roll.
    shoe.Defence = 7;
    shoe.Strengthen = 20;
    const EquipData rolled = Generator().GetAMatchEquipData(&shoe);
    EXPECT_EQ(rolled.EquipEnum, EquipEnum::Shoe);
    EXPECT_EQ(rolled.Defence, 7);
    EXPECT_EQ(rolled.Strengthen, 20);
    EXPECT_EQ(rolled.Name, Format("Shoe{}", rolled.Star));
    EXPECT_LE(rolled.RadioValue, 10) << "the first tournament level rolls low unless it is lucky";
}

TEST_F(Rewards, TheTournamentRollClimbsWithTheLevel) {
    SaveData::Instance().MatchLevel = 99;
    std::map<int, double> bands;
    // Folds a roll to the first quality of its band of ten: 37 becomes 36 / 10 * 10 + 1 = 31.
    for (int i = 0; i < kDraws; ++i) bands[(Generator().GetMatchEquipPropRandom() - 1) / 10 * 10 + 1] += 1.0 / kDraws;
    const std::map<int, double> expected{{41, 0.0099}, {31, 0.0297}, {21, 0.0594}, {11, 0.396}, {1, 0.505}};
    for (const auto& [start, share] : expected) {
        EXPECT_NEAR(bands[start], share, 4 * std::sqrt(share * (1 - share) / kDraws)) << "from " << start;
    }
    // The five expected starts must be the whole set, so a roll outside 1 to 50 would show up here
    // as an extra band.
    EXPECT_EQ(bands.size(), expected.size());
}

TEST_F(Rewards, ASkillDrawnWhenNoneIsOwnedIsNoneAndTattoosRunFromOneToTheLast) {
    EXPECT_TRUE(Generator().GetARandomAlreadyHasSkillData().has_value());
    // The default save already holds skills, as the line above shows, so they are cleared to reach
    // the empty case.
    SaveData::Instance().SaveSkillDataDic->clear();
    EXPECT_FALSE(Generator().GetARandomAlreadyHasSkillData().has_value());

    std::set<int> tattoos;
    // A set drops repeats. Its first element, last element and size together prove that the draws
    // covered 1 to TattoCount without a gap.
    for (int i = 0; i < 2000; ++i) tattoos.insert(Generator().GetARandomTattoCardID());
    EXPECT_EQ(*tattoos.begin(), 1);
    EXPECT_EQ(*tattoos.rbegin(), Hub().TattoCount);
    EXPECT_EQ(tattoos.size(), static_cast<size_t>(Hub().TattoCount));
}

}  // namespace
}  // namespace qm::test
