// Small operations on transforms that the game uses in many places.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    /// The object itself or the nearest below it, level by level, that bears the tag.
    static Ref<Object> FindChild_ByTag(Object& object, std::string_view tag);
    /// Local position zero, scale one, no rotation.
    static void InitTransformLocal(Transform& transform);

    static void SetPositionX(Transform& transform, float x);
    static void SetPositionY(Transform& transform, float y);
    static void SetPositionZ(Transform& transform, float z);
    static void SetLocalPositionX(Transform& transform, float x);
    static void SetLocalPositionY(Transform& transform, float y);
    static void SetLocalPositionZ(Transform& transform, float z);
    /// Depth first: a child, then what lies below it, then the next child.
    static Ref<Object> GetChildByName(Object& object, std::string_view name, bool recursive, bool includeInactive);
};

}  // namespace qm
