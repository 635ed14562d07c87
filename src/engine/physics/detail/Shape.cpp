/*
 * Builds collision shapes, each pairing a Bullet shape for contacts with answers to rays and
 * containment in the shape's own space. Polyhedron treats boxes, ramps and hulls as the space
 * behind a set of planes, Round treats spheres and capsules as a thick segment, and
 * TriangleSurface leaves rays to Bullet's mesh. Box, Ramp and Capsule raise sizes that are too
 * small, while HullAround and Surface return null when nothing usable is left. A ray that starts
 * inside a Polyhedron or Round does not hit it.
 */
#include "engine/physics/detail/Shape.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

namespace qm::physics {
namespace {

// The least side of a box or ramp and the least width of a capsule, so that a size of 0 still
// leaves faces with normals and some volume.
constexpr float kThinnest = 0.01f;
/// Bullet rounds the edges of flat-sided shapes by this much.
constexpr float kMargin = 0.002f;

/// Corner i of a box lies on the positive side of x, y and z where bits 0, 1 and 2 of i are set.
std::vector<Triangle> BetweenCorners(Vec3 half, std::initializer_list<std::array<int, 3>> faces) {
    // Corner 5 has bits 0 and 2 set, so it lies at +x, -y, +z.
    const auto corner = [&](int i) { return half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1); };
    std::vector<Triangle> triangles;
    for (const auto& [a, b, c] : faces) triangles.push_back({corner(a), corner(b), corner(c)});
    return triangles;
}

std::vector<Triangle> BoxFaces(Vec3 half) {
    // clang-format off
    return BetweenCorners(half, {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}, {0, 1, 5}, {0, 5, 4},
                                 {2, 6, 7}, {2, 7, 3}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}});
    // clang-format on
}

class Polyhedron final : public Shape {
public:
    // The triangles must face outwards, as their normals become the planes that bound the solid.
    // Only the previous plane is compared, so triangles of one flat side should be neighbours: a
    // box's 12 triangles then leave 6 planes. A repeated plane costs time but changes no answer.
    Polyhedron(std::unique_ptr<btConvexShape> shape, std::vector<Triangle> outline) : faces(std::move(outline)) {
        bullet = std::move(shape);
        for (const Triangle& face : faces) {
            const Vec3 normal = face.Normal();
            if (normal != kZero && (planes.empty() || planes.back().normal != normal))
                planes.push_back({normal, dot(normal, face.a)});
        }
    }

    // Clips the ray against each plane and keeps the latest entry and the earliest exit. For a box
    // of half size 1 and a ray from (-3, 0, 0) along +x, the -x side is entered at 2 and the +x
    // side is left at 4, so the hit is at 2. From inside, the entries lie behind the origin and
    // the distance stays negative, which counts as a miss.
    std::optional<Hit> Raycast(const Ray& ray, float reach) const override {
        Hit entry{-1, kZero};
        for (const Plane& plane : planes) {
            const float above = plane.Above(ray.origin);
            const float approach = -dot(plane.normal, ray.direction);
            if (approach < 0) reach = std::min(reach, above / approach);
            if (approach > 0 && above / approach > entry.distance) entry = {above / approach, plane.normal};
            // The ray runs parallel to this plane on its outer side and can never get behind it.
            if (approach == 0 && above > 0) return std::nullopt;
        }
        return entry.distance >= 0 && entry.distance <= reach ? std::optional(entry) : std::nullopt;
    }
    bool Contains(Vec3 point) const override {
        // A point exactly on a face counts as inside.
        return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.Above(point) <= 0; });
    }
    std::vector<Triangle> Triangles() const override { return faces; }

private:
    struct Plane {
        // Positive outside the solid, 0 on the plane and negative behind it.
        float Above(Vec3 point) const { return dot(normal, point) - offset; }

        Vec3 normal;
        float offset;
    };

    std::vector<Triangle> faces;
    std::vector<Plane> planes;
};

// Takes the triangles of a closed convex solid, wound either way, and turns them outwards for
// Polyhedron. This rests on the middle of the corners being inside, which a solid that is not
// convex would not promise.
std::shared_ptr<Shape> HullOf(std::vector<Triangle> faces) {
    std::vector<Vec3> corners;
    Vec3 middle;
    for (const Triangle& face : faces) {
        for (const Vec3& corner : {face.a, face.b, face.c}) {
            // Neighbouring triangles share corners; counting them once keeps the middle even and
            // Bullet's hull small.
            if (std::ranges::find(corners, corner) == corners.end()) corners.push_back(corner);
        }
    }
    for (const Vec3& corner : corners) middle += corner / static_cast<float>(corners.size());
    for (Triangle& face : faces) {
        // The face looks towards the middle, so swapping two corners turns its normal round. A
        // ramp with a negative size needs this, because mirroring reverses its winding.
        if (dot(face.Normal(), face.a - middle) < 0) std::swap(face.b, face.c);
    }
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kMargin);
    // Passing false puts off the bounds, which are then worked out once after the last point.
    for (const Vec3& corner : corners) hull->addPoint(ToBullet(corner), false);
    hull->recalcLocalAabb();
    return std::make_shared<Polyhedron>(std::move(hull), std::move(faces));
}

/// How far along `direction`, of any length, a point that starts at `offset` first comes within `radius` of the origin.
std::optional<float> EnterRadius(Vec3 offset, Vec3 direction, float radius) {
    const float speedSquared = LengthSquared(direction);
    // A ray along a capsule's axis has no motion across it, so only the round ends can be hit.
    if (speedSquared < 1e-12f) return std::nullopt;
    const float nearest = -dot(offset, direction) / speedSquared;
    const float depth = radius * radius - LengthSquared(offset + direction * nearest);
    // From (-5, 0, 0) with direction (2, 0, 0) and radius 1, nearest is 2.5 and depth is 1, so the
    // entry is at 2.5 - 0.5 = 2. The result is negative when the entry lies behind the start, and
    // callers have to sort that out.
    return depth < 0 ? std::nullopt : std::optional(nearest - std::sqrt(depth / speedSquared));
}

/// Everything within `radius` of a segment through the origin.
class Round final : public Shape {
public:
    Round(float radius, float halfLength, int axis) : radius(radius), halfLength(halfLength) {
        along[axis] = 1;
        // An exact comparison works because Capsule clamps a half length that would be negative to
        // 0.
        if (halfLength == 0) {
            bullet = std::make_unique<btSphereShape>(radius);
        } else if (axis == 0) {
            // Bullet's height runs between the centres of the round ends and leaves out the
            // radius.
            bullet = std::make_unique<btCapsuleShapeX>(radius, 2 * halfLength);
        } else if (axis == 1) {
            bullet = std::make_unique<btCapsuleShape>(radius, 2 * halfLength);
        } else {
            bullet = std::make_unique<btCapsuleShapeZ>(radius, 2 * halfLength);
        }
    }

    std::optional<Hit> Raycast(const Ray& ray, float reach) const override {
        // Once the start is known to be outside, the nearest entry ahead is the true surface.
        if (Contains(ray.origin)) return std::nullopt;
        // Removing the part along the axis turns the side wall into a circle, as if the cylinder
        // had no ends.
        std::optional<float> side = EnterRadius(Across(ray.origin), Across(ray.direction), radius);
        // Past the centres of the ends that endless cylinder is not part of the shape, and the two
        // spheres decide.
        if (side && std::abs(dot(ray.At(*side), along)) > halfLength) side.reset();
        float nearest = kInfinity;
        for (const auto entry : {side, EnterRadius(ray.origin - along * halfLength, ray.direction, radius),
                                 EnterRadius(ray.origin + along * halfLength, ray.direction, radius)}) {
            if (entry && *entry >= 0) nearest = std::min(nearest, *entry);
        }
        if (nearest > reach) return std::nullopt;
        // The normal points from the nearest point of the inner segment to the hit, which suits
        // the side and the ends alike.
        return Hit{nearest, Normalized(FromCore(ray.At(nearest)))};
    }
    bool Contains(Vec3 point) const override { return length(FromCore(point)) <= radius; }
    // The outline is the box around the shape, not its curve: radius 0.5 and half length 1 along y
    // give half sizes of (0.5, 1.5, 0.5).
    std::vector<Triangle> Triangles() const override { return BoxFaces(along * halfLength + radius); }

private:
    Vec3 Across(Vec3 vector) const { return vector - along * dot(vector, along); }
    Vec3 FromCore(Vec3 point) const { return point - along * Clamp(dot(point, along), -halfLength, halfLength); }

    float radius;
    float halfLength;
    Vec3 along;
};

class TriangleSurface final : public Shape {
public:
    explicit TriangleSurface(std::vector<Triangle> triangles) : faces(std::move(triangles)) {
        // The mesh is filled first because Bullet builds its search tree from it in the shape's
        // constructor.
        for (const Triangle& face : faces) mesh.addTriangle(ToBullet(face.a), ToBullet(face.b), ToBullet(face.c));
        bullet = std::make_unique<btBvhTriangleMeshShape>(&mesh, true);
    }

    std::optional<Hit> Raycast(const Ray& ray, float reach) const override {
        struct Nearest final : btTriangleRaycastCallback {
            using btTriangleRaycastCallback::btTriangleRaycastCallback;
            btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
                normal = FromBullet(faceNormal);
                // Returning the fraction makes Bullet pass over triangles farther away, so the
                // last one reported is the nearest.
                return fraction;
            }
            std::optional<Vec3> normal;
        } nearest(ToBullet(ray.origin), ToBullet(ray.At(reach)), btTriangleRaycastCallback::kF_FilterBackfaces);
        // The filter set above skips triangles seen from behind, so a surface stops rays from its
        // front only.
        static_cast<btBvhTriangleMeshShape&>(*bullet).performRaycast(&nearest, nearest.m_from, nearest.m_to);
        if (!nearest.normal) return std::nullopt;
        // Bullet reports a share of the segment: 0.25 with a reach of 8 is a distance of 2.
        return Hit{nearest.m_hitFraction * reach, *nearest.normal};
    }
    // A surface has no volume, so no point is ever in it.
    bool Contains(Vec3) const override { return false; }
    std::vector<Triangle> Triangles() const override { return faces; }

private:
    std::vector<Triangle> faces;
    // Bullet's shape reads the triangles from here without copying them, so the mesh must stay as
    // long as the shape is in use.
    btTriangleMesh mesh;
};

}  // namespace

Pose Pose::Of(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    // Quat takes w first and btQuaternion takes it last, here and in the conversion back.
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

btTransform Pose::Bullet() const {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

std::shared_ptr<Shape> Shape::Box(Vec3 size) {
    // The sign of a size does not matter to a box, and a side of 0 becomes 0.01.
    const Vec3 half = glm::max(glm::abs(size), kThinnest) / 2.f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(kMargin);
    return std::make_shared<Polyhedron>(std::move(box), BoxFaces(half));
}

std::shared_ptr<Shape> Shape::Ramp(Vec3 size) {
    for (int axis = 0; axis < 3; ++axis)
        size[axis] = std::copysign(std::max(std::abs(size[axis]), kThinnest), size[axis]);
    // Corners 2 and 3 are left out, so with positive sizes the slope climbs from the bottom edge
    // at -z to the top edge at +z.
    return HullOf(BetweenCorners(
        size / 2.f, {{0, 1, 5}, {0, 5, 4}, {4, 5, 7}, {4, 7, 6}, {0, 6, 7}, {0, 7, 1}, {0, 4, 6}, {1, 7, 5}}));
}

std::shared_ptr<Shape> Shape::Capsule(float radius, float height, int axis) {
    radius = std::max(radius, kThinnest / 2);
    // The height includes the round ends: height 2 and radius 0.5 leave a half length of 0.5. A
    // height of at most twice the radius gives a sphere.
    return std::make_shared<Round>(radius, std::max(height / 2 - radius, 0.f), axis);
}

std::shared_ptr<Shape> Shape::HullAround(const std::vector<Vec3>& points) {
    // Each point becomes a tiny tetrahedron, so that a flat mesh has an inside too.
    std::vector<Vec3> cloud;
    for (const Vec3& point : points) {
        // These are four alternate corners of a cube, so the hull reaches 0.002 beyond the points
        // on each axis.
        for (const Vec3& spread : {kOne, Vec3(1, -1, -1), Vec3(-1, 1, -1), Vec3(-1, -1, 1)})
            cloud.push_back(point + spread * kMargin);
    }
    btConvexHullComputer hull;
    hull.compute(&cloud[0].x, sizeof(Vec3), static_cast<int>(cloud.size()), 0, 0);
    const auto corner = [&](int index) { return FromBullet(hull.vertices[index]); };
    std::vector<Triangle> faces;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // Cuts a face of many sides into a fan around its first corner: a face 0, 1, 2, 3 gives 0,
        // 1, 2 and 0, 2, 3. The edge that returns to the apex ends the loop, as it would add a
        // triangle without area.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace())
            faces.push_back({corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
    }
    // A closed solid needs at least four triangles.
    return faces.size() < 4 ? nullptr : HullOf(std::move(faces));
}

std::shared_ptr<Shape> Shape::Surface(std::vector<Triangle> triangles) {
    // A triangle without area has no normal to report for a hit.
    std::erase_if(triangles, [](const Triangle& triangle) { return triangle.Normal() == kZero; });
    return triangles.empty() ? nullptr : std::make_shared<TriangleSurface>(std::move(triangles));
}

// Null marks a surface, which callers have to take triangle by triangle or leave out of a moving
// body.
const btConvexShape* Shape::Convex() const {
    return bullet->isConvex() ? static_cast<const btConvexShape*>(bullet.get()) : nullptr;
}

Bounds Shape::BoundsAt(const Pose& pose) const {
    btVector3 min, max;
    bullet->getAabb(pose.Bullet(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

}  // namespace qm::physics
