/*
 * Puts a small car on sprung wheels and checks how it stands, drives, brakes, steers, slides and
 * picks its ground, then tests the friction curve alone and loose pieces that get a body while the
 * world runs. MakeCar fills the list of wheels that Drive and Brake write to, so it must come
 * first; torques and steering stay set until the next call.
 */
#include "PhysicsTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"

namespace qm::test {
namespace {

// Must agree with the mass in MakeCar's text, as kRadius must with the wheel's default, since
// MakeCar names none.
constexpr float kMass = 1000;
constexpr float kRadius = 0.35f;

/// A tonne on four wheels, the front pair first.
class Wheels : public PhysicsTest {
protected:
    Object& MakeCar(Vec3 position) {
        Object& made = At(position, R"(
            name: Car
            RigidBody: {mass: 1000, centerOfMass: [0, 0.3, 0]}
            BoxCollider: {size: [1.6, 0.5, 3.6], center: [0, 0.6, 0]}
            children:
              FrontLeft: {position: [-0.8, 0.5, 1.3], WheelCollider: {}}
              FrontRight: {position: [0.8, 0.5, 1.3], WheelCollider: {}}
              RearLeft: {position: [-0.8, 0.5, -1.3], WheelCollider: {}}
              RearRight: {position: [0.8, 0.5, -1.3], WheelCollider: {}})");
        // Drive and the tests go by index, so the order of the children above matters: 0 and 1 are
        // in front, 2 and 3 behind, the odd ones on the right. A later car replaces the list.
        wheels = made.GetAllBelow<WheelCollider>();
        return made;
    }
    void Drive(float torque, float steer = 0) {
        for (int i = 0; i < 4; ++i) {
            wheels[i]->motorTorque = i >= 2 ? torque : 0;
            if (i < 2) wheels[i]->steerAngle = steer;
        }
    }
    void Brake(float torque) {
        for (const Ref<WheelCollider>& wheel : wheels) wheel->brakeTorque = torque;
    }

    std::vector<Ref<WheelCollider>> wheels;
};

TEST_F(Wheels, HoldTheBodyUpOnTheirSpringsAndRestOnTheGround) {
    floor->SetName("Floor");
    Object& car = MakeCar({0, 0.3f, 0});
    Pass(3);
    // A quarter of the weight, 2452.5 N, which over 35000 gives 0.07 of spring travel. The car's
    // origin thus rests at 0.35 - 0.5 + 0.3 - 0.07 = 0.08: the wheel's centre is a radius up, the
    // mount is 0.5 above the origin and the spring is 0.3 long.
    const float load = kMass * 9.81f / 4;
    for (const Ref<WheelCollider>& wheel : wheels) {
        ASSERT_TRUE(wheel->IsGrounded()) << wheel->Owner().Name();
        const WheelHit hit = *wheel->GetGroundHit();
        EXPECT_EQ(hit.collider->Owner().Name(), "Floor");
        EXPECT_NEAR(hit.force, load, 0.03f * load);
        EXPECT_NEAR(wheel->WorldPose().position.y, kRadius, 0.01f);
    }
    // The springs give way by the load over their stiffness.
    EXPECT_NEAR(car.Position().y, kRadius - 0.5f + 0.3f - load / 35000, 0.01f);
    EXPECT_LT(length(car.Get<RigidBody>()->Velocity()), 0.02f);
}

TEST_F(Wheels, HangAtFullLengthInTheAir) {
    MakeCar({0, 5, 0});
    Step();
    for (const Ref<WheelCollider>& wheel : wheels) {
        EXPECT_FALSE(wheel->IsGrounded());
        EXPECT_NEAR(wheel->WorldPose().position.y, wheel->Owner().Position().y - 0.3f, 0.001f);
    }
}

TEST_F(Wheels, DriveForwardRollingAsFastAsTheGroundGoesByAndBrakeToAStop) {
    Object& car = MakeCar({0, 0.1f, 0});
    Pass(1);
    // The push is 5714 N on 1000 kg, so two seconds give about 11.4 m/s, and a wheel of radius
    // 0.35 rolling at that pace turns at about 312 rpm.
    Drive(1000);
    Pass(2);
    const Vec3 velocity = car.Get<RigidBody>()->Velocity();
    // Two wheels push with 1000 / 0.35 N each.
    EXPECT_NEAR(velocity.z, 2 * 1000 / kRadius / kMass * 2, 0.6f);
    EXPECT_NEAR(velocity.x, 0, 0.01f);
    for (const Ref<WheelCollider>& wheel : wheels)
        EXPECT_NEAR(wheel->Rpm(), velocity.z / (2 * kPi * kRadius) * 60, 1) << wheel->Owner().Name();
    EXPECT_NEAR(dot(wheels[0]->WorldPose().rotation * kRight, kRight), 1, 1e-3f);  // it turns about its axle

    Drive(1000);
    // The motor still pulls, but 3000 of brake on each wheel outdoes 1000 on two.
    Brake(3000);
    Pass(3);
    EXPECT_LT(length(car.Get<RigidBody>()->Velocity()), 0.05f);
}

TEST_F(Wheels, SteerRightWithAPositiveAngle) {
    Object& car = MakeCar({0, 0.1f, 0});
    Pass(1);
    Drive(800, 25);
    // No step has passed since Drive, so the pose still shows the wheels straight.
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(dot(wheels[i]->WorldPose().rotation * kForward, kRight), 0, 1e-3f);
    Pass(3);
    EXPECT_GT(car.Position().x, 1);
    EXPECT_GT(EulerAngles(car.Rotation()).y, 20);
    EXPECT_LT(EulerAngles(car.Rotation()).y, 180);
    // The axle is compared, as rolling does not turn it; the 25 degrees come on top of the car's
    // own turn.
    EXPECT_NEAR(dot(wheels[0]->WorldPose().rotation * kRight, car.Rotation() * AngleAxis(25, kUp) * kRight), 1, 1e-3f);
}

TEST_F(Wheels, GripSidewaysByTheirStiffness) {
    for (const auto& [stiffness, slowest, fastest] : {std::tuple(1.f, -0.3f, 0.3f), std::tuple(0.03f, 3.f, 5.f)}) {
        RestartWorld();
        Box({0, -0.5f, 0}, {200, 1, 200});
        Object& car = MakeCar({0, 0.1f, 0});
        for (const Ref<WheelCollider>& wheel : wheels) wheel->sidewaysFriction.stiffness = stiffness;
        Pass(1);
        car.Get<RigidBody>()->SetVelocity(kRight * 5.f);
        Pass(1);
        const float sideways = car.Get<RigidBody>()->Velocity().x;
        EXPECT_GE(sideways, slowest) << stiffness;
        EXPECT_LE(sideways, fastest) << stiffness;
        if (stiffness < 1) EXPECT_GT(wheels[0]->GetGroundHit()->sidewaysSlip, 1);
    }
}

TEST_F(Wheels, StandOnlyOnWhatTheyMayCollideWith) {
    floor->SetName("Floor");
    Object& board = At({0.8f, 0.05f, 0}, "{name: Board, BoxCollider: {size: [1, 0.1, 4]}}");
    MakeCar({0, 0.3f, 0});
    // The board lies under both right wheels, x from 0.3 to 1.3. The rear one looks through it to
    // the floor, while the front one stands on it.
    wheels[3]->IgnoreCollisions(*board.Get<Collider>());
    Pass(1);
    EXPECT_EQ(wheels[1]->GetGroundHit()->collider->Owner().Name(), "Board");
    EXPECT_EQ(wheels[3]->GetGroundHit()->collider->Owner().Name(), "Floor");
    EXPECT_EQ(wheels[2]->GetGroundHit()->collider->Owner().Name(), "Floor");
}

TEST(WheelFrictionCurve, HoldsItsExtremumThenFallsToItsAsymptote) {
    const WheelFrictionCurve curve{.stiffness = 2};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.2f), 2);
    // Halfway between slips of 0.2 and 0.5 the factor is halfway from 1 to 0.75, thus 0.875,
    // doubled by the stiffness. With extremumSlip at 0 the midpoint moves to 0.25.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.35f), 1.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 1.5f);
    EXPECT_FLOAT_EQ((WheelFrictionCurve{.extremumSlip = 0, .stiffness = 0.3f}).Evaluate(0.25f), 0.3f * 0.875f);
}

using Runtime = PhysicsTest;

TEST_F(Runtime, ABodyAndAConvexColliderAddedLaterFallAndPassWhatTheyIgnore) {
    auto cube = MakeAsset<Mesh>();
    // Bits 0, 1 and 2 of i choose x, y and z, so 5 gives 0.2, -0.2, 0.2. The results of i & 2 and
    // i & 4 are 2 and 4 and must be brought down to 1.
    for (int i = 0; i < 8; ++i) cube->positions.push_back(Vec3(i & 1, i & 2 ? 1 : 0, i & 4 ? 1 : 0) * 0.4f - 0.2f);
    cube->indices = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                     2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
    cube->Finish();
    Object& shelf = Box({0, 1, 0}, {4, 0.1f, 4});
    std::vector<Ref<Object>> pieces;
    for (const float x : {-1.f, 1.f}) pieces.emplace_back(At({x, 3, 0}, "{}"));
    Pass(0.5f);
    for (const Ref<Object>& piece : pieces) {
        piece->Add<RigidBody>([](RigidBody& body) { body.mass = 100; });
        piece->Add<MeshCollider>([&](MeshCollider& collider) {
            collider.SetMesh(cube);
            collider.SetConvex(true);
        });
    }
    pieces[1]->Get<Collider>()->IgnoreCollisions(*shelf.Get<Collider>());
    Pass(3);
    // The shelf's top, 1.05, plus half the height of a piece. The other piece falls through to the
    // floor.
    EXPECT_NEAR(pieces[0]->Position().y, 1.05f + 0.2f, 0.02f);
    EXPECT_NEAR(pieces[1]->Position().y, 0.2f, 0.02f);
}

}  // namespace
}  // namespace qm::test
