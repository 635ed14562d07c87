/*
 * Searches object trees by tag or by name and changes single coordinates of a transform. Both
 * searches return the first match, or null when there is none.
 */
#include "game/framework/TransformExtensions.h"

#include <deque>

namespace qm {

Ref<Object> TransformExtensions::FindChild_ByTag(Object& object, std::string_view tag) {
    std::deque<Ref<Object>> waiting{object};
    while (!waiting.empty()) {
        const Ref<Object> next = waiting.front();
        waiting.pop_front();
        if (next->HasTag(tag)) return next;
        // Children join at the back of the queue, so one level is tested before the next. If A
        // holds B and D, and B holds C, the order is A, B, D, C.
        for (const Ref<Object>& child : next->Children()) waiting.push_back(child);
    }
    return nullptr;
}

void TransformExtensions::InitTransformLocal(Transform& transform) {
    transform.SetLocalPosition(kZero);
    transform.SetLocalScale(kOne);
    transform.SetLocalRotation(kNoRotation);
}

namespace {

/// Replaces one coordinate of the world position, or of the local one.
void SetCoordinate(Transform& transform, int axis, float value, bool local) {
    // The position is read whole and written back whole, so the other two coordinates keep their
    // values.
    Vec3 position = local ? transform.LocalPosition() : transform.Position();
    position[axis] = value;
    if (local) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

}  // namespace

void TransformExtensions::SetPositionX(Transform& transform, float x) { SetCoordinate(transform, 0, x, false); }
void TransformExtensions::SetPositionY(Transform& transform, float y) { SetCoordinate(transform, 1, y, false); }
void TransformExtensions::SetPositionZ(Transform& transform, float z) { SetCoordinate(transform, 2, z, false); }
void TransformExtensions::SetLocalPositionX(Transform& transform, float x) { SetCoordinate(transform, 0, x, true); }
void TransformExtensions::SetLocalPositionY(Transform& transform, float y) { SetCoordinate(transform, 1, y, true); }
void TransformExtensions::SetLocalPositionZ(Transform& transform, float z) { SetCoordinate(transform, 2, z, true); }

Ref<Object> TransformExtensions::GetChildByName(Object& object, std::string_view name, bool recursive,
                                                bool includeInactive) {
    for (const Ref<Object>& child : object.Children()) {
        // An inactive child is skipped with all that lies below it, even objects that are active
        // in their own right.
        if (!includeInactive && !child->IsActiveSelf()) continue;
        if (child->Name() == name) return child;
        if (!recursive) continue;
        // A branch without a match gives null, and the search goes on with the next child. The
        // starting object itself is not tested, unlike in FindChild_ByTag.
        if (const Ref<Object> found = GetChildByName(*child, name, recursive, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace qm
