// The named values that a model source can refer to as `$name`, and the arithmetic that it can do with them.
#pragma once

#include <optional>

#include "engine/core/Codec.h"

namespace qm::bake {

class Scope {
public:
    /// The outermost scope. Its values may refer to each other in any order.
    explicit Scope(Data values) : values(std::move(values)) {}
    /// An inner scope, which must not outlive `outer`.
    explicit Scope(const Scope* outer) : outer(outer) {}

    /// `value` is taken as it is.
    void Set(std::string_view name, Data value) { values.Set(name, std::move(value)); }

    /// A copy with every `$name` replaced and every sum worked out.
    Data Resolve(const Data& data) const { return Resolve(data, 0); }

private:
    Data Resolve(const Data& data, int depth) const;
    Data ResolveText(const Data& data, int depth) const;
    /// `path` is a name, perhaps followed by ".x", ".y" or ".z".
    Data Lookup(std::string_view path, const Data& user, int depth) const;

    const Scope* outer = nullptr;
    Data values;
};

/// Works out + - * / %, brackets and a few functions. Nothing unless the whole text is such a sum.
std::optional<float> Calculate(std::string_view text);

/// A number in [0, 1) that depends only on `seed`.
float Scatter(Vec3 seed);

}  // namespace qm::bake
