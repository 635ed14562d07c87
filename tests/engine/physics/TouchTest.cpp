/*
 * Steps the world and checks what physics tells the components of touching objects, and where
 * bodies end up. A Witness writes down each enter, exit and hit as a line of text; the tests move
 * objects by transform, impulse or velocity, let steps pass, and then compare the lines in order.
 */
#include "PhysicsTest.h"
#include "engine/physics/RigidBody.h"

namespace qm::test {
namespace {

using ::testing::ElementsAre;

struct Witness : Component {
    void OnTriggerEnter(Collider& other) override {
        // Noted before the hook runs, so the line stands whatever the hook destroys.
        heard.push_back("enter " + other.Owner().Name());
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.other.Owner().Name());
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
    }

    std::vector<std::string> heard;
    std::function<void()> onEnter;
    int stays = 0;
    Vec3 normal;
    Vec3 relativeVelocity;
};

using Triggering = PhysicsTest;
using Bodies = PhysicsTest;

TEST_F(Triggering, BothSidesHearOfWhatMovesButNotOfSceneryHitBoxesOrIgnoredLayers) {
    Witness& zone = Make("{name: Zone, BoxCollider: {size: 4, trigger: true}}").Add<Witness>();
    Object& walker = At({9, 1, 0}, R"(
        name: Walker
        CapsuleCollider: {}
        children: {Head: {SphereCollider: {hitBox: true}}, Label: {layer: UI, SphereCollider: {}}})");
    Witness& own = walker.Add<Witness>();
    // Each step sees the position set in the round before. The zone reaches to 2: at 2.6 the
    // walker is outside, at 2.4 it enters, the two rounds at 0 count as stays, and the Step after
    // the loop sees -2.6 and the exit.
    for (const float x : {2.6f, 2.4f, 0.f, 0.f, -2.6f}) {
        Step();
        walker.SetPosition({x, 1, 0});
    }
    Step();
    EXPECT_THAT(zone.heard, ElementsAre("enter Walker", "exit Walker"));
    EXPECT_THAT(own.heard, ElementsAre("enter Zone", "exit Zone"));
    EXPECT_EQ(zone.stays, 2);
}

TEST_F(Triggering, AHookMayDestroyOrDisableThings) {
    Witness& zone = Make("BoxCollider: {size: 4, trigger: true}").Add<Witness>();
    Object& first = At(kUp, "{name: First, CharacterMover: {}}");
    Object& second = At(kUp, "{name: Second, CharacterMover: {}}");
    // Both movers overlap the zone from the start. First is heard first, and the hook then
    // switches Second off before its turn, so Second leaves no line.
    zone.onEnter = [&] {
        first.Destroy();
        second.SetActive(false);
    };
    Step(3);
    EXPECT_THAT(zone.heard, ElementsAre("enter First", "exit First"));
}

TEST_F(Bodies, AGrenadeIsHeldThenThrownThenBouncesAndComesToRest) {
    floor->SetName("Floor");
    Object& grenade = At({0, 5, 0}, R"(
        RigidBody: {kinematic: true, bounce: 0.5, angularDrag: 5}
        children: {Shell: {CapsuleCollider: {radius: 0.06, height: 0.12, trigger: true}}})");
    Witness& witness = grenade.Add<Witness>();
    RigidBody& body = *grenade.Get<RigidBody>();
    body.AddImpulse(kUp);
    Pass(1);
    EXPECT_EQ(grenade.Position(), Vec3(0, 5, 0));

    body.SetKinematic(false);
    Step();
    grenade.GetBelow<Collider>()->SetTrigger(false);
    body.AddImpulse(kForward);
    // Falling from 5 to 0.06 takes about 1.0 s and ends at 9.8 m/s, so 1.1 s holds just one hit.
    // Half the speed comes back, 4.9 m/s, and some 0.5 s after the hit the grenade is at about
    // 1.3.
    Pass(1.1f);
    EXPECT_THAT(witness.heard, ElementsAre("hit Floor"));
    EXPECT_NEAR(witness.normal.y, 1, 0.01);
    EXPECT_NEAR(witness.relativeVelocity.y, 9.8f, 0.3);
    Pass(0.4f);
    EXPECT_NEAR(grenade.Position().y, 1.3f, 0.15);
    Pass(6);
    EXPECT_NEAR(grenade.Position().y, 0.06f, 0.01);
    EXPECT_LT(length(body.Velocity()), 0.05f);
}

TEST_F(Bodies, NeverTunnel) {
    Box({0, 5, 10}, {50, 50, 0.02f});
    for (const float speed : {15.f, 40.f, 300.f}) {
        // The x of 0.75, 2 or 15 keeps each ball clear of the earlier ones, which stay in the
        // world. At 300 a ball would cover the 10 units to the wall in a thirtieth of a second.
        Object& ball = At({speed / 20, 5, 0}, "{SphereCollider: {radius: 0.05}, RigidBody: {useGravity: false}}");
        ball.Get<RigidBody>()->SetVelocity(kForward * speed);
        Pass(1);
        EXPECT_LT(ball.Position().z, 10) << speed;
    }
}

TEST_F(Bodies, AMissileMovedByItsTransformStrikesAMoverButNotItsThrower) {
    Object& thrower = At({0, 1, 1}, "{name: Thrower, CapsuleCollider: {}}");
    Witness& player = At({0, 1, 5}, "{name: Player, CharacterMover: {}}").Add<Witness>();
    Object& missile = At(kUp, "{name: Missile, SphereCollider: {radius: 0.2}, RigidBody: {useGravity: false}}");
    missile.Get<Collider>()->IgnoreCollisions(*thrower.Get<Collider>());
    Witness& witness = missile.Add<Witness>();
    for (int i = 0; i < 16; ++i) {
        // Set anew each round, which overrides whatever the step made of the position.
        missile.SetPosition({0, 1, 0.3f * i});
        Step();
    }
    EXPECT_THAT(witness.heard, ElementsAre("hit Player"));
    EXPECT_THAT(player.heard, ElementsAre("hit Missile"));
}

TEST_F(Bodies, APileFallsTheSameWayEachTime) {
    const auto drop = [&] {
        RestartWorld();
        // The restart takes the fixture's floor with it, so each run lays its own.
        Box({0, -0.5f, 0}, {50, 1, 50});
        std::vector<Ref<Object>> boxes;
        for (int i = 0; i < 12; ++i)
            boxes.emplace_back(At({i % 3 * 0.4f, 1 + 1.1f * i, i % 2 * 0.3f}, "{BoxCollider: {}, RigidBody: {}}"));
        Pass(5);
        std::vector<Vec3> positions;
        for (const Ref<Object>& box : boxes) positions.push_back(box->Position());
        return positions;
    };
    const std::vector<Vec3> first = drop();
    for (const Vec3& position : first) EXPECT_GT(position.y, 0.45f);
    EXPECT_EQ(drop(), first);
}

}  // namespace
}  // namespace qm::test
