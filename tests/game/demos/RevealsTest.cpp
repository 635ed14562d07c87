/*
 * Checks three ways a scene brings in or drops its pieces: children that slide up into place,
 * children switched on in turn beside an effect, and wreck pieces that hang, fall and sink. Each
 * test builds its objects from an inline YAML template, moves the fixed-step world on with Step
 * and Pass, and reads the live components through references. Where one frame makes the
 * difference, the tests count single steps instead of passing time.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/demos/Reveals.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Reveals : public WorldTest {
protected:
    /// Steps until `condition` holds, for two seconds at most.
    void StepUntil(const std::function<bool()>& condition) {
        // The condition is tested before each step, so one that already holds costs no frame; 100
        // frames of 0.02 s make the two seconds.
        for (int frame = 0; frame < 100 && !condition(); ++frame) Step();
        ASSERT_TRUE(condition());
    }
};

TEST_F(Reveals, MoveUpBringsItsChildrenInFromTheLastOneAFrameAndSlidesEachToWhereItStood) {
    Object& group = Make(R"(
MoveUp: {time: 0.5, y: 2, x: 1, speed: 0.3, waitTime: 5, CanUp: true}
children: {A: {position: [0, 1, 0]}, B: {position: [3, 1, 0]}, C: {position: [6, 1, 0]}})");
    Object& a = *group.Find("A");
    Object& c = *group.Find("C");
    Step();
    EXPECT_FALSE(a.IsActiveSelf());
    EXPECT_EQ(c.Position(), Vec3(6, -1, 0)) << "the group went down by y";
    // With the step before it this makes 0.42 s, short of `time: 0.5`, so no child is on yet.
    Pass(0.4f);
    EXPECT_FALSE(c.IsActiveSelf());
    StepUntil([&] { return c.IsActiveSelf(); });
    EXPECT_FALSE(a.IsActiveSelf()) << "the last first, however CanUp was set, and one a frame: waitTime is 0.002 s";
    // C came on in the frame just stepped, so B takes the next one and A the one after.
    Step(2);
    EXPECT_TRUE(a.IsActiveSelf());
    Pass(1);
    EXPECT_NEAR(c.Position().y, 1, 0.3f) << "overshoots by less than a step";
    EXPECT_GE(c.Position().y, 1);
    EXPECT_NEAR(c.Position().x, 7, 0.3f);
    const Vec3 settled = c.Position();
    Pass(1);
    EXPECT_EQ(c.Position(), settled) << "and then stops on each axis";
    EXPECT_FALSE(group.Get<MoveUp>()->CanUp);
}

TEST_F(Reveals, FreshSwitchesTheChildrenOnInTurnWithAnEffectBesideEachThatGoesAway) {
    files.Write("Prefabs/Puff.yaml", "ParticleSystem: {burst: 1, life: 5}");
    Object& stage = Make(R"(
Fresh: {StartTime: 0.2, FreshTime: 0, Effect: Prefabs/Puff, EffectTime: 0.5, Group: Row, y: 2}
children: {Row: {children: {A: {active: false, position: [1, 0, 0]}, B: {active: false, position: [2, 0, 0]}}}})");
    Object& a = *stage.Find("Row/A");
    Object& b = *stage.Find("Row/B");
    Pass(0.1f);
    EXPECT_FALSE(a.IsActiveSelf());
    StepUntil([&] { return a.IsActiveSelf(); });
    EXPECT_FALSE(b.IsActiveSelf()) << "FreshTime 0 is one child a frame";
    Step();
    EXPECT_TRUE(b.IsActiveSelf());
    const Ref<Object> effect = Scene::Find("Puff");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Position(), Vec3(1, 2, 0));
    // The particles would live for 5 s, so an effect gone within 0.6 s was removed by `EffectTime:
    // 0.5`.
    Pass(0.6f);
    EXPECT_FALSE(Scene::Find("Puff"));
}

TEST_F(Reveals, DeadLetsItsPiecesHangThenFallThenDropThroughTheGround) {
    // The top of the ground is at y 0: the centre at -0.5 plus half the height of 1.
    Make("position: [0, -0.5, 0]\nBoxCollider: {size: [20, 1, 20]}");
    Object& wreck = Make(R"(
Dead: {Group1: Pieces, waitTimeForBoom: 0, ddrag: 4, waitTimeForDrop: 1}
children:
  Pieces:
    children:
      Piece: {position: [0, 2, 0], RigidBody: {mass: 10}, MeshCollider: {mesh: Models/Demos/Block#Body, convex: true}}
)");
    Object& piece = *wreck.Find("Pieces/Piece");
    const RigidBody& body = *piece.Get<RigidBody>();
    Step();
    EXPECT_FALSE(body.useGravity);
    EXPECT_FALSE(piece.Get<MeshCollider>()->IsEnabled());
    EXPECT_EQ(body.drag, 4);
    Step();
    EXPECT_TRUE(body.useGravity) << "a wait of 0 ends in the frame after it comes up";
    EXPECT_TRUE(piece.Get<MeshCollider>()->IsEnabled());
    Pass(0.9f);
    EXPECT_NEAR(piece.Position().y, 0.3f, 0.15f) << "it lies on the ground";
    Pass(0.5f);
    EXPECT_EQ(body.drag, 0);
    EXPECT_FALSE(piece.Get<MeshCollider>()->IsEnabled());
    // The collider is off, so the ground does not stop the piece: 20000 x 0.02 / 10 = 40 m/s
    // covers five metres in about 0.13 s.
    EXPECT_LT(piece.Position().y, -5) << "20000 N for one step sends 10 kg down at 40 m/s";
}

}  // namespace
}  // namespace qm::test
