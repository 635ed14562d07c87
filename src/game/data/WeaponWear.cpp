/*
 * Counts a gun's wear up by battles and down by whole periods of rest, writing the results through
 * the references in `GunWear`.
 */
#include "game/data/WeaponWear.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

int LessWear(int wastage, int64_t points) { return static_cast<int>(std::max<int64_t>(0, wastage - points)); }

}  // namespace

WearDecay DecayOf(DateTime since, DateTime now, int periodSeconds) {
    const double seconds = std::max(0.0, now.SecondsSince(since));
    return {static_cast<int64_t>(seconds) / periodSeconds, std::fmod(seconds, periodSeconds)};
}

void WarmGun(GunWear gun, DateTime now, int periodSeconds) {
    double back = 0;
    if (gun.wastage > 0) {
        const WearDecay decay = DecayOf(gun.time, now, periodSeconds);
        gun.wastage = LessWear(gun.wastage, decay.points);
        back = decay.remainder;
    }
    gun.wastage += 1;
    // Backdating keeps the started period. With a period of 600 seconds, 1500 seconds take 2
    // points off a wear of 5, the battle adds one, and the time is set 300 seconds back.
    gun.time = now.Plus(-back);
}

void CoolGun(GunWear gun, DateTime now, int periodSeconds) {
    if (gun.wastage <= 0) return;
    const WearDecay decay = DecayOf(gun.time, now, periodSeconds);
    if (decay.points < 1) return;
    gun.wastage = LessWear(gun.wastage, decay.points);
    gun.time = now.Plus(-decay.remainder);
}

}  // namespace qm
