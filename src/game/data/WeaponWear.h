// Wear of a gun: each battle that it is taken into adds a point, and each full period of rest takes one away.
#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace qm {

/// The wear of one owned gun, as its save entry keeps it.
struct GunWear {
    int& wastage;
    /// From when the next point of decay is counted.
    DateTime& time;
};

struct WearDecay {
    /// Whole periods that have passed: 64 bits, since a time that was never set lies two thousand years back.
    int64_t points = 0;
    /// Seconds of the period under way.
    double remainder = 0;
};

inline constexpr int kMaxWastage = 50;

/// A clock that was set back makes no time pass.
WearDecay DecayOf(DateTime since, DateTime now, int periodSeconds);
/// Taken into a battle: decays first, then gains a point. The part of a period already passed counts toward the next.
/// The cap is left to the caller, who warms two guns and then caps both.
void WarmGun(GunWear gun, DateTime now, int periodSeconds);
/// Decays a worn gun by the whole periods that have passed; a gun without a whole period is left as it is.
void CoolGun(GunWear gun, DateTime now, int periodSeconds);

}  // namespace qm
