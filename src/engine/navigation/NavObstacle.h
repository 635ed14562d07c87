// Something that agents go around. Once it has stood still for a moment it cuts a hole in the navigation mesh.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

enum class ObstacleShape { Box, Cylinder };

/// It counts for nothing while an agent on the same object is on.
class NavObstacle : public Component {
public:
    static void Describe(Fields<NavObstacle>& fields);

    ObstacleShape shape = ObstacleShape::Box;
    // In the object's space. A cylinder is upright however the object is turned.
    Vec3 center;
    Vec3 size = kOne;
    float radius = 0.4f;
    float height = 2;
    /// Without the hole agents only dodge it, and their paths still lead through.
    bool carve = true;
    float carveDelay = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qm
