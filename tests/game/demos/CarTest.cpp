/*
 * Drives the demo car, its gearbox sounds and the breakable props in a small physics world. Most
 * car tests give an input with Move, let fixed steps run, and read the result from the wheels,
 * lamps or body, because the input reaches those only in a step. Collisions are mostly handed
 * straight to OnCollisionEnter, which sets the exact speed and tag of a hit; the last test uses
 * real movement instead. Tests that loop over whole set-ups restart the world for each case so
 * that no object or speed carries over.
 */
#include "engine/physics/RigidBody.h"
#include "game/demos/AudioController.h"
#include "game/demos/DamageItem.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Car : public WorldTest {
protected:
    // The slab is 1 thick and centred at -0.5, so its top lies at height 0.
    Car() { Make("position: [0, -0.5, 0]\nBoxCollider: {size: [200, 1, 200]}"); }

    /// The demo's car, on the ground and under control, stepped once so that it has measured itself.
    CarController& MakeCar(std::string_view fields = "{}") {
        Object& made = Make(Format("extends: Prefabs/Demos/Car\nCarController: {}", fields));
        CarController& car = *made.Get<CarController>();
        // The wait comes before control is given, so the car comes to rest without answering to
        // input.
        Pass(1.2f);
        car.canControl = true;
        return car;
    }
    // Wheels 0 and 1 are the front pair, 2 and 3 the rear pair; the tests below rely on this
    // order.
    static WheelCollider& Wheel(const CarController& car, int index) { return *car.Wheel_Colliders[index]; }
    // Adding up all four wheels lets a test notice torque on a wheel that shouldn't be driven,
    // which checking the driven wheels alone would miss.
    static float Torques(const CarController& car) {
        float sum = 0;
        for (int i = 0; i < 4; ++i) sum += Wheel(car, i).motorTorque;
        return sum;
    }
};

TEST_F(Car, TheMotorTorqueKeepsItsBoundsWhateverTheGearAndReachesOnlyTheDrivenWheels) {
    const std::tuple<WheelDriveType, std::vector<int>> cases[] = {{WheelDriveType::BackDrive, {2, 3}},
                                                                  {WheelDriveType::FrontDrive, {0, 1}},
                                                                  {WheelDriveType::AllDrive, {0, 1, 2, 3}}};
    for (const auto& [drive, driven] : cases) {
        RestartWorld();
        // A gear factor of 3 pushes every case past its bound: 1400 * 3 is 4200 at full throttle
        // and 2100 at half, both held at 1400, while full reverse is held at -700, half the engine
        // power.
        CarController& car = MakeCar("{enginePower: 1400, gearsPower: [3]}");
        car.driveType = drive;
        for (const auto& [throttle, torque] :
             {std::pair(1.f, 1400.f), std::pair(-1.f, -700.f), std::pair(0.5f, 1400.f)}) {
            car.Move(throttle, 0, false);
            Step();
            for (const int i : driven) EXPECT_EQ(Wheel(car, i).motorTorque, torque) << i;
            EXPECT_EQ(Torques(car), torque * static_cast<float>(driven.size()));
        }
    }
}

TEST_F(Car, AGearBeyondTheListUsesTheLastFactorAndAnEmptyListOne) {
    CarController& car = MakeCar("{gearsPower: [1, 0.5]}");
    // There are two factors, so 7 lies past the end and -1 before the start. Neither may read
    // outside the list.
    car.currentGear = 7;
    EXPECT_EQ(car.GearPower(), 0.5f);
    car.currentGear = -1;
    EXPECT_EQ(car.GearPower(), 1.f);
    car.gearsPower.clear();
    EXPECT_EQ(car.GearPower(), 1.f);
}

TEST_F(Car, TheSteeringIsFreeAtAStandstillAndNarrowsWithTheSpeed) {
    CarController& car = MakeCar("{maxSteer: 43, steerSpeed: 100}");
    // At speed 30 the angle is maxSteer itself, at 60 it is half of that, and at a standstill it
    // is held at twice maxSteer, 86.
    for (const auto& [speed, angle] : {std::pair(0.f, 86.f), std::pair(30.f, 43.f), std::pair(60.f, 21.5f)}) {
        for (const float steer : {1.f, -1.f}) {
            car.Move(0, steer, false);
            // Set after Move and before the step, which works out the angle from it. With
            // steerSpeed 100 one step is enough to swing from full right to full left.
            car.currentSpeed = speed;
            Step();
            EXPECT_NEAR(Wheel(car, 0).steerAngle, steer * angle, 1e-3f) << speed;
            EXPECT_EQ(Wheel(car, 1).steerAngle, Wheel(car, 0).steerAngle);
            EXPECT_EQ(Wheel(car, 2).steerAngle, 0);
        }
    }
}

TEST_F(Car, TheHandbrakeBrakesTheDrivenWheelsLightsTheLampsAndLoosensAllFour) {
    CarController& car = MakeCar();
    const float normal = car.normalFriction;
    EXPECT_EQ(normal, 1.6f) << "taken from a wheel at the start";
    car.Move(0, 0, true);
    // Move only passes on the handbrake. The grip is changed by a separate call, so both are
    // needed here, and NormalFriction has to be called later to undo it.
    car.SlipFriction();
    Step();
    EXPECT_EQ(Wheel(car, 0).brakeTorque, 0);
    EXPECT_EQ(Wheel(car, 3).brakeTorque, car.brakePower);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Wheel(car, i).sidewaysFriction.stiffness, car.slipFriction);
    EXPECT_EQ(Wheel(car, 0).sidewaysFriction.extremumSlip, 0);
    EXPECT_EQ(car.brakeLights[0]->intensity, 1);
    EXPECT_EQ(car.backLightMaterial->GetFloat("_Intensity"), 1);

    car.Move(0, 0, false);
    car.NormalFriction();
    Step();
    EXPECT_EQ(Wheel(car, 3).brakeTorque, 0);
    // The grip goes back to the stiffness read from the wheel at the start, not to a fixed number,
    // so SlipFriction must not overwrite the stored value.
    EXPECT_EQ(Wheel(car, 2).sidewaysFriction.stiffness, normal);
    EXPECT_EQ(Wheel(car, 2).sidewaysFriction.extremumSlip, 0.2f);
    EXPECT_EQ(car.brakeLights[0]->intensity, 0);
    EXPECT_EQ(car.backLightMaterial->GetFloat("_Intensity"), 0.3f);
}

TEST_F(Car, BackingUpLightsTheReverseLampsAndDarkensTheBrakeLamps) {
    CarController& car = MakeCar();
    // The body already rolls backwards when the throttle asks for reverse. Matching directions
    // mean reversing; opposite ones, as in the second half, mean braking.
    car.rigid->SetVelocity(-kForward * 3.f);
    car.Move(-1, 0, false);
    Step(2);
    EXPECT_TRUE(car.isReversing);
    EXPECT_EQ(car.reverseLights[0]->intensity, 1);
    EXPECT_EQ(car.brakeLights[0]->intensity, 0);
    EXPECT_EQ(car.backLightMaterial->GetFloat("_Intensity"), 0.3f);
    EXPECT_EQ(Wheel(car, 0).brakeTorque, 0) << "backing up is not braking";

    car.Move(1, 0, false);
    Step();
    EXPECT_EQ(car.reverseLights[0]->intensity, 0);
    EXPECT_EQ(car.brakeLights[0]->intensity, 1) << "throttle against the way it goes brakes";
    EXPECT_EQ(Wheel(car, 0).brakeTorque, car.brakePower);
    // Braking by throttle splits unevenly, full power in front and half at the rear, while the
    // handbrake above leaves the front wheel free and gives the rear one full power.
    EXPECT_EQ(Wheel(car, 2).brakeTorque, car.brakePower * 0.5f);
}

TEST_F(Car, TheBodyForcePressesAtAStandstillOnlyWithThrottleAndLiftsDuringAShift) {
    // Throttle 1 presses down with 4300, and a shift turns that into a lift of twice the size,
    // 8600. Reverse throttle lifts with 4300, and no throttle gives no force.
    const std::tuple<float, bool, float> cases[] = {
        {0, false, 0}, {1, false, -4300}, {1, true, 8600}, {-1, false, 4300}};
    for (const auto& [throttle, shifting, force] : cases) {
        RestartWorld();
        // A bare body without wheels or gravity, high above any floor, so the body force is the
        // only thing that can change its vertical speed.
        Object& body = Make(
            "RigidBody: {mass: 1000, useGravity: false}\nBoxCollider: {}\nCarController: {canControl: true, "
            "forcePoint: .}",
            {.position = Vec3(0, 10, 0)});
        CarController& car = *body.Get<CarController>();
        Step();
        car.Move(throttle, 0, false);
        car.isChangingGear = shifting;
        Step(2);
        // The expected speed is what one fixed step of the force gives, force / mass * step: -4300
        // on 1000 kg is an acceleration of -4.3.
        EXPECT_NEAR(car.rigid->Velocity().y, force / 1000 * Time::kFixedStep, 2e-3f) << throttle << shifting;
    }
}

class Gearbox : public WorldTest {
protected:
    AudioController& MakeGearbox(std::string_view fields = "{}") {
        AudioController& box = *Make(Format("AudioController: {}", fields)).Get<AudioController>();
        // There is no car here to report ground contact, and the box doesn't shift without it.
        box.isGrounded = true;
        return box;
    }
};

TEST_F(Gearbox, ShiftsByTheSpeedAndNeverPastTheLastGear) {
    AudioController& box = MakeGearbox();
    // The order of the speeds matters, as each case starts from the gear the last one reached: up
    // to 6, up to 19, then all the way down to 2. Ten seconds leave time for the shifts between.
    for (const auto& [speed, gear] : {std::pair(100.f, 6), std::pair(400.f, 19), std::pair(40.f, 2)}) {
        box.currentSpeed = speed;
        Pass(10);
        EXPECT_EQ(box.currentGear, gear) << speed;
    }
    box.isRevering = true;
    Pass(0.1f);
    EXPECT_EQ(box.currentGear, 0);
    box.isRevering = false;
    // The box is in gear 0 after reversing. On the ground a speed of 100 would take it to 6, so
    // staying at 0 shows that the lack of contact holds it.
    box.isGrounded = false;
    box.currentSpeed = 100;
    Pass(2);
    EXPECT_EQ(box.currentGear, 0) << "in the air it never shifts";
}

TEST_F(Gearbox, StartsTheEngineAndOnlyThenGivesTheCarControl) {
    Object& car = Make("extends: Prefabs/Demos/Car");
    AudioController& box = *car.Get<AudioController>();
    CarController& controller = *car.Get<CarController>();
    // Control is switched on first so that the test can see EnableAudio take it away.
    controller.canControl = true;
    box.EnableAudio();
    EXPECT_FALSE(controller.canControl);
    EXPECT_TRUE(box.gearSource->IsPlaying());
    // The two waits close in on the delay: nothing may have happened after 0.9 seconds, and
    // control and engine sound must both be there after 1.1.
    Pass(0.9f);
    EXPECT_FALSE(controller.canControl || box.engineSource->IsPlaying());
    Pass(0.2f);
    EXPECT_TRUE(controller.canControl && box.engineSource->IsPlaying());
    box.DisableAudio();
    EXPECT_FALSE(box.engineSource->IsPlaying());
}

TEST_F(Gearbox, ACrashAboveItsSpeedPlaysTheSoundOfTheTagThatWasStruck) {
    // Hands the box a hit against a new object with the given tag and returns the clip that plays,
    // or null for silence. The source is stopped first, or a sound left from the hit before would
    // be taken for this one. The doubled braces are how Format writes a single pair.
    const auto crash = [](AudioController& box, const char* tag, float speed) {
        Object& other = Make(Format("tag: {}\nBoxCollider: {{}}", tag));
        box.collisionSource->Stop();
        box.OnCollisionEnter({*other.Get<Collider>(), kZero, kUp, kForward * speed});
        return box.collisionSource->IsPlaying() ? box.collisionSource->clip : nullptr;
    };
    // Tags and sounds are paired by position. With three tags and two sounds, Wall and Wood have a
    // clip, while Glass at index 2 has none and must not read past the sounds.
    AudioController& box = MakeGearbox(
        "{collisionSounds: [Audio/Car/crashMetal, Audio/Car/crashWood], collisionTags: [Wall, Wood, Glass], "
        "crashVelocity: 10}");
    EXPECT_THAT(box.collisionTags, ElementsAre("Wall", "Wood", "Glass")) << "tags given are kept";
    EXPECT_EQ(crash(box, "Wood", 10), nullptr) << "exactly the threshold is silent";
    EXPECT_EQ(crash(box, "Wood", 10.5f), box.collisionSounds[1]);
    EXPECT_EQ(crash(box, "Wall", 30), box.collisionSounds[0]);
    EXPECT_EQ(crash(box, "Glass", 30), nullptr) << "a tag without a sound plays nothing";
    EXPECT_EQ(crash(box, "Rock", 30), nullptr);

    AudioController& plain = MakeGearbox("{collisionSounds: [Audio/Car/crashMetal, Audio/Car/crashWood]}");
    // When no tags are given, the list is filled with one "Default" for each sound.
    EXPECT_THAT(plain.collisionTags, ElementsAre("Default", "Default"));
    EXPECT_NE(crash(plain, "Default", 11), nullptr);

    // With playRandom the tag isn't looked at, so even an unlisted "Rock" is heard. Once the
    // sounds are cleared there is nothing to draw from, and the hit stays silent.
    AudioController& any = MakeGearbox("{collisionSounds: [Audio/Car/crashWood], playRandom: true}");
    EXPECT_EQ(crash(any, "Rock", 11), any.collisionSounds[0]);
    any.collisionSounds.clear();
    EXPECT_EQ(crash(any, "Rock", 11), nullptr);
}

class Props : public WorldTest {
protected:
    Props() { Make("position: [0, -0.5, 0]\nBoxCollider: {size: [200, 1, 200]}"); }
    /// Stands for the car: its body, and a wheel below it.
    Object& MakeCar(Vec3 position = {0, 5, 0}) {
        // Kinematic, so hits and gravity don't move it and the tests alone decide when a collision
        // is reported.
        return Make("tag: Car\nRigidBody: {kinematic: true}\nBoxCollider: {}\nchildren: {Wheel: {WheelCollider: {}}}",
                    {.position = position});
    }
};

TEST_F(Props, AHitAtTheBreakingSpeedLoosensEveryPieceUntilTheReleaseTime) {
    Object& car = MakeCar();
    Collider& carBody = *car.Get<BoxCollider>();
    Object& cone = Make("extends: Prefabs/Demos/Cone");
    Object& spare = Make("extends: Prefabs/Demos/Cone", {.position = Vec3(5, 0, 0)});
    DamageItem& damage = *cone.Get<DamageItem>();
    damage.ignoreCarCollision = true;
    // Just under the breaking speed. The next call uses exactly damageVelocity and does break,
    // unlike the crash sound, which needs more than its threshold.
    spare.Get<DamageItem>()->OnCollisionEnter({carBody, kZero, kUp, kForward * 2.99f});
    damage.OnCollisionEnter({carBody, kZero, kUp, kForward * damage.damageVelocity});
    Step();
    EXPECT_FALSE(cone.Get<BoxCollider>());
    EXPECT_TRUE(spare.Get<BoxCollider>());
    EXPECT_FALSE(spare.FindBelow("Cone")->Get<RigidBody>());

    Object& piece = *cone.FindBelow("Cone");
    ASSERT_TRUE(piece.Get<RigidBody>());
    EXPECT_EQ(piece.Get<RigidBody>()->mass, 100);
    // Loosened pieces get a body and a convex hull of their own. Here ignoreCarCollision keeps the
    // hull from meeting the car's body as well as its wheels.
    const MeshCollider& hull = *piece.Get<MeshCollider>();
    EXPECT_TRUE(hull.IsConvex());
    EXPECT_FALSE(hull.CanCollideWith(carBody));
    EXPECT_FALSE(hull.CanCollideWith(*car.GetBelow<WheelCollider>()));
    EXPECT_FALSE(cone.Get<RigidBody>()) << "the prop itself stays as it is";

    // One second before releaseTime the piece must still have its body; 1.1 seconds later both
    // body and hull must be gone, so the piece no longer takes part in collisions.
    Pass(damage.releaseTime - 1);
    EXPECT_TRUE(piece.Get<RigidBody>());
    Pass(1.1f);
    EXPECT_FALSE(piece.Get<RigidBody>() || piece.Get<MeshCollider>());
}

TEST_F(Props, TheirPiecesMeetTheCarUnlessTheyIgnoreItButNeverItsWheels) {
    Object& car = MakeCar();
    Object& fence = Make("extends: Prefabs/Demos/PlankFence");
    // ignoreCarCollision is left as the prefab has it, so the boards still push against the car's
    // body. Only the wheels are exempt.
    fence.Get<DamageItem>()->OnCollisionEnter({*car.Get<BoxCollider>(), kZero, kUp, kForward * 20.f});
    Step();
    const MeshCollider& board = *fence.FindBelow("Board3")->Get<MeshCollider>();
    EXPECT_TRUE(board.CanCollideWith(*car.Get<BoxCollider>()));
    EXPECT_FALSE(board.CanCollideWith(*car.GetBelow<WheelCollider>()));
    EXPECT_EQ(fence.FindBelow("Board3")->Tag(), "Wood");
}

TEST_F(Props, AFastCarBreaksThroughWithoutBeingStoppedWhileASlowOneIsHeld) {
    // Without the trigger that breaks the crates a step early, the first would stop dead at their collider.
    for (const auto& [speed, slowest] : {std::pair(12.f, 4.f), std::pair(4.f, 0.f)}) {
        RestartWorld();
        // The fixture's constructor runs once for each test, not for each case, so the floor is
        // laid again after the restart.
        Make("position: [0, -0.5, 0]\nBoxCollider: {size: [200, 1, 200]}");
        Object& crates = Make("extends: Prefabs/Demos/Crates", {.position = Vec3(0, 0, 6)});
        Object& car = Make("tag: Car\nRigidBody: {mass: 1200, useGravity: false}\nBoxCollider: {size: [1.6, 0.6, 4]}",
                           {.position = Vec3(0, 0.8f, 0)});
        car.Get<RigidBody>()->SetVelocity(kForward * speed);
        Pass(1);
        const bool broken = !crates.Get<BoxCollider>();
        // 6 merely divides the two cases, 12 and 4; it isn't the breaking speed itself.
        EXPECT_EQ(broken, speed > 6) << speed;
        if (broken) EXPECT_GT(car.Get<RigidBody>()->Velocity().z, slowest) << "it ploughs on through the crates";
        // At a steady 4 the car would cover 4 in this one second, so ending short of that shows
        // that something held it back. Its nose reaches 2 ahead of its centre, towards crates
        // placed at 6.
        if (!broken) EXPECT_LT(car.Position().z, 4) << "the crates stand in its way";
    }
}

}  // namespace
}  // namespace qm::test
