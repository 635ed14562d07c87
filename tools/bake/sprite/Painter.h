// Paints one sprite from its description: layers of SVG or a flag, with the effects that the SVG reader lacks.
#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Data.h"

namespace qm::bake {

struct PaintedSprite {
    std::string name;
    Bitmap bitmap;
    /// In canvas units, as is the border: left, bottom, right, top.
    Vec2 size;
    Vec4 border;
    Location location;
};

PaintedSprite Paint(const std::string& name, const Data& sprite, const Data& parts);

}  // namespace qm::bake
