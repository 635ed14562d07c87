// A texture while it is being painted: one brightness a pixel, which each layer in turn multiplies.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Math.h"

namespace qm::bake {

/// Square, with rows from the top down.
struct Shade {
    explicit Shade(int size) : size(size), values(static_cast<size_t>(size) * size, 1.f) {}

    float& At(int x, int y) { return values[static_cast<size_t>(y) * size + x]; }
    /// The centre of a pixel, with the whole texture from 0 to 1.
    Vec2 Uv(int x, int y) const { return (Vec2(x, y) + 0.5f) / static_cast<float>(size); }

    /// Multiplies every pixel by what `factor` gives for its uv.
    void Multiply(const std::function<float(Vec2)>& factor) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) At(x, y) *= factor(Uv(x, y));
        }
    }

    int size;
    std::vector<float> values;
};

/// What one entry of a source's `layers` multiplies the brightness by at each uv. It repeats every 1 each way, so that
/// the texture tiles without a seam. Lengths in the source are pixels of a texture `size` pixels a side.
using Layer = std::function<float(Vec2 uv)>;
Layer ReadLayer(const Data& source, int size, uint32_t seed);

}  // namespace qm::bake
