/*
 * Serves the system's time cut down to whole microseconds, or a stopped time once one is set;
 * advancing a running clock therefore also stops it.
 */
#include "engine/core/WallClock.h"

#include <optional>

namespace qm::WallClock {
namespace {

std::optional<TimePoint> stoppedAt;

}  // namespace

TimePoint Now() {
    return stoppedAt ? *stoppedAt : std::chrono::floor<TimePoint::duration>(std::chrono::system_clock::now());
}

void StopAt(TimePoint time) { stoppedAt = time; }

void Advance(double seconds) {
    StopAt(Now() + std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(seconds)));
}

void Release() { stoppedAt.reset(); }

}  // namespace qm::WallClock
