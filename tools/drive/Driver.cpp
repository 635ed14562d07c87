/*
 * Runs the game for a script, one fixed frame at a time. Everything goes through Step, which moves
 * the wall clock, runs a frame, looks for faults and then carries out the standing orders; Pass
 * and PassUntil only decide how many steps to take. A fault is not thrown where it is logged: the
 * listener notes the first, and CheckFaults throws it at the next check. The wall clock is stopped
 * for the driver's lifetime and released by its destructor.
 */
#include "drive/Driver.h"

#include <ostream>
#include <thread>

#include "drive/Command.h"
#include "engine/core/WallClock.h"
#include "engine/render/Renderer.h"

namespace qm::drive {
namespace {

using namespace std::chrono;

// A Monday noon in UTC: the same day in nearly every time zone.
constexpr auto kFirstMoment = sys_days(2025y / January / 6) + 12h;
constexpr double kFrameSeconds = 0.02;
constexpr float kPatience = 120;

float MillisecondsSince(steady_clock::time_point start) {
    return duration<float, std::milli>(steady_clock::now() - start).count();
}

}  // namespace

Driver::Driver(const DriveOptions& options, std::ostream& output)
    : random(~options.launch.seed),
      output(output),
      faultListener([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Fault && firstFault.empty()) firstFault = line;
      }),
      runtime(options.launch) {
    WallClock::StopAt(kFirstMoment);
    Renderer& renderer = SystemOf<Renderer>();
    renderer.drawsScreen = false;
    if (options.video) renderer.StartWindowless();
}

Driver::~Driver() { WallClock::Release(); }

void Driver::Start() {
    // Marked as started before anything runs, so a start that fails is not tried again.
    if (std::exchange(started, true)) return;
    if (measures) SystemOf<Renderer>().WarmShadersInTurn();
    runtime.Start();
    CheckFaults();
}

void Driver::Quit() {
    runtime.Quit();
    CheckFaults();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !App::Current().wantsQuit; ++i) {
        WallClock::Advance(kFrameSeconds);
        // Without the focus no frame runs, but the wall clock still moves on, and the checks and
        // orders still happen.
        if (App::Current().hasFocus) RunFrame();
        CheckFaults();
        // An order may itself step frames, as a click does. The flag keeps those frames from
        // running the orders again, which could recurse without end.
        if (followingOrders) continue;
        followingOrders = true;
        for (const std::function<void()>& order : standingOrders) order();
        followingOrders = false;
    }
}

void Driver::RunFrame() {
    const steady_clock::time_point start = steady_clock::now();
    runtime.Step(Time::kFixedStep);
    if (!measures) return;
    times.logic.push_back(MillisecondsSince(start));
    SystemOf<Renderer>().Redraw();
    // Measured from the same start as the logic, so it includes it.
    times.whole.push_back(MillisecondsSince(start));
}

// Any time above zero takes at least one frame, however short it is; zero takes none.
void Driver::Pass(float seconds) { Step(std::max(RoundToInt(seconds / Time::kFixedStep), seconds > 0 ? 1 : 0)); }

void Driver::PassUntil(const std::function<bool()>& condition, const std::function<std::string()>& describe,
                       milliseconds leastReal) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // patience is counted in frames of game time, not in real seconds.
    for (int left = RoundToInt(kPatience / Time::kFixedStep); !condition(); --left) {
        if (left == 0) Fail("after {} s {}", kPatience, describe());
        const steady_clock::time_point start = steady_clock::now();
        Step();
        std::this_thread::sleep_until(start + leastReal);
    }
}

void Driver::CheckFaults() const {
    if (!firstFault.empty()) Fail("{}", firstFault);
    if (const int code = App::Current().exitCode) Fail("the game quit with exit code {}", code);
}

void Driver::Print(std::string_view line) { output << line << std::endl; }

}  // namespace qm::drive
