// The place, turn and size of a scene object, in its parent's space and in the world's.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace qm {

/// For what mirrors many poses, of which few change: it is told instead of comparing versions.
class PoseWatcher {
public:
    /// Comes once, in the middle of the change, and again only after the world pose has been read. Just take a note.
    virtual void OnPoseStale() = 0;

protected:
    ~PoseWatcher() = default;
};

class Transform : public Tracked {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalAngles() const { return EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation, localScale); }
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(localPosition, localRotation, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return Resolved().rotation; }
    Vec3 Angles() const { return EulerAngles(Rotation()); }
    /// The product of the scales down the hierarchy; it ignores shear.
    Vec3 Scale() const { return Resolved().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// By an offset in the world's space.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }
    void RotateInWorld(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& WorldMatrix() const { return Resolved().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from any earlier reading once this or an ancestor has moved.
    uint32_t PoseVersion() const { return Resolved().version; }
    void Watch(PoseWatcher& watcher) { watchers.push_back(&watcher); }
    void Unwatch(PoseWatcher& watcher) { std::erase(watchers, &watcher); }

protected:
    void SetParentSpace(Transform* space);
    /// Marks the world pose out of date, here and below.
    void Invalidate();
    virtual void InvalidateChildren() = 0;

private:
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        uint32_t version = 0;
    };

    const WorldPose& Resolved() const {
        if (stale) Resolve();
        return world;
    }
    void Resolve() const;

    Transform* parentSpace = nullptr;
    Vec3 localPosition;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable WorldPose world;
    mutable bool stale = true;
    std::vector<PoseWatcher*> watchers;
};

}  // namespace qm
