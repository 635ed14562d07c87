// A collider's geometry in its own space: Bullet's shape, with exact answers for rays and points beside it.
#pragma once

#include <optional>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"

namespace qm::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

/// A place and a turn, without scale.
struct Pose {
    static Pose Of(const btTransform& transform);
    btTransform Bullet() const;
    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }

    Vec3 position;
    Quat rotation = kNoRotation;
};

class Shape {
public:
    struct Hit {
        float distance;
        Vec3 normal;
    };

    static std::shared_ptr<Shape> Box(Vec3 size);
    static std::shared_ptr<Shape> Ramp(Vec3 size);
    /// A sphere when it is no higher than it is wide.
    static std::shared_ptr<Shape> Capsule(float radius, float height, int axis);
    static std::shared_ptr<Shape> HullAround(const std::vector<Vec3>& points);
    static std::shared_ptr<Shape> Surface(std::vector<Triangle> triangles);
    virtual ~Shape() = default;

    btCollisionShape& Bullet() const { return *bullet; }
    /// Null for a surface.
    const btConvexShape* Convex() const;
    Bounds BoundsAt(const Pose& pose) const;

    /// Nothing from inside. The direction has unit length, and `reach` is finite.
    virtual std::optional<Hit> Raycast(const Ray& ray, float reach) const = 0;
    virtual bool Contains(Vec3 point) const = 0;
    virtual std::vector<Triangle> Triangles() const = 0;

protected:
    std::unique_ptr<btCollisionShape> bullet;
};

}  // namespace qm::physics
