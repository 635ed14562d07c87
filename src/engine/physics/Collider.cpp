/*
 * Gives each kind of collider its shape and links it to the physics space. Every collider owns a
 * proxy, which is in that space from `OnEnable` to `OnDisable` and also answers the questions
 * about bounds, inside and triangles. A setter that affects the shape drops it through the proxy,
 * and `MakeShape` builds one for a given scale.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/render/Mesh.h"

namespace qm {

using physics::PhysicsSystem;
using physics::Shape;

QM_COMPONENT(BoxCollider);
QM_COMPONENT(RampCollider);
QM_COMPONENT(SphereCollider);
QM_COMPONENT(CapsuleCollider);
QM_COMPONENT(MeshCollider);

Vec3 Triangle::Normal() const {
    const Vec3 normal = cross(b - a, c - a);
    const float size = length(normal);
    // A triangle without area has no direction, and dividing by its size of zero would give NaN.
    return size > 0 ? normal / size : kZero;
}

Collider::Collider() : proxy(std::make_unique<physics::Proxy>(*this)) {}
// Defined here because the header only declares `Proxy`, and `unique_ptr` needs the whole type to
// delete it.
Collider::~Collider() = default;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::Center, &Collider::SetCenter);
    fields.Add("trigger", &Collider::trigger);
    fields.Add("hitBox", &Collider::hitBox);
}

void Collider::OnEnable() { SystemOf<PhysicsSystem>().space.Add(*proxy); }
void Collider::OnDisable() { SystemOf<PhysicsSystem>().space.Remove(*proxy); }
void Collider::DropShape() { proxy->DropShape(); }

Ref<RigidBody> Collider::Body() const { return Owner().GetAbove<RigidBody>(); }

void Collider::IgnoreCollisions(Collider& other) {
    DropEmpty(ignored);
    ignored.emplace_back(other);
}

// `IgnoreCollisions` notes the pair on one side only, so both lists are searched and the answer is
// the same whichever collider is asked.
bool Collider::CanCollideWith(const Collider& other) const {
    const auto ignores = [](const Collider& one, const Collider& another) {
        return std::ranges::any_of(one.ignored, [&](const Ref<Collider>& known) { return known == &another; });
    };
    return Physics::LayersCollide(Owner().GetLayer(), other.Owner().GetLayer()) && !ignores(*this, other) &&
           !ignores(other, *this);
}

Bounds Collider::WorldBounds() const { return proxy->Refreshed().bounds; }
bool Collider::Contains(Vec3 point) const { return proxy->Refreshed().Contains(point); }
std::vector<Triangle> Collider::Triangles() const { return proxy->Refreshed().Triangles(); }

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

std::shared_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(size * scale); }

void RampCollider::Describe(Fields<RampCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("size", &RampCollider::Size, &RampCollider::SetSize);
}

std::shared_ptr<Shape> RampCollider::MakeShape(Vec3 scale) const { return Shape::Ramp(size * scale); }

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

std::shared_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    // A mirrored object has negative scales, which must not make the radius negative.
    const Vec3 size = glm::abs(scale);
    // A sphere is a capsule of no height, so the axis given here makes no difference.
    return Shape::Capsule(radius * std::max({size.x, size.y, size.z}), 0, 1);
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    fields.Add("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    fields.Add("axis", &CapsuleCollider::Axis, &CapsuleCollider::SetAxis);
}

std::shared_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    const int along = static_cast<int>(axis);
    // The two other axes share the larger scale, as the capsule must stay round. Upright with
    // radius 0.5, height 2 and scale (2, 3, 1), it gets a radius of 1 and a height of 6.
    return Shape::Capsule(radius * std::max(size[(along + 1) % 3], size[(along + 2) % 3]), height * size[along], along);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Include<Collider>();
    fields.Add("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
    fields.Add("convex", &MeshCollider::IsConvex, &MeshCollider::SetConvex);
}

std::shared_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
    if (!mesh || mesh->indices.size() < 3) return nullptr;
    std::vector<Vec3> points = mesh->positions;
    for (Vec3& point : points) point *= scale;
    // The hull needs only the points, so the order of the corners matters just for the surface
    // below.
    if (convex) return Shape::HullAround(points);

    // An odd number of negative scales turns each triangle inside out. Swapping two corners puts
    // its front back outside, where rays can hit it.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    std::vector<Triangle> triangles;
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        // `at` throws for an index beyond the mesh's positions, where plain indexing would read
        // past the end.
        const auto corner = [&](size_t offset) { return points.at(mesh->indices[i + offset]); };
        triangles.push_back({corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2)});
    }
    return Shape::Surface(std::move(triangles));
}

}  // namespace qm
