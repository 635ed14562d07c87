/*
 * Walks a character over steps, ramps, walls and ceilings built from colliders and checks where
 * its feet end up and whether it left the ground. Walk steps the world and then moves the
 * character, frame by frame, and counts the frames in the air. Expected positions follow from the
 * sizes of the shapes, the radius of 0.4 and a small gap kept to solid surfaces.
 */
#include "PhysicsTest.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Tween.h"

namespace qm::test {
namespace {

class Mover : public PhysicsTest {
protected:
    // The member below is already made at this point. The short walk on the spot lets the mover
    // settle on the ground before a test starts.
    Mover() { Walk(kZero, 0.2f); }

    /// Gives the number of frames that it spent in the air.
    int Walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        for (int i = 0; i < RoundToInt(seconds / Time::kFixedStep); ++i) {
            Step();
            // SimpleMove tells whether the mover is on the ground, so its negation adds 1 for a
            // frame in the air.
            airborne += !mover->SimpleMove(velocity);
        }
        return airborne;
    }
    Vec3 Feet() const { return mover->Owner().Position(); }
    void ExpectUpAndDownTwoMetres(float speed) {
        // Dividing by the speed makes the way 9 units long at any speed: 1.5 seconds at 6, or 9
        // seconds at 1.
        EXPECT_EQ(Walk(kForward * speed, 9 / speed), 0);
        EXPECT_NEAR(Feet().y, 2, 0.03);
        EXPECT_GT(Feet().z, 8);
        EXPECT_EQ(Walk(-kForward * speed, 9 / speed), 0);
        EXPECT_NEAR(Feet().y, 0, 0.03);
        // The height is kept, so the next climb starts from where the mover really stands.
        mover->Owner().SetPosition(Vec3(0, Feet().y, 0));
    }

    Ref<CharacterMover> mover = Make("CharacterMover: {center: [0, 1, 0], radius: 0.4}").Get<CharacterMover>();
};

TEST_F(Mover, WalksUpAndDownStepsWithoutLeavingThem) {
    // The boxes overlap and form a stair with steps 0.25 high and 0.3 deep. The first edge lies at
    // z 2, and the last at z 4.1 with its top at 2.
    for (int step = 0; step < 8; ++step) Box({0, 0.125f + 0.25f * step, 12 + 0.3f * step}, {4, 0.25f, 20});
    for (const float speed : {6.f, 1.f}) ExpectUpAndDownTwoMetres(speed);
}

TEST_F(Mover, WalksUpAndDownARampWhetherSolidOrAMesh) {
    Object& ramp = At({0, 1, 3.5f}, "RampCollider: {size: [4, 2, 3]}");
    Box({0, 1, 10}, {4, 2, 10});
    ExpectUpAndDownTwoMetres(6);

    const auto mesh = MakeAsset<Mesh>();
    for (const Ref<Collider>& solid : Physics::OverlapSphere(ramp.Position(), 2)) {
        // Triangles share no vertices here, so the indices below simply count up.
        for (const Triangle& face : solid->Triangles())
            mesh->positions.insert(mesh->positions.end(), {face.a, face.b, face.c});
        // The solid must go, or the mover would still walk on it and not on the mesh.
        solid->SetEnabled(false);
    }
    for (uint32_t i = 0; i < mesh->positions.size(); ++i) mesh->indices.push_back(i);
    Object::Create("Map").Add<MeshCollider>().SetMesh(mesh);
    ExpectUpAndDownTwoMetres(6);
}

TEST_F(Mover, IsStoppedByWhatIsTooHighOrTooSteep) {
    // The box rises 0.45 above the ground, more than the 0.25 of the stairs. The ramp climbs 4
    // over 2, about 63 degrees, against about 34 for the one that can be walked.
    for (const char* yaml : {"BoxCollider: {size: [4, 0.9, 2]}", "RampCollider: {size: [4, 4, 2], center: [0, 2, 0]}",
                             "CapsuleCollider: {center: [0, 1, 0], axis: X, height: 6, radius: 1}"}) {
        Object& barrier = At({0, 0, 3}, yaml);
        Walk(kForward * 6.f, 2);
        EXPECT_LT(Feet().z, 2) << yaml;
        EXPECT_NEAR(Feet().y, 0, 0.03) << yaml;
        barrier.SetActive(false);
        mover->Owner().SetPosition(kZero);
    }
}

TEST_F(Mover, SlidesAlongAWallOfManyPiecesAndRestsInTheCorner) {
    // The pieces meet every 2 units, and no seam may catch the mover. Their face is at x 1, so
    // with the radius of 0.4 and a gap of 0.02 it slides at 0.58, and it keeps its full pace of 4
    // along z for 3 seconds.
    for (int i = 0; i < 10; ++i) Box({1.5f, 1.5f, 2.f * i}, {1, 3, 2});
    Box({0, 1.5f, 15.5f}, {10, 3, 1});
    EXPECT_EQ(Walk({4, 0, 4}, 3), 0);
    EXPECT_NEAR(Feet().x, 0.58f, 0.01);
    EXPECT_NEAR(Feet().z, 12, 0.05);
    Walk({4, 0, 4}, 1);
    const Vec3 corner = Feet();
    Walk({4, 0, 4}, 0.5f);
    EXPECT_LT(distance(Feet(), corner), 0.005);
    // A single huge step must still be stopped by the wall and not land beyond it.
    mover->Move({500, 0, 0});
    EXPECT_LT(Feet().x, 0.6f);
}

TEST_F(Mover, ATweenedJumpLeavesTheGroundAndStopsAtACeiling) {
    const auto jump = [&] {
        TweenY(mover->Owner(), Feet().y + 1.2f, 0.3f).SetEase(Ease::OutCirc);
        float peak = 0;
        for (int i = 0; i < 60; ++i) {
            Step();
            peak = std::max(peak, Feet().y);
            // For the first 15 frames the mover must not count as standing, or it would be held to
            // the ground while the tween lifts it.
            EXPECT_FALSE(mover->SimpleMove(kZero) && i < 15);
        }
        EXPECT_TRUE(mover->IsGrounded());
        return peak;
    };
    EXPECT_NEAR(jump(), 1.2f, 0.03);
    // The underside is at 2.4, which leaves a mover 2 high just 0.4 to rise.
    Box({0, 2.45f, 0}, {10, 0.1f, 10});
    EXPECT_NEAR(jump(), 0.4f, 0.03);
}

TEST_F(Mover, GetsOutOfWhatItIsPutIntoButIsNeverPushedThroughAWall) {
    Box({10, 1.5f, 0}, {0.2f, 3, 10});
    // This is 0.9 deep in the ground and overlaps the thin wall. The way out is to the near side:
    // 9.9 - 0.4 - 0.02 = 9.48.
    mover->Owner().SetPosition({9.7f, -0.9f, 0});
    Walk(kZero, 0.1f);
    EXPECT_LT(distance(Feet(), Vec3(9.48f, 0.02f, 0)), 0.02);

    Object& bully = At({8, 1, 0}, "BoxCollider: {size: [1, 2, 3]}");
    for (int i = 0; i < 20; ++i) {
        // After 20 moves the box face has gone from 8.5 to 9.5, which leaves 0.4 in front of the
        // wall for a mover 0.8 wide. It must stay on its side even so.
        bully.Move({0.05f, 0, 0});
        Walk(kZero, 0.02f);
    }
    EXPECT_LT(Feet().x, 9.51f);
}

}  // namespace
}  // namespace qm::test
