// Turns a bare solid into facets: placed, coloured, shaded and bound to bones.
#pragma once

#include "bake/model/Skeleton.h"
#include "bake/model/Solid.h"

namespace qm::bake {

/// A model's named colours.
class Palette {
public:
    explicit Palette(Data colors) : colors(std::move(colors)) {}

    /// Reads a name or a hex colour, perhaps followed by "*brightness" and then "/alpha". The result is sRGB.
    Vec4 Read(const Data& data) const { return Read(data, 0); }

private:
    Vec4 Read(const Data& data, int depth) const;

    Data colors;
};

/// What a shape takes over from the groups around it.
struct Setting {
    Mat4 matrix{1};
    /// Left and right bones are swapped.
    bool mirrored = false;
    /// The keys that are handed down, such as `color` and `bone`.
    Data style{Data::Kind::Map};
};

/// The facets' material is left for the caller to set.
std::vector<Facet> Surface(Solid solid, const Data& shape, const Setting& setting, const Palette& palette,
                           const Skeleton& skeleton);

}  // namespace qm::bake
