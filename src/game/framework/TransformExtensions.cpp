#include "game/framework/TransformExtensions.h"

#include <deque>

namespace qm {

Ref<Object> TransformExtensions::FindChild_ByTag(Object& object, std::string_view tag) {
    std::deque<Ref<Object>> waiting{object};
    while (!waiting.empty()) {
        const Ref<Object> next = waiting.front();
        waiting.pop_front();
        if (next->HasTag(tag)) return next;
        for (const Ref<Object>& child : next->Children()) waiting.push_back(child);
    }
    return nullptr;
}

void TransformExtensions::InitTransformLocal(Transform& transform) {
    transform.SetLocalPosition(kZero);
    transform.SetLocalScale(kOne);
    transform.SetLocalRotation(kNoRotation);
}

void TransformExtensions::SetPositionX(Transform& transform, float x) {
    Vec3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

void TransformExtensions::SetPositionY(Transform& transform, float y) {
    Vec3 position = transform.Position();
    position.y = y;
    transform.SetPosition(position);
}

void TransformExtensions::SetPositionZ(Transform& transform, float z) {
    Vec3 position = transform.Position();
    position.z = z;
    transform.SetPosition(position);
}

void TransformExtensions::SetLocalPositionX(Transform& transform, float x) {
    Vec3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void TransformExtensions::SetLocalPositionY(Transform& transform, float y) {
    Vec3 position = transform.LocalPosition();
    position.y = y;
    transform.SetLocalPosition(position);
}

void TransformExtensions::SetLocalPositionZ(Transform& transform, float z) {
    Vec3 position = transform.LocalPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

Ref<Object> TransformExtensions::GetChildByName(Object& object, std::string_view name, bool recursive,
                                                bool includeInactive) {
    for (const Ref<Object>& child : object.Children()) {
        if (!includeInactive && !child->IsActiveSelf()) continue;
        if (child->Name() == name) return child;
        if (!recursive) continue;
        if (const Ref<Object> found = GetChildByName(*child, name, recursive, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace qm
