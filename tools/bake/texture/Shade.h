// A texture while it is being painted: one brightness a pixel, which each layer in turn multiplies.
#pragma once

#include <cstdint>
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
    template <class F>
    void Multiply(F factor) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) At(x, y) *= factor(Uv(x, y));
        }
    }

    int size;
    std::vector<float> values;
};

/// Lays one entry of a source's `layers` over the shade.
void PaintLayer(Shade& shade, const Data& layer, uint32_t seed);

}  // namespace qm::bake
