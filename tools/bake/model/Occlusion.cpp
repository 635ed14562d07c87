/*
 * Estimates how enclosed each corner of a mesh is by casting rays from it, and darkens its colour
 * to match. BakeOcclusion works in three passes: it hands the facets that take part to a Shader as
 * triangles, samples their corners, and then writes the colours. The passes can't be joined,
 * because a sample needs all the blockers in place and a colour needs the average of all the
 * corners that share its seam key.
 */
#include "bake/model/Occlusion.h"

#include <algorithm>
#include <map>
#include <optional>

#include "bake/model/Polygon.h"

namespace qm::bake {
namespace {

constexpr int kRays = 32;
// As shares of the reach: how far a sample stands off its facet, and in from its corner.
constexpr float kLift = 0.004f;
constexpr float kInset = 0.08f;

// One corner and the two edges that leave it, which is the form Cast works with. The bounds let
// Around discard distant triangles cheaply.
struct Triangle {
    Vec3 origin;
    Vec3 first;
    Vec3 second;
    Bounds bounds;
};

// The default is a miss: at infinite distance it never replaces a nearer hit.
struct Hit {
    float distance = kInfinity;
    bool fromInside = false;
};

// The Möller-Trumbore test: `u` and `v` say how far along the two edges the ray's line crosses the
// triangle's plane, and the crossing is inside when neither is negative and their sum is at most
// 1. A negative determinant means that the ray runs with cross(first, second) rather than against
// it, so it leaves through the back.
Hit Cast(const Ray& ray, const Triangle& triangle) {
    const Vec3 across = cross(ray.direction, triangle.second);
    const float determinant = dot(triangle.first, across);
    // The ray is parallel to the triangle, or the triangle has no area; dividing would give no
    // usable number.
    if (determinant == 0) return {};
    const Vec3 offset = ray.origin - triangle.origin;
    const float u = dot(offset, across) / determinant;
    if (u < 0 || u > 1) return {};
    const Vec3 along = cross(offset, triangle.first);
    const float v = dot(ray.direction, along) / determinant;
    const float travelled = dot(triangle.second, along) / determinant;
    return v < 0 || u + v > 1 || travelled <= 0 ? Hit() : Hit{travelled, determinant < 0};
}

/// Spread over the half of the sphere around +z, as densely as light from there counts.
Vec3 RayDirection(int index) {
    constexpr float kGoldenAngle = 2.39996f;
    // The square root makes the rays denser near +z. Ray 0 has a spread of 1/64, so it leans out
    // by 0.125; the last has 63/64 and still rises by 0.125, so no ray runs along the facet.
    const float spread = (static_cast<float>(index) + 0.5f) / kRays;
    const float angle = kGoldenAngle * static_cast<float>(index);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(spread), std::sqrt(1 - spread)};
}

class Shader {
public:
    explicit Shader(const Occlusion& occlusion) : occlusion(occlusion) {}

    void AddBlocker(const Facet& facet) {
        const Vec3 origin = facet.corners[0].position;
        // A fan around the first corner: four corners give the triangles 0-1-2 and 0-2-3.
        for (size_t i = 2; i < facet.corners.size(); ++i) {
            const Vec3 b = facet.corners[i - 1].position;
            const Vec3 c = facet.corners[i].position;
            triangles.push_back({origin, b - origin, c - origin, {min(origin, min(b, c)), max(origin, max(b, c))}});
        }
    }

    /// A corner that is buried in another shape would blacken its whole facet, so the sample moves inward until it is
    /// free.
    float ShadeAt(const Facet& facet, Vec3 corner) const {
        std::vector<Vec3> outline;
        for (const Corner& each : facet.corners) outline.push_back(each.position);
        const Vec3 middle = Middle(outline);
        // With a reach of 0.3 the sample moves in by 0.024, but never more than halfway to the
        // middle, so tiny facets keep their corners apart.
        const Vec3 start =
            MoveTowards(corner, middle, std::min(occlusion.reach * kInset, distance(corner, middle) / 2));
        for (const float inward : {0.f, 0.3f, 0.6f, 1.f}) {
            const Vec3 point = Lerp(start, middle, inward) + facet.normal * (occlusion.reach * kLift);
            if (const auto shade = Sample(point, facet.normal)) return *shade;
        }
        // Even the middle is buried, so the corner gets a medium shade rather than full black.
        return 0.5f;
    }

private:
    std::vector<const Triangle*> Around(Vec3 point, Vec3 normal) const {
        std::vector<const Triangle*> near;
        for (const Triangle& each : triangles) {
            // Clamping gives the point of the box that is nearest to the sample.
            if (distance(glm::clamp(point, each.bounds.min, each.bounds.max), point) > occlusion.reach) continue;
            // `rise` is how far the triangle's highest corner stands above its origin along the
            // normal. Rays only go upwards from the sample, so a triangle wholly below it can't be
            // hit; that also drops the facet being shaded, as the sample is lifted off it.
            const float rise = std::max({0.f, dot(each.first, normal), dot(each.second, normal)});
            if (dot(each.origin - point, normal) + rise > 0) near.push_back(&each);
        }
        return near;
    }

    /// Nothing when the point lies inside a solid.
    std::optional<float> Sample(Vec3 point, Vec3 normal) const {
        const std::vector<const Triangle*> near = Around(point, normal);
        // Turns +z onto the normal. The second direction must not be parallel to the first, hence
        // the other choice for facets that face nearly straight up or down.
        const Quat frame = LookRotation(normal, std::abs(normal.y) > 0.9f ? kForward : kUp);
        float shade = 0;
        int fromInside = 0;
        for (int i = 0; i < kRays; ++i) {
            const Ray ray{point, frame * RayDirection(i)};
            Hit nearest;
            // From a height of 1, a ray that falls by 0.5 per metre meets the floor after 2.
            // Points below the floor ignore it.
            if (occlusion.ground && ray.direction.y < 0 && point.y >= 0) nearest.distance = -point.y / ray.direction.y;
            for (const Triangle* triangle : near) {
                if (const Hit hit = Cast(ray, *triangle); hit.distance < nearest.distance) nearest = hit;
            }
            const float share = std::min(nearest.distance / occlusion.reach, 1.f);
            // Shade fades with the square of the distance: a hit at half the reach counts 0.75,
            // one at the full reach or beyond counts nothing.
            shade += 1 - share * share;
            fromInside += nearest.fromInside;
        }
        // When more than 16 of the 32 rays meet a back face first, the point is taken to be
        // inside.
        return fromInside > kRays / 2 ? std::nullopt : std::optional(shade / kRays);
    }

    Occlusion occlusion;
    std::vector<Triangle> triangles;
};

/// Corners with the same key get the same shade, so that no seam shows between them.
std::array<int, 6> SeamKey(const Corner& corner) {
    // Rounding lets tiny differences fall together: positions to steps of 0.0002, normals to steps
    // of 0.02. Corners on either side of a hard edge differ in normal and keep their own shade.
    const glm::ivec3 position(glm::round(corner.position * 5000.f));
    const glm::ivec3 normal(glm::round(corner.normal * 50.f));
    return {position.x, position.y, position.z, normal.x, normal.y, normal.z};
}

}  // namespace

void BakeOcclusion(Mesh& mesh, const std::vector<Material>& materials, const Occlusion& occlusion) {
    Shader shader(occlusion);
    std::vector<Facet*> facets;
    for (Facet& facet : mesh.facets) {
        if (materials[facet.material].unlit || materials[facet.material].transparent) continue;
        facets.push_back(&facet);
        shader.AddBlocker(facet);
    }
    // The sum of the shades is in x, the number of corners in y.
    std::map<std::array<int, 6>, Vec2> sumsAndCounts;
    for (const Facet* facet : facets) {
        for (const Corner& corner : facet->corners) {
            sumsAndCounts[SeamKey(corner)] += Vec2(shader.ShadeAt(*facet, corner.position), 1);
        }
    }
    for (Facet* facet : facets) {
        for (Corner& corner : facet->corners) {
            const Vec2 total = sumsAndCounts[SeamKey(corner)];
            // An average shade of 0.5 at a strength of 0.7 leaves 0.65 of the colour; alpha is
            // untouched. The count is at least 1, since these same corners were added up above.
            corner.color *= Vec4(Vec3(Clamp01(1 - occlusion.strength * total.x / total.y)), 1);
        }
    }
}

}  // namespace qm::bake
