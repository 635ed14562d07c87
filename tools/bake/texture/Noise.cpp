/*
 * Builds noise from a hash of integer cell coordinates, with no stored tables or state, so calls
 * may run in any order or side by side. Cells are wrapped into the period before they are hashed,
 * while distances use the unwrapped positions; together these make the pattern continue across the
 * texture's edge. Periods must be at least 1 each way.
 */
#include "bake/texture/Noise.h"

namespace qm::bake {
namespace {

// The remainder of a negative number is negative in C++, so a period is added: with a period of 8,
// -1 gives 7 and 8 gives 0.
int Wrapped(int value, int period) { return ((value % period) + period) % period; }

Vec2 Gradient(uint32_t seed, int x, int y) {
    const float angle = 2 * kPi * Random01(seed, x, y);
    return {std::cos(angle), std::sin(angle)};
}

/// The quintic fade, whose slope and bend are zero at both ends, so that cells join smoothly.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

uint32_t Hash(uint32_t seed, int x, int y) {
    uint32_t h = seed * 0x9e3779b9u ^ static_cast<uint32_t>(x) * 0x85ebca6bu ^ static_cast<uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A float holds 24 bits exactly, so only the top 24 are kept. The largest result is then just
// below 1, where all 32 bits could round up to 1.
float Random01(uint32_t seed, int x, int y) { return static_cast<float>(Hash(seed, x, y) >> 8) / (1 << 24); }

float PeriodicNoise(Vec2 at, IVec2 period, uint32_t seed) {
    const IVec2 cell(FloorToInt(at.x), FloorToInt(at.y));
    const Vec2 inside = at - Vec2(cell);
    float corners[2][2];
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const Vec2 gradient = Gradient(seed, Wrapped(cell.x + dx, period.x), Wrapped(cell.y + dy, period.y));
            // Each corner contributes zero at its own lattice point, so the noise is zero at every
            // whole coordinate.
            corners[dy][dx] = glm::dot(gradient, inside - Vec2(dx, dy));
        }
    }
    const Vec2 t(Fade(inside.x), Fade(inside.y));
    const float top = LerpUnclamped(corners[0][0], corners[0][1], t.x);
    const float bottom = LerpUnclamped(corners[1][0], corners[1][1], t.x);
    // Two-dimensional gradient noise stays within about 0.71 of zero.
    return Clamp(LerpUnclamped(top, bottom, t.y) * 1.41f, -1.f, 1.f);
}

float PeriodicFractal(Vec2 at, IVec2 period, int octaves, uint32_t seed) {
    float sum = 0;
    float weights = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        const int scale = 1 << octave;
        // The period grows with the position, so every octave still repeats over the same stretch.
        // Each has its own seed, so that their lattices do not line up.
        sum += weight * PeriodicNoise(at * static_cast<float>(scale), period * scale, seed + octave);
        weights += weight;
        weight /= 2;
    }
    return sum / weights;
}

Scatter PeriodicScatter(Vec2 at, IVec2 period, uint32_t seed) {
    const IVec2 cell(FloorToInt(at.x), FloorToInt(at.y));
    Scatter scatter;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const IVec2 other = cell + IVec2(dx, dy);
            const IVec2 wrapped(Wrapped(other.x, period.x), Wrapped(other.y, period.y));
            // The inverted seed gives the second coordinate a number of its own; with the same
            // seed all points would lie on their cells' diagonals.
            const Vec2 point =
                Vec2(other) + Vec2(Random01(seed, wrapped.x, wrapped.y), Random01(~seed, wrapped.x, wrapped.y));
            const float distance = glm::distance(at, point);
            if (distance < scatter.nearest) {
                // The old nearest becomes the second; the new value is complete before it is
                // assigned, so `scatter.nearest` is still the old one here.
                scatter = {.nearest = distance, .second = scatter.nearest, .cell = wrapped};
            } else {
                scatter.second = std::min(scatter.second, distance);
            }
        }
    }
    return scatter;
}

}  // namespace qm::bake
