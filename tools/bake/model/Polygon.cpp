/*
 * Measures flat outlines and cuts facets into smaller ones. ConvexPieces clips triangles off a
 * concave facet, and CutAlongGrid slices a convex one along one axis after another. Both leave
 * their input alone and return new facets with the same normal and material, so the pieces of the
 * first can be passed to the second. Corners that a cut creates are blended from the two ends of
 * the edge.
 */
#include "bake/model/Polygon.h"

#include <algorithm>

namespace qm::bake {
namespace {

// A cut nearer than this to a facet's end would leave a sliver.
constexpr float kNarrowest = 1e-3f;

// Positive where the path a, b, c turns the same way as an outline around `normal`, zero where it
// is straight, negative at a dent. It also tells on which side of the line from a to b the point c
// lies.
float Bend(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return dot(cross(b - a, c - b), normal); }

bool IsConvex(const Facet& facet) {
    const std::vector<Corner>& c = facet.corners;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        // The small tolerance keeps corners on a straight edge from counting as dents through
        // rounding.
        if (Bend(c[i].position, c[(i + 1) % n].position, c[(i + 2) % n].position, facet.normal) < -1e-10f) return false;
    }
    return true;
}

/// Whether the triangle that begins at corner `first` can be cut off.
bool IsEar(const std::vector<Corner>& corners, size_t first, Vec3 normal) {
    const auto at = [&](size_t offset) { return corners[(first + offset) % corners.size()].position; };
    // A dent or a straight corner is no ear.
    if (Bend(at(0), at(1), at(2), normal) <= 0) return false;
    // Offsets 0 to 2 are the triangle itself. Another corner inside it, or right on its border,
    // rules the ear out.
    for (size_t i = 3; i < corners.size(); ++i) {
        const auto inside = [&](size_t from, size_t to) { return Bend(at(from), at(to), at(i), normal) >= 0; };
        if (inside(0, 1) && inside(1, 2) && inside(2, 0)) return false;
    }
    return true;
}

Corner Between(const Corner& a, const Corner& b, float t) {
    // A binding is picked rather than blended: it comes from the nearer corner, and from `b` at
    // exactly half way.
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.color, b.color, t),
            t < 0.5f ? a.binding : b.binding};
}

/// What lies on one side of a plane: above it for a `side` of 1, below for -1.
Facet Clipped(const Facet& facet, int axis, float plane, float side) {
    const auto height = [&](const Corner& corner) {
        const float above = (corner.position[axis] - plane) * side;
        // A corner this close counts as lying on the plane. Both sides then keep it, and the test
        // for a crossing below adds no second corner next to it.
        return std::abs(above) < 1e-5f ? 0 : above;
    };
    Facet kept{{}, facet.normal, facet.material};
    for (size_t i = 0, n = facet.corners.size(); i < n; ++i) {
        const Corner& a = facet.corners[i];
        const Corner& b = facet.corners[(i + 1) % n];
        if (height(a) >= 0) kept.corners.push_back(a);
        // Heights of 3 and -1 cross the plane at 3/4 of the way from `a` to `b`.
        if (height(a) * height(b) < 0) kept.corners.push_back(Between(a, b, height(a) / (height(a) - height(b))));
    }
    return kept;
}

void CutAlongAxis(Facet facet, int axis, float step, std::vector<Facet>& pieces) {
    Bounds bounds;
    for (const Corner& corner : facet.corners) bounds.Add(corner.position);
    // `line` counts whole steps from the origin, so all facets are cut at the same places. A facet
    // from 0.2 to 2.5 with a step of 1 is cut at 1 and 2, giving three pieces. Each turn stores
    // the part below the line and goes on with the rest.
    for (float line = std::ceil((bounds.min[axis] + kNarrowest) / step); line * step < bounds.max[axis] - kNarrowest;
         ++line) {
        pieces.push_back(Clipped(facet, axis, line * step, -1));
        facet = Clipped(facet, axis, line * step, 1);
    }
    pieces.push_back(std::move(facet));
}

}  // namespace

Vec3 AreaVector(const std::vector<Vec3>& outline) {
    Vec3 sum{};
    // The parts of a fan carry signs, so what it covers outside a concave outline cancels out.
    // Fewer than three points give zero.
    for (size_t i = 2; i < outline.size(); ++i) sum += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum / 2.f;
}

Vec3 Middle(const std::vector<Vec3>& outline) {
    Vec3 sum{};
    for (const Vec3& point : outline) sum += point;
    // The plain average of the corners, not the centre of the area. The outline needs at least one
    // point.
    return sum / static_cast<float>(outline.size());
}

int MainAxis(Vec3 vector) {
    // The bias settles a slope of 45 degrees the same way whatever the rounding.
    const Vec3 size = glm::abs(vector) * Vec3(1, 1.002f, 1.001f);
    // In a tie y wins over z, and z over x: (1, 1, 0) gives 1 and (1, 0, 1) gives 2.
    return size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
}

std::vector<Facet> ConvexPieces(const Facet& facet) {
    if (IsConvex(facet)) return {facet};
    std::vector<Facet> pieces;
    for (std::vector<Corner> rest = facet.corners; rest.size() >= 3;) {
        const size_t n = rest.size();
        // If no ear is found, `ear` ends at n and the remainder below brings it back to corner 0.
        // A corner is thus removed on each turn, so the loop ends after n - 2 triangles.
        size_t ear = 0;
        while (ear < n && !IsEar(rest, ear, facet.normal)) ++ear;
        pieces.push_back({{rest[ear % n], rest[(ear + 1) % n], rest[(ear + 2) % n]}, facet.normal, facet.material});
        rest.erase(rest.begin() + static_cast<int>((ear + 1) % n));
    }
    return pieces;
}

std::vector<Facet> CutAlongGrid(const Facet& facet, Vec3 step) {
    std::vector<Facet> pieces{facet};
    for (int axis = 0; axis < 3; ++axis) {
        // Besides leaving the axis uncut, this keeps CutAlongAxis from dividing by zero.
        if (step[axis] <= 0) continue;
        std::vector<Facet> finer;
        for (const Facet& piece : pieces) CutAlongAxis(piece, axis, step[axis], finer);
        pieces = std::move(finer);
    }
    return pieces;
}

}  // namespace qm::bake
