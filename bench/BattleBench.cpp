// What a frame of a real battle costs: the desert town in zombie mode, loaded as the menu loads it, with twenty of the
// game's zombies alive around the player, who turns slowly on the spot, at 1280 x 720 with the default picture
// settings. Set QM_SHOT to a file name to keep the last frame as a PNG.
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "Zombies.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/SimplePlayerHealth.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/enemies/ZombieHealth.h"

namespace qm {
using bench::ShieldPlayer;
using bench::ZombiesAlive;
namespace {

using bench::ProcessorMilliseconds;
using bench::Rank;

constexpr int kFrames = 1000;
constexpr int kZombies = 20;
// The zombie wave of the third stage's fifth mission brings exactly twenty, of levels 2 to 4, 1.9 s apart.
constexpr int kStage = 3;
constexpr int kMission = 5;
constexpr float kTurn = 1.5f;  // mouse pixels a frame: about one turn in the measured frames

/// Through the loading screen into the battle, and on until all the zombies are out and alive.
void OpenBattle(drive::Driver& driver) {
    driver.measures = true;  // so that the shaders are drawn once before the battle, as the game does at start
    driver.Start();
    driver.measures = false;
    // The mission is chosen in the menu, as the stage panel chooses it.
    driver.PassUntil([] { return Scene::Name() == "界面"; }, [] { return Format("the scene is '{}'", Scene::Name()); });
    MediumManager::Instance().SelectStageID = kStage;
    MediumManager::Instance().SelectMissionID = kMission;
    drive::Command::Run(driver, "battle ZOMBIE_MODE BattleDesertTown");
    driver.PassUntil(
        [] {
            ShieldPlayer();
            return GameManager::Instance().IsStart && ZombiesAlive() >= kZombies;
        },
        [] { return Format("only {} zombies are alive", ZombiesAlive()); });
    Input::Push(MotionEvent{});  // captures the mouse
    driver.Step();
}

void BattleFrame(benchmark::State& state) {
    const bench::TemporaryFolder data;
    drive::DriveOptions options{.launch = {.dataFolder = data.path, .seed = 1}};
    std::ostringstream ignored;
    drive::Driver driver(options, ignored);
    OpenBattle(driver);
    const Renderer& renderer = SystemOf<Renderer>();
    state.counters["quality"] = renderer.Quality();
    state.counters["share"] = renderer.RenderShare();

    driver.measures = true;
    int fewestAlive = kZombies;  // counted every half second
    int frame = 0;
    const double processorAtStart = ProcessorMilliseconds();
    for (auto _ : state) {
        ShieldPlayer();
        Input::Push(MotionEvent{Vec2(kTurn, 0)});
        driver.Step();
        if (++frame % 25 == 0) fewestAlive = std::min(fewestAlive, ZombiesAlive());
    }
    const double processor = ProcessorMilliseconds() - processorAtStart;
    const drive::FrameTimes times = driver.TakeFrameTimes();
    state.counters["median_ms"] = Rank(times.whole, 0.5);
    state.counters["p99_ms"] = Rank(times.whole, 0.99);
    state.counters["logic_ms"] = Rank(times.logic, 0.5);
    state.counters["processor_ms"] = processor / static_cast<double>(times.whole.size());
    state.counters["fewest_alive"] = fewestAlive;
    state.counters["triangles"] = renderer.Stats().triangles;
    state.counters["draws"] = renderer.Stats().drawCalls;
    if (const char* shot = std::getenv("QM_SHOT")) Files::Write(shot, SystemOf<Renderer>().Screenshot().ToPng());
    driver.Quit();
}
BENCHMARK(BattleFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
