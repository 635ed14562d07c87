// The two sources of pixels: SVG documents, and the flags in the emoji font.
#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Data.h"

namespace qm::bake {

/// At the size that the document states.
Bitmap RasterizeSvg(std::string_view document, const Data& blame);

/// `country` is two capitals, such as "BR". The flag is 136 x 128 pixels.
Bitmap RasterizeFlag(const Data& country);

}  // namespace qm::bake
