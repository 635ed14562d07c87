// Where particles are born and which way they fly, and the ranges that their first values are drawn from.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace qm {

/// Content writes one value, or `[low, high]`.
struct Spread {
    Spread(float both = 0) : low(both), high(both) {}
    float Draw(RandomSource& random) const { return random.Range(low, high); }

    float low;
    float high;
};

template <>
struct Codec<Spread> {
    static void Read(const Data& data, Spread& spread, const ReadContext&) {
        const auto bounds = data.As<Vec2>();
        spread.low = bounds.x;
        spread.high = bounds.y;
    }
};

struct Emitter {
    enum class Shape { Sphere, Hemisphere, Cone, Circle, Box };

    static void Describe(Fields<Emitter>& fields);

    /// A place and a direction, in the object's space.
    Ray Draw(RandomSource& random) const;

    Shape shape = Shape::Sphere;
    float radius = 0;
    /// Of a cone, from its axis to its side.
    float angle = 20;
    Vec3 box = kOne;
    /// The way that a cone, a hemisphere and a box emit; a circle lies across it.
    Vec3 axis = kForward;
    /// Only from the outside of a sphere or the rim of a circle.
    bool fromEdge = false;
};

}  // namespace qm
