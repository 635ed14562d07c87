// The game under a script's control: fixed steps, a wall clock that moves with them, and no tolerance for faults.
#pragma once

#include <chrono>
#include <iosfwd>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Runtime.h"

namespace qm::drive {

struct DriveOptions {
    LaunchOptions launch;
    bool video = true;
};

/// In milliseconds, one of each for every frame.
struct FrameTimes {
    std::vector<float> logic;
    /// With the drawing.
    std::vector<float> whole;
};

class Driver {
public:
    Driver(const DriveOptions& options, std::ostream& output);
    ~Driver();

    /// Does nothing the second time.
    void Start();
    bool IsStarted() const { return started; }
    /// As the window's close button does.
    void Quit();

    void Step(int frames = 1);
    void Pass(float seconds);
    /// Fails with `describe`'s words when the time is up. Each frame takes at least `leastReal` of real time, so
    /// that work on other threads keeps up with the frames.
    void PassUntil(const std::function<bool()>& condition, const std::function<std::string()>& describe,
                   std::chrono::milliseconds leastReal = {});
    void SetFocus(bool focused) { runtime.SetFocus(focused); }
    /// Fails if any was reported, or the game gave up.
    void CheckFaults() const;

    void Print(std::string_view line);
    /// Until the game has quit, such as a server that the script started.
    void KeepForTheRun(std::shared_ptr<void> thing) { kept.push_back(std::move(thing)); }
    FrameTimes TakeFrameTimes() { return std::exchange(times, {}); }

    /// While false, frames are neither timed nor drawn.
    bool measures = false;
    /// Run after every frame but those that they run themselves: a script's standing orders, such as closing a
    /// prompt that may or may not come.
    std::vector<std::function<void()>> standingOrders;
    /// For the script's own choices, which must not disturb the game's.
    RandomSource random;

private:
    void RunFrame();

    std::ostream& output;
    std::string firstFault;
    Log::Listener faultListener;
    Runtime runtime;
    /// After the runtime, so that it goes first.
    std::vector<std::shared_ptr<void>> kept;
    FrameTimes times;
    bool started = false;
    bool followingOrders = false;
};

}  // namespace qm::drive
