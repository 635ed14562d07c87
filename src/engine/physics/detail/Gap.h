// How far a convex shape is from a collider.
#pragma once

#include "engine/physics/detail/Space.h"

namespace qm::physics {

struct Gap {
    /// Negative when they overlap.
    float distance = kInfinity;
    /// On the piece, and pointing away from it.
    Vec3 point;
    Vec3 normal;
};

/// A convex collider, or one triangle of a surface.
struct Piece {
    Gap GapTo(const btConvexShape& shape, const Pose& pose) const;

    const Proxy* proxy;
    std::optional<Triangle> triangle;
};

/// Adds those that may reach into `bounds`.
void CollectPieces(const Proxy& proxy, const Bounds& bounds, std::vector<Piece>& pieces);
/// `bounds` are the shape's.
bool Overlaps(const btConvexShape& shape, const Pose& pose, const Bounds& bounds, const Proxy& other);

}  // namespace qm::physics
