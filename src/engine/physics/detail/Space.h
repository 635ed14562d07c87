// Where the live colliders are. One that moves is only noted; it is placed anew when a search first needs it.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Shape.h"

namespace qm::physics {

class Space;

/// A collider's shape and pose as of the last `Refreshed`.
class Proxy final : public PoseWatcher {
public:
    static Proxy& Of(const Collider& collider) { return *collider.proxy; }
    explicit Proxy(Collider& collider) : collider(collider) {}

    Proxy& Refreshed();
    void DropShape();

    std::optional<RayHit> Raycast(const Ray& ray, float reach) const;
    bool Contains(Vec3 point) const { return shape && shape->Contains(pose.ToLocal(point)); }
    std::vector<Triangle> Triangles() const;

    Collider& collider;
    /// May be null. A change of size makes a new one.
    std::shared_ptr<Shape> shape;
    Pose pose;
    Bounds bounds;
    /// Grows with each collider that is enabled. All results are put in this order.
    uint64_t serial = 0;
    /// Since the frame in which it was enabled.
    bool hasMoved = false;

private:
    friend class Space;

    void OnPoseStale() override;

    std::optional<Vec3> shapeScale;
    uint32_t poseVersion = 0;
    Space* space = nullptr;
    btDbvtNode* leaf = nullptr;
    int enabledInFrame = 0;
    bool isNoted = false;
};

struct Filter {
    bool Accepts(const Collider& collider) const {
        return (hitBoxes || !collider.IsHitBox()) && (triggers || !collider.IsTrigger()) &&
               mask.Has(collider.Owner().GetLayer());
    }

    LayerMask mask = kAllLayers;
    bool triggers = false;
    bool hitBoxes = false;
};

class Space {
public:
    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);

    /// In order of serial, and not refreshed.
    const std::vector<Proxy*>& All() const { return all; }
    /// Those whose bounds meet these, in order of serial. Each has a shape.
    std::vector<Proxy*> Near(const Bounds& bounds, const Filter& filter);
    /// With a `caster`, skips what it does not collide with and the rest of its body.
    std::optional<RayHit> Raycast(const Ray& ray, float reach, const Filter& filter, const Collider* caster = nullptr);

private:
    friend class Proxy;

    void CatchUp(const Filter& filter);
    void Place(Proxy& proxy);
    void Unplace(Proxy& proxy);
    /// Visits the accepted proxies in the branches that `enters` lets it into.
    void Walk(const Filter& filter, const auto& enters, const auto& visit);

    btDbvt tree;
    std::vector<Proxy*> all;
    std::vector<Proxy*> noted;
    std::vector<const btDbvtNode*> branches;
    uint64_t lastSerial = 0;
    int leavesWhenBalanced = 0;
};

}  // namespace qm::physics
