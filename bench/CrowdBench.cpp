// What physics and navigation cost in a fight, without video.
#include <benchmark/benchmark.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

// Must run before the first Spawn, which looks its template up by path.
void UseTestContent() { Resources::SetRoots({QM_SOURCE_DIR "/tests/content", QM_SOURCE_DIR "/content", QM_BAKED_DIR}); }

Object& Spawn(std::string_view path, Vec3 position) {
    return Instantiate(Resources::Require<Template>(path), {.position = position});
}

/// Walks a square, rests at each corner, and casts a gun's rays.
class Quarry : public Component {
    void Update() override {
        constexpr std::array kCorners{Vec3(17, 0, 8), Vec3(17, 0, -20), Vec3(-17, 0, -20), Vec3(-17, 0, 8)};
        const Vec3 position = Owner().Position();
        // The goal moves on every 600 frames whether or not the corner was reached: frame 1300
        // gives 1300 / 600 % 4 = 2, so (-17, 0, -20).
        const Vec3 way = Flat(kCorners[Time::Frame() / 600 % kCorners.size()] - position);
        // Within 0.2 of the corner it stands still, which also keeps a zero vector out of
        // Normalized.
        Get<CharacterMover>()->SimpleMove(length(way) > 0.2f ? Normalized(way) * 6.f : kZero);
        benchmark::DoNotOptimize(Physics::Raycast({position + kUp, -kUp}, 1.2f));
        // The yaw grows by 90 degrees a second, so the ray sweeps a full circle every four
        // seconds.
        benchmark::DoNotOptimize(Physics::Raycast({position + kUp, Euler(0, Time::Now() * 90, 0) * kForward}));
    }
};

/// Swings its bones, follows the quarry, and becomes an obstacle next to it.
class Chaser : public Component {
public:
    // Set before the first Update, which dereferences it.
    Ref<Object> quarry;

private:
    void Start() override { bones = Owner().Find("Hips")->GetAllBelow<Collider>(); }
    void Update() override {
        // Swings 20 degrees either way about every 0.79 s, so the colliders never rest for long.
        const Quat swing = Euler(20 * std::sin(8 * Time::Now()), 0, 0);
        for (const Ref<Collider>& bone : bones) bone->Owner().SetLocalRotation(swing);
        const bool isClose = distance(Owner().Position(), quarry->Position()) < 2;
        // One flag drives both components, so after each Update exactly one of obstacle and agent
        // is on.
        Get<NavObstacle>()->SetEnabled(isClose);
        Get<NavAgent>()->SetEnabled(!isClose);
        Get<NavAgent>()->SetDestination(quarry->Position());
    }

    std::vector<Ref<Collider>> bones;
};

void FrameWithThirtyAgents(benchmark::State& state) {
    UseTestContent();
    World world;
    Spawn("Crowd/Yard", kZero);
    Object& quarry = Object::Create("Quarry");
    quarry.SetPosition({0, 0, 8});
    quarry.Add<CharacterMover>().SetCenter(kUp);
    quarry.Add<Quarry>();
    // Three rows of ten, two apart: i = 23 stands at x = -3, z = -16.
    for (int i = 0; i < 30; ++i)
        Spawn("Crowd/Runner", {i % 10 * 2 - 9, 0, -12 - i / 10 * 2}).Add<Chaser>().quarry = quarry;
    // Left untimed, so that first-frame work stays out of the figures.
    world.Step(Time::kFixedStep);
    for (auto _ : state) world.Step(Time::kFixedStep);
}
// 4800 frames are eight goals of 600, two rounds of the square.
BENCHMARK(FrameWithThirtyAgents)->Iterations(4800)->Unit(benchmark::kMillisecond);

void BuildNavigationMesh(benchmark::State& state) {
    UseTestContent();
    for (auto _ : state) {
        // A fresh world each time, so no earlier mesh is reused; its setup and teardown are timed
        // too.
        const World world;
        Spawn("Crowd/Yard", kZero);
        benchmark::DoNotOptimize(Navigation::NearestPoint(kZero));
    }
}
BENCHMARK(BuildNavigationMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
