// The shapes that rays hit, movers walk on, bodies bounce off and triggers notice.
// A collider follows its object's position, rotation and scale, whatever moves it.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace qm {

class Mesh;
class RigidBody;

namespace physics {
class Proxy;
class Shape;
}  // namespace physics

/// Its front is the side that `Normal` points to.
struct Triangle {
    Vec3 Normal() const;

    Vec3 a, b, c;
};

class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);
    ~Collider() override;

    /// In the object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }
    /// A trigger stops nothing, and reports what is inside it.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }
    /// Only queries find a hit box: movers, bodies and triggers pass it by. For colliders on bones.
    bool IsHitBox() const { return hitBox; }
    void SetHitBox(bool value) { hitBox = value; }

    /// The body that it is a part of: the nearest on its object or above.
    Ref<RigidBody> Body() const;
    /// From now on these two pass through each other.
    void IgnoreCollisions(Collider& other);
    /// By their layers and by `IgnoreCollisions`.
    bool CanCollideWith(const Collider& other) const;

    // In the world's space, whether it is enabled or not.
    Bounds WorldBounds() const;
    /// A mesh that is not convex has no inside.
    bool Contains(Vec3 point) const;
    /// Round shapes give a rough outline.
    std::vector<Triangle> Triangles() const;

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

    /// Sets a member that the shape depends on.
    template <class T>
    void Reshape(T& member, T value) {
        member = std::move(value);
        DropShape();
    }

private:
    friend class physics::Proxy;

    /// Around the origin, with the scale worked in. Null for no shape.
    virtual std::shared_ptr<physics::Shape> MakeShape(Vec3 scale) const = 0;
    void DropShape();

    Vec3 center;
    bool trigger = false;
    bool hitBox = false;
    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<physics::Proxy> proxy;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

private:
    std::shared_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 size = kOne;
};

/// The lower half of a box, which rises along z from nothing to its full height. It makes stairs smooth to walk.
class RampCollider : public Collider {
public:
    static void Describe(Fields<RampCollider>& fields);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

private:
    std::shared_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 size = kOne;
};

/// The largest of its object's three scales applies.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    std::shared_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }
    CapsuleAxis Axis() const { return axis; }
    void SetAxis(CapsuleAxis value) { Reshape(axis, value); }

private:
    std::shared_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;
};

/// Rays hit the fronts of its triangles only. It must be convex to be a trigger or a part of a moving body.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    Asset<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> value) { Reshape(mesh, std::move(value)); }
    /// Uses the mesh's convex hull.
    bool IsConvex() const { return convex; }
    void SetConvex(bool value) { Reshape(convex, value); }

private:
    std::shared_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    Asset<Mesh> mesh;
    bool convex = false;
};

/// What the collision hooks are told.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Away from the other.
    Vec3 normal;
    /// The other's velocity less one's own, just before they met.
    Vec3 relativeVelocity;
};

}  // namespace qm
