// Recast's part: from colliders to the sheets of one tile.
#pragma once

#include "engine/navigation/detail/Ground.h"
#include "engine/physics/Collider.h"

namespace qm::navigation {

struct Scenery {
    /// The colliders on the surface's layers that nothing is going to move.
    static std::vector<Scenery> Gather(const NavSurface& surface);

    const Collider* collider;
    Bounds bounds;
    std::vector<Triangle> triangles;
};

/// Around a tile, what still bears on it.
float TileMargin(const NavSurface& surface);
std::vector<Sheet> BuildSheets(const NavSurface& surface, const Bounds& tile, std::span<const Scenery* const> scenery);

}  // namespace qm::navigation
