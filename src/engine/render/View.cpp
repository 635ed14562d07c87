/*
 * Works out a camera's axes, clip matrix and six bounding planes once, so that many boxes can be
 * tested against them.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace qm {

View::View(Vec3 position, Quat rotation, const Mat4& projection, LayerMask layers)
    : position(position),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      layers(layers),
      isOrthographic(projection[3][3] != 0) {
    const Quat back = glm::conjugate(rotation);
    matrix = projection * Compose(back * -position, back, kOne);
    const Mat4 rows = glm::transpose(matrix);
    // A visible point has -w <= x <= w. As x + w >= 0, row 3 plus row 0 is the left plane, its
    // normal pointing inwards.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    // The second term is how far the box reaches along the normal from its centre.
    return std::ranges::all_of(planes,
                               [&](Vec4 plane) { return dot(plane, center) + dot(glm::abs(Vec3(plane)), half) >= 0; });
}

}  // namespace qm
