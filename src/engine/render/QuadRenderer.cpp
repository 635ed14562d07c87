/*
 * Builds one flat quad around the object's position, its two half-edges taken from the world
 * matrix or the view.
 */
#include "engine/render/QuadRenderer.h"

namespace qm {

QM_COMPONENT(QuadRenderer);

void QuadRenderer::Describe(Fields<QuadRenderer>& fields) {
    fields.Include<DynamicRenderer>();
    fields.Add("size", &QuadRenderer::size);
    fields.Add("color", &QuadRenderer::color);
    fields.Add("facing", &QuadRenderer::facing);
}

void QuadRenderer::Build(const View& view, Geometry& geometry) const {
    const Mat4& matrix = Owner().WorldMatrix();
    Vec3 right = matrix[0];
    Vec3 up = matrix[facing == Facing::Up ? 2 : 1];
    if (facing == Facing::Camera) {
        // The view gives the direction and the object only its scale: a size of 2 scaled by 3
        // reaches 3 each way.
        right = view.right * length(right);
        up = view.up * length(up);
    }
    geometry.AddQuad(matrix[3], right * (size.x / 2), up * (size.y / 2), color);
}

}  // namespace qm
