// Lays sprites out on as few pages as they fit on.
#pragma once

#include "bake/sprite/Painter.h"

namespace qm::bake {

struct Packing {
    struct Place {
        int page = 0;
        /// The sprite's top left pixel.
        IVec2 corner;
    };

    std::vector<Bitmap> pages;
    /// One for each sprite.
    std::vector<Place> places;
};

/// Each sprite's edge pixels are repeated around it, so that filtering never reaches a neighbour.
Packing Pack(const std::vector<PaintedSprite>& sprites);

}  // namespace qm::bake
