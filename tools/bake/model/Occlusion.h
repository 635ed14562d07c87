// Darkens vertex colours where surfaces meet.
#pragma once

#include "bake/model/Model.h"

namespace qm::bake {

struct Occlusion {
    /// Metres. Anything further away casts no shade.
    float reach = 0.3f;
    /// How much of the light a fully enclosed corner loses.
    float strength = 0.7f;
    /// The model stands on a floor at height zero.
    bool ground = false;
};

/// A mesh shades only itself, since meshes may move apart. Unlit and transparent facets take no part.
void BakeOcclusion(Mesh& mesh, const std::vector<Material>& materials, const Occlusion& occlusion);

}  // namespace qm::bake
