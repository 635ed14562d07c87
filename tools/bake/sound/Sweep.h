// Settings of a patch that move while it sounds. Content writes `value` or `[value, time, value, time, value...]`.
#pragma once

#include "engine/core/Curve.h"

namespace qm::bake {

/// `Unit` reads one written value into the scale along which it moves evenly, and brings it back from there.
template <class Unit>
struct Sweep {
    using Value = decltype(Unit::Read(Data()));

    explicit operator bool() const { return !curve.keys.empty(); }
    Value At(float seconds) const { return Unit::Result(curve.Evaluate(seconds)); }

    Keyed<Value> curve;
};

struct PlainNumber {
    static float Read(const Data& data) { return data.As<float>(); }
    static float Result(float value) { return value; }
};

/// A frequency or a note's name. It moves evenly through the octaves, as the ear expects.
struct Hertz {
    static float Read(const Data& data);
    static float Result(float octaves) { return std::exp2(octaves); }
};

/// One of a, e, i, o, u and m (a hum), as the mouth's three lowest resonances in hertz.
struct Vowel {
    static Vec3 Read(const Data& data);
    static Vec3 Result(Vec3 formants) { return formants; }
};

}  // namespace qm::bake

template <class Unit>
struct qm::Codec<qm::bake::Sweep<Unit>> {
    static void Read(const Data& data, bake::Sweep<Unit>& sweep, const ReadContext&) {
        const std::vector<Data> items = data.IsList() ? data.Items() : std::vector{data};
        if (items.size() % 2 == 0) data.Fail("a sweep is [value, time, value...]");
        auto& keys = sweep.curve.keys;
        keys = {{0, Unit::Read(items[0])}};
        for (size_t i = 1; i < items.size(); i += 2) {
            const auto time = items[i].As<float>();
            if (time < keys.back().time) items[i].Fail("a sweep's times must rise");
            keys.push_back({time, Unit::Read(items[i + 1])});
        }
    }
};
