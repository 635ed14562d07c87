// Gives its scene a navigation mesh, built from the colliders that stand still.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

/// One for each scene. The mesh is built when the component starts, or for the first query before that.
class NavSurface : public Component {
public:
    static void Describe(Fields<NavSurface>& fields);

    LayerMask layers = kAllLayers;
    /// The box around this object that the mesh covers. Unless given, that of all the colliders.
    std::optional<Vec3> size;
    /// Only the ground that can be reached from one of these is kept. Without any, the largest stretch of ground is,
    /// and those of a quarter of its size or more.
    std::vector<Ref<Object>> anchors;

    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    /// Degrees.
    float slopeLimit = 48;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace qm
