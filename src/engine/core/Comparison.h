// A test that content writes as a line of words: "name", "not name" or "name <= other".
#pragma once

#include "engine/core/Data.h"

namespace qm {

struct Comparison {
    enum class Relation { Less, LessOrEqual, Equal, NotEqual, GreaterOrEqual, Greater };

    static Comparison Parse(const Data& data);

    /// A lone name is compared as "name != 0".
    bool Holds(float a, float b) const;
    bool IsOrdering() const { return relation != Relation::Equal && relation != Relation::NotEqual; }

    std::string left;
    /// Empty for a lone name.
    std::string right;
    Relation relation = Relation::NotEqual;
    bool negated = false;
};

}  // namespace qm
