// A camera's outlook at one moment.
#pragma once

#include <array>

#include "engine/scene/Layers.h"

namespace qm {

struct View {
    View(Vec3 position, Quat rotation, const Mat4& projection, LayerMask layers);

    /// False only when the box is certainly out of sight.
    bool Sees(const Bounds& bounds) const;

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    /// From the world's space to clip space.
    Mat4 matrix;
    LayerMask layers;
    bool isOrthographic;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace qm
