// A value that changes along keyed points: a size over a particle's life, a light over time.
#pragma once

#include <algorithm>

#include "engine/core/Codec.h"

namespace qm {

/// Straight between its keys and level beyond them. Content writes one value, or `{keys: [[time, value], ...]}`.
template <class T>
struct Keyed {
    struct Key {
        float time = 0;
        T value{};
    };

    Keyed() = default;
    Keyed(T constant) : keys{{0, constant}} {}

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        return next == keys.end() ? last.value
                                  : Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
    }

    std::vector<Key> keys;
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

template <class T>
struct Codec<Keyed<T>> {
    static void Read(const Data& data, Keyed<T>& curve, const ReadContext&) {
        curve = data.IsMap() ? Keyed<T>() : Keyed<T>(data.As<T>());
        if (!data.IsMap()) return;
        data.AllowOnly({"keys"});
        for (const Data& key : data.At("keys").Items()) {
            if (key.Items().size() != 2) key.Fail("a key is [time, value]");
            const auto time = key.Items()[0].As<float>();
            if (!curve.keys.empty() && time < curve.keys.back().time) key.Fail("keys must be in order of time");
            curve.keys.push_back({time, key.Items()[1].template As<T>()});
        }
    }
};

}  // namespace qm
