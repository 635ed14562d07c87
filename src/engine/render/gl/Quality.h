// What each quality level draws.
#pragma once

#include <array>

#include "engine/render/Renderer.h"

namespace qm::gl {

struct Quality {
    /// 0 draws no shadows, and no darkening at the foot of walls.
    int shadowTaps;
    int shadowMapSize;
    bool pointLights;
    bool clouds;
    bool smoothEdges;
    bool trilinear;
};

// A tap of the sun's map costs about a tenth of a frame on a software rasteriser, so only the best quality takes more
// than one; the edge smoothing of the post pass hides most of the difference.
inline constexpr std::array<Quality, Renderer::kBestQuality + 1> kQualities{{
    {0, 0, false, false, false, false},
    {1, 1024, true, false, false, false},
    {1, 2048, true, true, false, false},
    {1, 2048, true, true, true, false},
    {1, 3072, true, true, true, true},
    {4, 4096, true, true, true, true},
}};

}  // namespace qm::gl
