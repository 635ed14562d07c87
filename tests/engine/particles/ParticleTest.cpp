/*
 * Advances particle systems by hand or through the world and checks births, the shape of the
 * quads, the end of an effect, and its use of random numbers. Emit builds a system from a line of
 * fields, and Seen puts a box around the quads it would draw, so tests can compare centre and
 * size. Where a test calls Advance itself, it sets the length of the steps and is free of the
 * frame rate.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class ParticleTest : public WorldTest {
protected:
    static ParticleSystem& Emit(std::string_view fields) {
        // Doubled braces stand for one literal brace, so the fields end up inside a YAML map.
        return *Make(Format("ParticleSystem: {{{}}}", fields)).Get<ParticleSystem>();
    }
    /// Around the quads that a viewer far behind, looking along z, is shown.
    static Bounds Seen(const ParticleSystem& system) {
        Geometry geometry;
        system.AddQuads(system.SpaceToWorld(), kNoRotation, kForward * -1000.f, geometry);
        Bounds bounds;
        for (const DrawVertex& vertex : geometry.vertices) bounds.Add(vertex.position);
        return bounds;
    }
};

TEST_F(ParticleTest, BirthsDoNotDependOnTheFrameRate) {
    // Life is 10 seconds and 2.5 pass, so none dies before the count. In the second case 3 come at
    // 1 second and 4 at 1.5, while the last burst would be due at 6. In the fourth, three rounds
    // of 10 and 2.5 seconds at 4 a second make 40.
    const std::pair<const char*, int> cases[] = {
        {"burst: 3", 3},
        {"burst: 3, delay: 1, bursts: [[0.5, 4], [5, 100]]", 7},
        {"rate: 8, duration: 1.5", 12},
        {"rate: 4, burst: 10, loop: true, duration: 1", 40},
        {"burst: 50, mostParticles: 20", 20},
        {"rate: 8, loop: true, emits: false", 0},
    };
    for (const auto& [fields, expected] : cases) {
        for (const int steps : {1, 80}) {
            ParticleSystem& system = Emit(Format("life: 10, {}", fields));
            system.Advance(0);
            for (int i = 0; i < steps; ++i) system.Advance(2.5f / static_cast<float>(steps));
            EXPECT_EQ(system.ParticleCount(), expected) << fields << " in " << steps;
        }
    }
}

TEST_F(ParticleTest, QuadsFollowSpaceScaleAndFacing) {
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"space: World", {0, 0, 0}, {2, 2, 0}},
        {"space: Local, sizeOverLife: {keys: [[0, 1], [1, 3]]}", {5, 0, 0}, {4, 4, 0}},
        {"facing: Flat, emitter: {axis: [0, 1, 0]}", {0, 0, 0}, {2, 0, 2}},
        {"facing: Stretched, stretch: 1, speed: 3, emitter: {shape: Cone, angle: 0, axis: [0, 1, 0]}",
         {0, 3, 0},
         {2, 8, 0}},
    };
    for (const auto& [fields, center, size] : cases) {
        ParticleSystem& system = Emit(Format("burst: 1, {}", fields));
        system.Owner().SetLocalScale(2);
        // A step of no length brings the burst to life before the owner moves. World particles
        // therefore stay at 0, and local ones follow to x 5.
        system.Advance(0);
        system.Owner().SetPosition({5, 0, 0});
        // The stretched case shows the scale of 2 at work: a speed of 3 becomes 6, which gives a
        // way of 3 in half a second and a length of 2 + 6 = 8.
        system.Advance(0.5f);
        EXPECT_TRUE(Near(Seen(system).Center(), center)) << fields;
        EXPECT_TRUE(Near(Seen(system).Size(), size)) << fields;
    }
}

TEST_F(ParticleTest, StopsOnceWhenItsChildrenAreDoneAndPlaysAgainWhenReused) {
    Object& effect = Make(R"(
ParticleSystem: {burst: 1, life: 0.1, whenDone: Deactivate}
children: {Smoke: {ParticleSystem: {rate: 50, loop: true, life: 0.5}}})");
    ParticleSystem& system = *effect.Get<ParticleSystem>();
    int stops = 0;
    system.stopped.Add(&effect, [&] { ++stops; });
    for (int use = 1; use <= 2; ++use) {
        effect.SetActive(true);
        Pass(1);
        system.Stop();
        // The parent's own particle is long gone, but smoke lives for 0.5 seconds, so at 0.4 the
        // effect is not done yet.
        Pass(0.4f);
        EXPECT_EQ(stops, use - 1);
        Pass(1);
        // One more stop for each use shows that the signal comes once and that a reused effect can
        // give it again.
        EXPECT_EQ(stops, use);
        EXPECT_FALSE(effect.IsActive());
    }
}

TEST_F(ParticleTest, TheExplosionLeavesTheGamesDrawsAlone) {
    // A copy of the shared generator. If the blast drew from the shared one, the next bits of the
    // two would differ.
    RandomSource untouched = Random;
    Object& blast = Instantiate(Resources::Load<Template>("Prefabs/Particle/Explosion"));
    Pass(0.2f);
    EXPECT_GT(blast.Get<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_EQ(Random.Bits(), untouched.Bits());
}

}  // namespace
}  // namespace qm::test
