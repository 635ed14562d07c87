// Questions about the colliders in the world. They see every object where it is now.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace qm {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Skip, Include };

namespace Physics {

// From the file Game.physics.yaml.
Vec3 Gravity();
bool LayersCollide(Layer a, Layer b);

/// The nearest hit, skipping any collider that the ray starts in. The direction may have any length.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                              Triggers triggers = Triggers::Skip);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kAllLayers, Triggers triggers = Triggers::Skip);

/// Every collider that reaches into the sphere, in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                         Triggers triggers = Triggers::Skip);
bool CheckSphere(Vec3 center, float radius, LayerMask mask = kAllLayers, Triggers triggers = Triggers::Skip);

}  // namespace Physics
}  // namespace qm
