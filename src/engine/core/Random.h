// Seeded random numbers that come out the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/Math.h"

namespace qm {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint32_t Bits();
    /// In [0, 1], both ends included.
    float Value();
    /// From `low` up to but not including `high`; an empty range gives `low`.
    int Range(int low, int high);
    /// Between the two, both included, in either order.
    float Range(float a, float b) { return LerpUnclamped(a, b, Value()); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// An element of a list. Throws when it is empty.
    template <class List>
    auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

private:
    uint64_t state;
};

/// The source of every draw that can change what happens. Mere decoration, such as sparks, keeps a source of its own.
inline RandomSource Random;

}  // namespace qm
