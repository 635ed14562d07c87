// What a frame of the proving ground costs: the desert town, 30 zombies chasing through it and a walker on its route,
// with video at 1280 x 720 and without. Set QM_SHOT to a file name to keep the last frame with video as a PNG.
#include <chrono>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "Measure.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

constexpr int kFrames = 1000;

void UseTestContent() {
    Resources::SetRoots({QM_SOURCE_DIR "/tests/content", QM_SOURCE_DIR "/content", QM_BAKED_DIR});
    // As the game does, so that the software rasteriser's memory is not handed back to the kernel each frame.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void OpenProvingGround(World& world) {
    Random = RandomSource(7);
    Scene::Load("Proving");
    world.Step(Time::kFixedStep);
    world.Step(Time::kFixedStep);
}

double MedianOf(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

using bench::ProcessorMilliseconds;

/// Steps through the first `kFrames` frames, the whole chase, and reports the median frame.
void RunFrames(benchmark::State& state, World& world) {
    std::vector<double> frames;
    const double processorAtStart = ProcessorMilliseconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Step(Time::kFixedStep);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = MedianOf(frames);
    // Unlike the time, this hardly depends on what else the machine is doing.
    state.counters["processor_ms"] = (ProcessorMilliseconds() - processorAtStart) / std::ssize(frames);
}

void ProvingFrameWithoutVideo(benchmark::State& state) {
    UseTestContent();
    World world;
    OpenProvingGround(world);
    RunFrames(state, world);
}
BENCHMARK(ProvingFrameWithoutVideo)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void ProvingFrameWithVideo(benchmark::State& state) {
    UseTestContent();
    World world;
    Renderer& renderer = SystemOf<Renderer>();
    renderer.StartWindowless();
    // The game's default picture setting draws the world at 90 % of the window, and the post pass scales it up.
    renderer.SetRenderShare(0.9f);
    renderer.WarmShaders();
    OpenProvingGround(world);
    RunFrames(state, world);
    state.counters["triangles"] = renderer.Stats().triangles;
    state.counters["draws"] = renderer.Stats().drawCalls;
    if (const char* shot = std::getenv("QM_SHOT")) Files::Write(shot, renderer.Screenshot().ToPng());
}
BENCHMARK(ProvingFrameWithVideo)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
