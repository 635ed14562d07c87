/*
 * Derives numbers and points from one seeded stream, in which each call of `Bits` advances
 * `state`, so the number and order of draws decide all later results.
 */
#include "engine/core/Random.h"

namespace qm {

// SplitMix64: every seed is a good one.
uint32_t RandomSource::Bits() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// A float holds 24 bits exactly; dividing by the largest such number makes 1 reachable.
float RandomSource::Value() { return static_cast<float>(Bits() >> 8) / 0xffffff; }

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    // Scales 32 bits to `count` without a division: for Range(0, 6), bits of 0x80000000 give 3.
    return static_cast<int>(low + static_cast<int64_t>((Bits() * count) >> 32));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // Area grows with the squared radius, so the root keeps points from crowding at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace qm
