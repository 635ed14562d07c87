// Questions about the scene's navigation mesh. A point off the mesh stands for the nearest one on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace qm {

struct NavHit {
    Vec3 position;
    /// From the start, ignoring height.
    float distance = 0;
};

struct NavPath {
    float Length() const;

    /// From the start to the end; none without a mesh.
    std::vector<Vec3> corners;
    /// If not, it ends as near as it can get.
    bool isComplete = false;
};

namespace Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = kInfinity);
/// Where an edge of the mesh stops a straight walk. Nothing when the way is clear, or there is no mesh.
/// The hole that a resting agent stands in does not stop a trace that starts there.
std::optional<NavHit> Trace(Vec3 from, Vec3 to);
NavPath FindPath(Vec3 from, Vec3 to);
/// Whether a walk can end within `tolerance` of `to`.
bool CanReach(Vec3 from, Vec3 to, float tolerance = 1);

}  // namespace Navigation
}  // namespace qm
