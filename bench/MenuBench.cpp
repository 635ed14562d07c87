// What a frame of the main menu costs: a new player's home tab with the soldier before his backdrop, reached from the
// start as the game reaches it, at 1280 x 720 with the default picture settings. Set QM_SHOT to a file name to keep the
// last frame as a PNG.
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/framework/UIManager.h"

namespace qm {
namespace {

constexpr int kFrames = 500;
constexpr int kSettleFrames = 100;  // the tab's entry tweens and the first flights are over by then

void MenuFrame(benchmark::State& state) {
    const bench::TemporaryFolder data;
    drive::DriveOptions options{.launch = {.dataFolder = data.path, .seed = 1}};
    std::ostringstream ignored;
    drive::Driver driver(options, ignored);
    driver.measures = true;  // so that the shaders are drawn once before the menu, as the game does at start
    driver.Start();
    driver.PassUntil(
        [] { return Scene::Name() == "界面" && UIManager::Instance().GetTopPanel() == "UIMainContentPanel"; },
        [] { return Format("the scene is '{}'", Scene::Name()); });
    driver.Step(kSettleFrames);
    driver.TakeFrameTimes();
    const Renderer& renderer = SystemOf<Renderer>();
    state.counters["quality"] = renderer.Quality();
    state.counters["share"] = renderer.RenderShare();
    const double processorAtStart = bench::ProcessorMilliseconds();
    for (auto _ : state) driver.Step();
    const double processor = bench::ProcessorMilliseconds() - processorAtStart;
    const drive::FrameTimes times = driver.TakeFrameTimes();
    state.counters["median_ms"] = bench::Rank(times.whole, 0.5);
    state.counters["p99_ms"] = bench::Rank(times.whole, 0.99);
    state.counters["logic_ms"] = bench::Rank(times.logic, 0.5);
    state.counters["processor_ms"] = processor / static_cast<double>(times.whole.size());
    state.counters["triangles"] = renderer.Stats().triangles;
    state.counters["draws"] = renderer.Stats().drawCalls;
    if (const char* shot = std::getenv("QM_SHOT")) Files::Write(shot, SystemOf<Renderer>().Screenshot().ToPng());
    driver.Quit();
}
BENCHMARK(MenuFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
