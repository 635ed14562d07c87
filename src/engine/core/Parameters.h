// Parameters in content: "$name" stands for a whole value, and "${name}" puts one inside a text or a key.
#pragma once

#include "engine/core/Data.h"

namespace qm {

std::string Interpolate(std::string text, const Data& params);
void Substitute(Data& data, const Data& params);
/// `source` with its "params" worked in; `arguments` replace their defaults. `name` is for the error message.
Data WithParameters(Data source, const Data& arguments, std::string_view name);

}  // namespace qm
