// Random numbers and noise that repeat across a texture, so that a texture tiles without a seam.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace qm::bake {

/// The same integers always give the same number, on any machine.
uint32_t Hash(uint32_t seed, int x, int y = 0);
/// In [0, 1).
float Random01(uint32_t seed, int x, int y = 0);
/// In [-1, 1).
inline float RandomSigned(uint32_t seed, int x, int y = 0) { return 2 * Random01(seed, x, y) - 1; }

/// Gradient noise in [-1, 1] at `at`, measured in lattice cells. It repeats every `period` cells.
float PeriodicNoise(Vec2 at, IVec2 period, uint32_t seed);
/// `octaves` of noise, each with twice the cells and half the weight of the one before.
float PeriodicFractal(Vec2 at, IVec2 period, int octaves, uint32_t seed);
/// Where `at` lies in a scatter of points, one a cell, that repeats every `period` cells.
struct Scatter {
    /// In cells.
    float nearest = kInfinity;
    float second = kInfinity;
    /// The cell of the nearest point, within the period.
    IVec2 cell;
};
Scatter PeriodicScatter(Vec2 at, IVec2 period, uint32_t seed);

}  // namespace qm::bake
