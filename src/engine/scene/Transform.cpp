/*
 * Keeps local poses and works out world poses only when they are read. A setter stores local
 * values and marks the world pose stale, here and below; the next read calls Resolve, which
 * combines the local pose with the parent's world pose. The setters for world space convert into
 * the parent's space and then go through the local ones.
 */
#include "engine/scene/Transform.h"

namespace qm {

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // An unchanged pose must not reach Invalidate, or watchers and versions would report a move.
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parentSpace ? parentSpace->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parentSpace ? glm::conjugate(parentSpace->Rotation()) * rotation : rotation));
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

// Undone level by level: the world matrix has no inverse while a panel is folded flat.
Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parentSpace ? parentSpace->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order: with position 10, scale 2 and no
    // rotation, 14 becomes (14 - 10) / 2 = 2.
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

void Transform::SetParentSpace(Transform* space) {
    parentSpace = space;
    Invalidate();
}

void Transform::Invalidate() {
    if (stale) return;  // then so is everything below
    stale = true;
    for (PoseWatcher* watcher : watchers) watcher->OnPoseStale();
    InvalidateChildren();
}

void Transform::Resolve() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale, world.version + 1};
    if (parentSpace) {
        // Resolving the parent first keeps the rule that Invalidate's early return relies on:
        // nothing below a stale transform is fresh.
        const WorldPose& above = parentSpace->Resolved();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * localRotation;
        world.scale *= above.scale;
    }
    stale = false;
}

}  // namespace qm
