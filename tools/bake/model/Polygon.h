// Measuring and cutting flat outlines in space.
#pragma once

#include "bake/model/Model.h"

namespace qm::bake {

/// Points out of the side from which the outline runs clockwise, and is as long as its area.
Vec3 AreaVector(const std::vector<Vec3>& outline);
Vec3 Middle(const std::vector<Vec3>& outline);
/// 0, 1 or 2: the axis along which the vector is longest.
int MainAxis(Vec3 vector);

/// The facet itself if it is convex, otherwise triangles that cover it.
std::vector<Facet> ConvexPieces(const Facet& facet);
/// Cuts a convex facet along every plane of a grid through the origin. A step of zero leaves that axis uncut.
std::vector<Facet> CutAlongGrid(const Facet& facet, Vec3 step);

}  // namespace qm::bake
