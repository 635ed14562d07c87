// Layers sort objects for cameras, lights and rays. The project file names them.
#pragma once

#include <cstdint>

#include "engine/core/Codec.h"

namespace qm {

struct Layer {
    /// Throws for a name that the project does not have.
    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    int index = 0;
};

/// Content writes a list of names, one name, `all`, or `{except: [names]}`.
struct LayerMask {
    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    LayerMask operator~() const { return {~bits}; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

inline constexpr LayerMask kAllLayers{~0u};

template <>
struct Codec<Layer> {
    static void Read(const Data& data, Layer& layer, const ReadContext&);
};
template <>
struct Codec<LayerMask> {
    static void Read(const Data& data, LayerMask& mask, const ReadContext&);
};

}  // namespace qm
