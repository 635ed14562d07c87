// Draws the sky wherever nothing else has been drawn.
#pragma once

#include "engine/render/gl/SurfacePass.h"

namespace qm::gl {

class SkyPass {
public:
    explicit SkyPass(Device& device) : device(device) {}

    void Draw(const Shot& shot);

private:
    Device& device;
    /// Made when first needed.
    std::optional<Texture> noise;
};

}  // namespace qm::gl
