/*
 * Measures the distance between a convex shape and a collider, with Bullet's GJK search and its
 * EPA solver for overlapping depths. CollectPieces breaks a collider into convex pieces: itself if
 * it is convex, or else the triangles near the given bounds. Each Piece then measures its own gap,
 * and Overlaps asks whether one of them is touched.
 */
#include "engine/physics/detail/Gap.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace qm::physics {
namespace {

Gap GapBetween(const btConvexShape& shape, const Pose& pose, const btConvexShape& other, const Pose& otherPose) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depths;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose.Bullet();
    input.m_transformB = otherPose.Bullet();
    btPointCollector result;
    // The piece goes in second because Bullet gives the point and normal on the second shape;
    // swapping them would turn the normal round.
    btGjkPairDetector(&shape, &other, &simplex, &depths).getClosestPoints(input, result, nullptr);
    // The default gap is infinitely wide, so no result reads as no overlap.
    if (!result.m_hasResult) return {};
    return {result.m_distance, FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld)};
}

}  // namespace

Gap Piece::GapTo(const btConvexShape& shape, const Pose& pose) const {
    if (!triangle) return GapBetween(shape, pose, *proxy->shape->Convex(), proxy->pose);
    btTriangleShape face(ToBullet(triangle->a), ToBullet(triangle->b), ToBullet(triangle->c));
    // Bullet's default margin would thicken the triangle and make its gaps too short.
    face.setMargin(0);
    return GapBetween(shape, pose, face, proxy->pose);
}

void CollectPieces(const Proxy& proxy, const Bounds& bounds, std::vector<Piece>& pieces) {
    // A piece keeps a pointer to the proxy, so the list must not outlive it.
    if (proxy.shape->Convex()) return pieces.push_back({&proxy});
    struct Collector final : btTriangleCallback {
        Collector(const Proxy& proxy, std::vector<Piece>& pieces) : proxy(proxy), pieces(pieces) {}
        void processTriangle(btVector3* corners, int, int) override {
            // The corners are copied because Bullet lends them only for the call.
            pieces.push_back(
                {&proxy, Triangle{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}});
        }
        const Proxy& proxy;
        std::vector<Piece>& pieces;
    } collector(proxy, pieces);
    // Applies the inverse of the proxy's pose, as Bullet wants the box in the mesh's own space:
    // with the proxy at (0, 5, 0) and unturned, a box around (0, 6, 0) moves to (0, 1, 0).
    const Bounds local =
        bounds.Transformed(Compose(proxy.pose.ToLocal(kZero), glm::conjugate(proxy.pose.rotation), kOne));
    static_cast<const btConcaveShape&>(proxy.shape->Bullet())
        .processAllTriangles(&collector, ToBullet(local.min), ToBullet(local.max));
}

bool Overlaps(const btConvexShape& shape, const Pose& pose, const Bounds& bounds, const Proxy& other) {
    // This holds only for shapes that contain their own origin, as spheres and capsules do. A hull
    // may lie away from its origin, so polyhedral shapes take the full test.
    if (other.Contains(pose.position) && !shape.isPolyhedral()) return true;  // spares the search for a depth
    std::vector<Piece> pieces;
    CollectPieces(other, bounds, pieces);
    // A distance of exactly 0, a mere touch, counts as overlap.
    return std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.GapTo(shape, pose).distance <= 0; });
}

}  // namespace qm::physics
