/*
 * Checks two ways a projectile moves: a component that flies on by itself once enabled, and a
 * static function that advances a position and a velocity by one step.
 */
#include "game/combat/Projectiles.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using Projectiles = WorldTest;

TEST_F(Projectiles, AMissedTracerFliesAlongItsAimAndDropsUnderGravity) {
    Object& tracer = Make("{GravityMove: {enabled: false}}");
    GravityMove& mover = *tracer.Get<GravityMove>();
    mover.targetPos = {0, 0, 500};
    mover.UpdateDirection();
    mover.SetEnabled(true);
    Pass(1);
    EXPECT_NEAR(tracer.Position().z, 300, 1);
    EXPECT_NEAR(tracer.Position().y, -4.9f, 0.15f);

    mover.SetEnabled(false);
    EXPECT_EQ(mover.velocity, 0);
    EXPECT_EQ(mover.targetPos, kZero);
}

TEST_F(Projectiles, ABallisticStepMovesThenFalls) {
    Vec3 position{0, 10, 0};
    Vec3 velocity{2, 0, 0};
    // The move uses the velocity from before the fall: x gains 2 * 0.5 = 1 while y stays at 10,
    // and only then does the y speed become -10 * 0.5 = -5.
    FlyingProjectile::UpdateProjectile(position, velocity, -10, 0.5f);
    EXPECT_EQ(position, Vec3(1, 10, 0));
    EXPECT_EQ(velocity, Vec3(2, -5, 0));
}

}  // namespace
}  // namespace qm::test
