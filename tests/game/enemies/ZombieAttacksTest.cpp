#include "game/enemies/ZombieAttacks.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

TEST(MissileFlight, ALobPeaksAboveTheTargetAndLandsOnIt) {
    const Vec3 v = MyMissile::GetParabolaInitVelocity({0, 1, 0}, {10, 0, 0}, -9.8f, 16, 0);
    EXPECT_NEAR(v.x, 2.8116f, 1e-3f);
    EXPECT_NEAR(v.y, 17.1464f, 1e-3f);
    EXPECT_FLOAT_EQ(v.z, 0);
    // A target far below its peak height: the peak is the launch height and the lob starts level.
    const Vec3 low = MyMissile::GetParabolaInitVelocity({0, 30, 0}, {0, 0, 8}, -9.8f, 16, 0);
    EXPECT_FLOAT_EQ(low.y, 0);
    EXPECT_GT(low.z, 0);
    // Straight up and down: no horizontal speed, and no division by a zero flight.
    const Vec3 still = MyMissile::GetParabolaInitVelocity({1, 0, 1}, {1, 0, 1}, -9.8f, 0, 0);
    EXPECT_EQ(still, kZero);
}

class Claw : public WorldTest {
protected:
    Claw() {
        files.Write("Victim.yaml", "HealthManager: {}");
        files.Write("Clawer.yaml", "MeleeAttack: {attackSuccessTime: 0.2}");
        attacker = Ref(&Instantiate(Resources::Require<Template>("Clawer")));
        claw = attacker->Get<MeleeAttack>();
        claw->SetAttackData(10, 2, 1.5f, nullptr);
        Step();
    }
    Ref<Object> attacker;
    Ref<MeleeAttack> claw;
};

TEST_F(Claw, TheRepeatDelayRunsFromTheSwing) {
    EXPECT_TRUE(claw->CanAttack()) << "the first swing may come at once";
    EXPECT_FLOAT_EQ(claw->AttackDistance(), 2.0f);
    claw->Attack(nullptr);
    EXPECT_FALSE(claw->CanAttack());
    Pass(1.98f);
    EXPECT_FALSE(claw->CanAttack());
    Pass(0.06f);
    EXPECT_TRUE(claw->CanAttack());
}

TEST_F(Claw, ATargetDestroyedBeforeTheStrikeIsLeftAlone) {
    Object& victim = Instantiate(Resources::Require<Template>("Victim"), {.position = Vec3(0, 0, 1)});
    claw->Attack(&victim);
    victim.Destroy();
    Pass(0.5f);
    EXPECT_TRUE(attacker) << "the pending strike on a vanished target does nothing";
}

}  // namespace
}  // namespace qm::test
