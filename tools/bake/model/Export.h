// Writes a model as binary glTF 2.0. That format is right-handed, so x is negated and faces are wound the other way.
#pragma once

#include "bake/model/Model.h"

namespace qm::bake {

/// `path` is where the file will lie in the output folder; textures are referred to from there.
std::string ExportGlb(const Model& model, const std::string& path);

}  // namespace qm::bake
