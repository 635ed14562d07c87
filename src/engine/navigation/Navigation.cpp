/*
 * Answers questions about walking by snapping points to the mesh, searching or tracing there, and
 * setting the results back on the ground. Each query first has the mesh rebuilt where needed.
 * Without a mesh, or a spot on it, the answer is empty or false.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/detail/NavSystem.h"

namespace qm {

using namespace navigation;

namespace {

/// Null without a mesh.
const NavMesh* MeshForWalkFrom(Vec3 start) {
    NavSystem& system = SystemOf<NavSystem>();
    NavMesh* mesh = system.GetMesh();
    if (!mesh) return nullptr;
    // Has to come before the rebuild, which then works without the hole the walker stands in.
    system.ReleaseAgentHolesAt(start);
    mesh->Rebuild();
    return mesh;
}

}  // namespace

float NavPath::Length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += distance(corners[i - 1], corners[i]);
    return sum;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    NavMesh* mesh = SystemOf<NavSystem>().GetMesh();
    if (!mesh) return std::nullopt;
    mesh->Rebuild();
    const std::optional<Spot> spot = mesh->Nearest(point);
    if (!spot) return std::nullopt;
    const Vec3 nearest = mesh->OnGround(spot->point);
    return distance(nearest, point) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

std::optional<NavHit> Navigation::Trace(Vec3 from, Vec3 to) {
    const NavMesh* mesh = MeshForWalkFrom(from);
    const std::optional<Spot> start = mesh ? mesh->Nearest(from) : std::nullopt;
    const std::optional<Vec3> stop = start ? mesh->Trace(*start, to) : std::nullopt;
    if (!stop) return std::nullopt;
    // Measured from the point asked about, not from the spot it was snapped to.
    return NavHit{mesh->OnGround(*stop), length(Flat(*stop - from))};
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const NavMesh* mesh = MeshForWalkFrom(from);
    const std::optional<Spot> start = mesh ? mesh->Nearest(from) : std::nullopt;
    const std::optional<Spot> goal = start ? mesh->Nearest(to) : std::nullopt;
    if (!goal) return {};
    const Route route = mesh->FindRoute(*start, *goal);
    // Complete means that the route's last polygon is the goal's own.
    NavPath path{mesh->Corners(start->point, route.end, route.polys), route.polys.back() == goal->poly};
    for (Vec3& corner : path.corners) corner = mesh->OnGround(corner);
    return path;
}

bool Navigation::CanReach(Vec3 from, Vec3 to, float tolerance) {
    const NavPath path = FindPath(from, to);
    // A path that falls short still passes if its end lies within the tolerance, height included.
    return !path.corners.empty() && distance(path.corners.back(), to) <= tolerance;
}

}  // namespace qm
