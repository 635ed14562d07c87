// Turns the short form of SVG that sprite sources are written in into a plain document: see docs/sprites.md.
#pragma once

#include <map>

#include "engine/core/Data.h"
#include "engine/core/Random.h"

namespace qm::bake {

class Drawing {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// `parts` maps names to SVG, and outlives this.
    Drawing(const Data& parts, uint64_t seed) : parts(parts), random(seed) {}

    /// The elements of `svg`, with every part, value and gradient written out.
    std::string Expand(const Data& svg, const Values& values);

private:
    std::string ExpandParts(const Data& svg, const Values& values, int depth);
    std::string ExpandCall(std::string_view tag, const Data& blame, const Values& values, int depth);
    std::string Substitute(std::string_view text, const Data& blame, const Values& values);
    std::string Evaluate(std::string_view expression, const Data& blame, const Values& values);

    const Data& parts;
    RandomSource random;
};

}  // namespace qm::bake
