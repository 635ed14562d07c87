#include "table/Parts.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <sstream>

#include <malloc.h>

#include "Measure.h"
#include "Zombies.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/core/Census.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/SimplePlayerHealth.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/enemies/InGameObjLoadManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"

namespace qm::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kMenu = "界面";
constexpr std::string_view kMatchMap = "BattleDesertTown";
// Every map of the build list that holds a five-a-side match.
constexpr std::array<std::string_view, 14> kBattleMaps{
    "BattleDesertTown", "BattleHarbour",     "BattleFactory",        "BattleSnowBase",     "BattleSnowPass",
    "BattleNightCity",  "BattleNightMarket", "BattleDesertBazaar",   "BattleFactoryRail",  "BattleFarmYard",
    "BattleFarmMill",   "BattleHarbourPier", "BattleFactoryFoundry", "BattleNightJunction"};
constexpr float kMatchWarmUp = 90;  // seconds after the start: both rosters have met and fight
constexpr int kMatchFrames = 750;
constexpr int kLogicFrames = 1500;
constexpr int kZombieFrames = 500;
constexpr int kSoakBattles = 50;
constexpr int kSoakFirstCounted = 5;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Mean(const std::vector<float>& values) {
    double sum = 0;
    for (const float value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// What the process holds now, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the allocator has handed out and not had back, in megabytes: the resident size less its free lists.
double HeapInUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

int CountSceneObjects() {
    int count = -1;  // not the hidden top
    World::Current().Top().ForEach(Search::IncludeInactive, [&](const Object&) { ++count; });
    return count;
}

/// A game of its own, started and let through to the menu.
class Game {
public:
    explicit Game(bool video = true)
        : driver(drive::DriveOptions{.launch = {.dataFolder = data.path, .seed = 1}, .video = video}, ignored) {
        driver.measures = true;  // so that the shaders are drawn once at start, as the game does
        driver.Start();
        driver.measures = false;
        Until([] { return Scene::Name() == kMenu; }, "the menu");
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() { driver.Quit(); }

    void Run(std::string_view line) { drive::Command::Run(driver, line); }
    void Until(const std::function<bool()>& condition, std::string_view what) {
        driver.PassUntil(condition, [what] { return Format("there is no {}", what); });
    }

    TemporaryFolder data;
    std::ostringstream ignored;
    drive::Driver driver;
};

/// The frames from the call that leaves for a battle to the battle's first frame, undrawn.
struct LoadTimes {
    std::vector<float> wall;
    double processor = 0;
};

LoadTimes LoadBattle(Game& game, std::string_view mode, std::string_view map) {
    LoadTimes load;
    const double processorAtStart = ProcessorMilliseconds();
    Clock::time_point start = Clock::now();
    game.Run(Format("battle {} {}", mode, map));
    load.wall.push_back(static_cast<float>(MillisecondsSince(start)));
    // One more frame after the swap runs the new scene's starts.
    for (bool swapped = false; !std::exchange(swapped, Scene::Name() == map);) {
        start = Clock::now();
        game.driver.Step();
        load.wall.push_back(static_cast<float>(MillisecondsSince(start)));
    }
    load.processor = ProcessorMilliseconds() - processorAtStart;
    return load;
}

/// The loading screen's frames that only wait are about as long as its idle frame; the rest is the work of the load.
void ReportLoad(std::string_view prefix, const LoadTimes& load) {
    const double idle = Rank(load.wall, 0.5);
    double work = 0, whole = 0;
    for (const float frame : load.wall) {
        work += std::max(0.0, frame - idle);
        whole += frame;
    }
    Report(Format("{}load_work_ms", prefix), work);
    Report(Format("{}load_wall_ms", prefix), whole);
    Report(Format("{}load_processor_ms", prefix), load.processor);
    Report(Format("{}load_frames", prefix), static_cast<double>(load.wall.size()));
}

bool BattleIsOn() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return battle && GameManager::Instance().IsStart && !battle->IsGameFinished;
}

/// Five against five on one map with the player idle: the frames, drawn, and their logic.
void MeasureMatch(Game& game, std::string_view map) {
    ReportLoad(Format("{}.", map), LoadBattle(game, "MULTIPLAY_MODE", map));
    game.Until(BattleIsOn, "battle under way");
    game.driver.Pass(kMatchWarmUp);
    game.driver.TakeFrameTimes();
    game.driver.measures = true;
    const double processorAtStart = ProcessorMilliseconds();
    game.driver.Step(kMatchFrames);
    const double processor = ProcessorMilliseconds() - processorAtStart;
    game.driver.measures = false;
    const drive::FrameTimes times = game.driver.TakeFrameTimes();
    const auto report = [&](std::string_view name, double value) { Report(Format("{}.{}", map, name), value); };
    report("frames", static_cast<double>(times.whole.size()));
    report("median_ms", Rank(times.whole, 0.5));
    report("p99_ms", Rank(times.whole, 0.99));
    report("max_ms", Rank(times.whole, 1));
    report("undrawn_median_ms", Rank(times.logic, 0.5));
    report("processor_ms", processor / static_cast<double>(times.whole.size()));
    if (const Ref<EnemyDemo> spawner = EnemyDemo::instance) {
        report("enemies", static_cast<double>(spawner->listEnemy.size()));
        report("team", static_cast<double>(spawner->listTeam.size()));
    }
    if (const Ref<InitGameManager> battle = InitGameManager::instance; battle && battle->battleData) {
        report("blue_kills", battle->battleData->BlueKillCount());
        report("red_kills", battle->battleData->RedKillCount());
    }
    report("triangles", SystemOf<Renderer>().Stats().triangles);
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The logic of the match without video, so that nothing of the drawing is in it: each frame's time, and the main
/// thread's processor time, which depends less on what else the machine does.
void MeasureLogic(Game& game, std::string_view map) {
    LoadBattle(game, "MULTIPLAY_MODE", map);
    game.Until(BattleIsOn, "battle under way");
    game.driver.Pass(kMatchWarmUp);
    std::vector<float> wall, processor;
    for (int frame = 0; frame < kLogicFrames; ++frame) {
        const double processorAtStart = ThreadMilliseconds();
        const Clock::time_point start = Clock::now();
        game.driver.Step();
        wall.push_back(static_cast<float>(MillisecondsSince(start)));
        processor.push_back(static_cast<float>(ThreadMilliseconds() - processorAtStart));
    }
    const auto report = [&](std::string_view name, double value) { Report(Format("{}.{}", map, name), value); };
    report("logic_median_ms", Rank(wall, 0.5));
    report("logic_mean_ms", Mean(wall));
    report("logic_p99_ms", Rank(wall, 0.99));
    report("logic_max_ms", Rank(wall, 1));
    report("logic_processor_median_ms", Rank(processor, 0.5));
    report("logic_processor_mean_ms", Mean(processor));
    if (const Ref<InitGameManager> battle = InitGameManager::instance; battle && battle->battleData) {
        report("blue_kills", battle->battleData->BlueKillCount());
        report("red_kills", battle->battleData->RedKillCount());
    }
}

void Logic() {
    Game game(false);
    for (const std::string_view map : kBattleMaps) MeasureLogic(game, map);
}

void Match() {
    Game game;
    Report("quality", SystemOf<Renderer>().Quality());
    Report("share", SystemOf<Renderer>().RenderShare());
    for (const std::string_view map : kBattleMaps) MeasureMatch(game, map);
    Report("peak_mb", PeakMegabytes());
}

/// More of the mission's own zombies, each at a spawn point far from the player, as the endless mode brings them.
void AddZombies(int count) {
    const Ref<EnemyDemo> spawner = EnemyDemo::instance;
    const std::vector<Asset<Template>>& prefabs = InGameObjLoadManager::Instance()._zombiePrefabs;
    if (!spawner || prefabs.empty()) throw std::runtime_error("the battle has no zombies to copy");
    const Vec3 player = InitGameManager::instance->FPSController->Position();
    for (int i = 0; i < count; ++i) {
        const Ref<Object> point = spawner->ZombieSpawnPoint(player);
        const Vec3 at = point ? point->Position() : spawner->Owner().Position();
        Object& zombie = Instantiate(prefabs[static_cast<size_t>(i) % prefabs.size()], {.position = at});
        if (const Ref<MonsterAgent> agent = zombie.Get<MonsterAgent>())
            agent->SetData(spawner->zombieModeData.HpRadio, spawner->zombieModeData.DmgRadio);
    }
}

/// The logic of frames with the zombies that are alive, undrawn, and the fewest alive meanwhile.
void MeasureZombies(Game& game, std::string_view prefix) {
    std::vector<float> logic, processor;
    int fewest = ZombiesAlive();
    for (int frame = 0; frame < kZombieFrames; ++frame) {
        ShieldPlayer();
        const double processorAtStart = ThreadMilliseconds();
        const Clock::time_point start = Clock::now();
        game.driver.Step();
        logic.push_back(static_cast<float>(MillisecondsSince(start)));
        processor.push_back(static_cast<float>(ThreadMilliseconds() - processorAtStart));
        if (frame % 25 == 0) fewest = std::min(fewest, ZombiesAlive());
    }
    Report(Format("{}.logic_median_ms", prefix), Rank(logic, 0.5));
    Report(Format("{}.logic_mean_ms", prefix), Mean(logic));
    Report(Format("{}.logic_processor_median_ms", prefix), Rank(processor, 0.5));
    Report(Format("{}.fewest_alive", prefix), fewest);
}

/// The third stage's fifth mission brings exactly twenty zombies; then a hundred and eighty more join them.
void Zombies() {
    constexpr int kFew = 20, kMany = 200;
    Game game(false);
    game.Run("mission 3 5");
    LoadBattle(game, "ZOMBIE_MODE", kMatchMap);
    game.Until(
        [] {
            ShieldPlayer();
            return GameManager::Instance().IsStart && ZombiesAlive() >= kFew;
        },
        "twenty zombies");
    game.driver.Pass(3);
    MeasureZombies(game, "few");
    constexpr int kBatch = 10;  // a frame, so that no one frame makes them all
    for (int added = 0; added < kMany - kFew; added += kBatch) {
        AddZombies(kBatch);
        ShieldPlayer();
        game.driver.Step();
    }
    game.driver.Pass(3);
    MeasureZombies(game, "many");
    Report("peak_mb", PeakMegabytes());
}

/// A new player's first zombie mission, played by input and drawn from its first frame: every first use is in it.
void Hitches() {
    Game game;
    game.Run("mission 1 1");
    LoadBattle(game, "ZOMBIE_MODE", kMatchMap);
    game.driver.TakeFrameTimes();
    game.driver.measures = true;
    constexpr int kLongestBattle = 300;  // seconds
    const int firstFrame = Time::Frame();
    int firstKillFrame = -1;
    for (int played = 0; played < kLongestBattle && !InitGameManager::instance->IsGameFinished; ++played) {
        game.Run("autoplay 1");
        if (firstKillFrame < 0 && InitGameManager::instance->battleData->KillCount() > 0)
            firstKillFrame = Time::Frame() - firstFrame;
    }
    game.driver.measures = false;
    drive::FrameTimes times = game.driver.TakeFrameTimes();
    const auto longest = std::ranges::max_element(times.whole);
    Report("won", GameManager::Instance().IsWin ? 1 : 0);
    Report("frames", static_cast<double>(times.whole.size()));
    Report("first_kill_by_frame", firstKillFrame);
    Report("max_ms", *longest);
    Report("max_at_frame", static_cast<double>(longest - times.whole.begin()));
    Report("max_logic_ms", times.logic[static_cast<size_t>(longest - times.whole.begin())]);
    Report("median_ms", Rank(times.whole, 0.5));
    Report("max_after_first_ms", *std::max_element(times.whole.begin() + 1, times.whole.end()));
    std::vector<size_t> order(times.whole.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater{}, [&](size_t i) { return times.whole[i]; });
    for (size_t i = 0; i < std::min<size_t>(order.size(), 8); ++i) {
        Report(Format("longest.{}.frame", i), static_cast<double>(order[i]));
        Report(Format("longest.{}.ms", i), times.whole[order[i]]);
        Report(Format("longest.{}.logic_ms", i), times.logic[order[i]]);
    }
    Report("peak_mb", PeakMegabytes());
}

double MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

/// From the exec to the first picture drawn, with the moments of the steps on the way; the parent took the time of the
/// exec.
void FirstPicture() {
    Report("main_at_ns", MonotonicNanoseconds());
    const TemporaryFolder data;
    std::ostringstream ignored;
    drive::Driver driver(drive::DriveOptions{.launch = {.dataFolder = data.path, .seed = 1}}, ignored);
    Report("world_at_ns", MonotonicNanoseconds());
    SystemOf<Renderer>().WarmShadersInTurn();  // as the game does: they are drawn behind the first scenes
    Report("shaders_at_ns", MonotonicNanoseconds());
    driver.Start();
    Report("scene_at_ns", MonotonicNanoseconds());
    driver.Step();
    Report("frame_at_ns", MonotonicNanoseconds());
    // Reading the picture back waits for the rasteriser to finish it.
    const Bitmap picture = SystemOf<Renderer>().Screenshot();
    Report("first_picture_at_ns", MonotonicNanoseconds());
    Report("picture_width", picture.size.x);
    driver.Quit();
}

/// The counts of the menu after a battle, taken once the menu has settled.
void ReportCounts(std::string_view prefix) {
    Report(Format("{}.resident_mb", prefix), ResidentMegabytes());
    Report(Format("{}.heap_in_use_mb", prefix), HeapInUseMegabytes());
    Report(Format("{}.scene_objects", prefix), CountSceneObjects());
    Report(Format("{}.tracked", prefix), static_cast<double>(LiveTrackedCount()));
}

/// Menu, battle, result and back to the menu, fifty times over: the first mission, won by input each time.
void Soak() {
    Game game;
    for (int battle = 1; battle <= kSoakBattles; ++battle) {
        game.Run("mission 1 1");
        LoadBattle(game, "ZOMBIE_MODE", kMatchMap);
        game.Run("wait 1");
        SystemOf<Renderer>().Redraw();  // so that whatever the battle draws with is made
        game.Run("autoplay 300");
        game.Run("until panel UICompletePanel");
        game.Run("wait 4");
        game.Run("click btn_Get");
        game.Run("until scene 界面");
        game.Run("wait 5");
        SystemOf<Renderer>().Redraw();
        if (battle == kSoakFirstCounted || battle == kSoakBattles) ReportCounts(Format("battle{}", battle));
        Report(Format("resident_mb.{:02}", battle), ResidentMegabytes());
        Report(Format("heap_in_use_mb.{:02}", battle), HeapInUseMegabytes());
        Report("battles", battle);
        std::fflush(stdout);
    }
    Report("peak_mb", PeakMegabytes());
}

}  // namespace

void Report(std::string_view name, double value) {
    std::printf("= %.*s %.17g\n", int(name.size()), name.data(), value);
}

int RunPart(std::string_view name) {
    static const std::map<std::string_view, void (*)()> kParts{
        {"match", Match}, {"logic", Logic}, {"zombies", Zombies}, {"hitches", Hitches}, {"first-picture", FirstPicture},
        {"soak", Soak}};
    const auto part = kParts.find(name);
    if (part == kParts.end()) {
        std::fprintf(stderr, "bench-table: there is no part '%.*s'\n", int(name.size()), name.data());
        return 2;
    }
    try {
        part->second();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-table: %.*s: %s\n", int(name.size()), name.data(), error.what());
        return 1;
    }
    return 0;
}

}  // namespace qm::bench
