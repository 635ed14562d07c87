// The date and time of day. Tests and scripted runs stop it and move it by hand.
#pragma once

#include <chrono>

namespace qm::WallClock {

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

TimePoint Now();
/// From here on the clock moves only by `Advance`.
void StopAt(TimePoint time);
void Advance(double seconds);
/// Back to the system's time.
void Release();

}  // namespace qm::WallClock
