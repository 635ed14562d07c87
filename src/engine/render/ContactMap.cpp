/*
 * Draws a plan of where walls stand, blurred so that it fades with distance. Each triangle is cut
 * by a level plane just above the ground, and the line of the cut is added to a square grid as
 * length per texel. `Finish` blurs the grid and turns it into a bitmap, so all meshes must be
 * added before it.
 */
#include "engine/render/ContactMap.h"

namespace qm {
namespace {

constexpr float kTexelsPerMetre = 7;
constexpr int kLongestSide = 1536;
// Things are cut this far above the ground, so that kerbs and rubble cast nothing.
constexpr float kCutHeight = 0.33f;
constexpr int kBlurRadius = 4;

/// A box blur along the rows, whose result is turned so that the next one runs the other way.
std::vector<float> BlurAndTurn(const std::vector<float>& values, int side) {
    std::vector<float> turned(values.size());
    for (int y = 0; y < side; ++y) {
        float sum = 0;
        // Starts before the row so that the sum is filled when x reaches 0. What lies past either
        // end counts as zero, yet the divisor stays 9.
        for (int x = -kBlurRadius; x < side; ++x) {
            if (x + kBlurRadius < side) sum += values[y * side + x + kBlurRadius];
            if (x > kBlurRadius) sum -= values[y * side + x - kBlurRadius - 1];
            if (x >= 0) turned[x * side + y] = sum / (2 * kBlurRadius + 1);
        }
    }
    return turned;
}

}  // namespace

// 100 m gives 700 texels a side; 300 m would give 2100 and is held to 1536, with coarser texels.
// `walls` is sized from `side`, which must stay declared before it.
ContactMap::ContactMap(const Area& area, float groundHeight)
    : area(area),
      cutHeight(groundHeight + kCutHeight),
      side(Clamp(CeilToInt(area.Size().x * kTexelsPerMetre), 2, kLongestSide)),
      walls(static_cast<size_t>(side) * side) {}

void ContactMap::Add(const Mesh& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        AddTriangle({mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                     mesh.positions[mesh.indices[i + 2]]});
    }
}

void ContactMap::AddTriangle(const std::array<Vec3, 3>& corners) {
    std::array<Vec2, 2> crossings;
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3& from = corners[i];
        const Vec3& to = corners[(i + 1) % 3];
        // A corner exactly at the cut counts as above, so a triangle has either no crossing or
        // two. The heights also differ past this line, so the interpolation never divides by zero.
        if ((from.y < cutHeight) == (to.y < cutHeight)) continue;
        const Vec3 point = Lerp(from, to, InverseLerp(from.y, to.y, cutHeight));
        crossings[count++] = (Vec2(point.x, point.z) - area.min) / area.Size() * static_cast<float>(side);
    }
    if (count < 2) return;
    // An upward normal above 0.7 means a slope of less than about 45 degrees, which is ground to
    // walk on rather than a wall. It relies on the winding of the corners.
    const bool isRamp = Normalized(cross(corners[1] - corners[0], corners[2] - corners[0])).y > 0.7f;
    if (!isRamp) AddEdge(crossings[0], crossings[1]);
}

void ContactMap::AddEdge(Vec2 from, Vec2 to) {
    const float length = distance(from, to);
    // Steps of at most half a texel, up to the cap. A line of 3 texels takes 6 steps and adds 0.5
    // at each, so the total is its length however it is split.
    const int steps = Clamp(CeilToInt(length * 2), 1, 8 * kLongestSide);
    for (int step = 0; step < steps; ++step) {
        const Vec2 point = Lerp(from, to, (static_cast<float>(step) + 0.5f) / static_cast<float>(steps));
        const IVec2 texel(FloorToInt(point.x), FloorToInt(point.y));
        if (std::min(texel.x, texel.y) < 0 || std::max(texel.x, texel.y) >= side) continue;
        walls[texel.y * side + texel.x] += length / static_cast<float>(steps);
    }
}

Bitmap ContactMap::Finish() && {
    // Each pass turns the grid, so four blur each direction twice and leave it the right way
    // round. An odd number would swap x and z.
    for (int pass = 0; pass < 4; ++pass) walls = BlurAndTurn(walls, side);
    Bitmap bitmap(IVec2(side), {0, 0, 0, 255});
    // The outermost texels stay clear: they stand for everything beyond the area.
    for (int y = 1; y < side - 1; ++y) {
        for (int x = 1; x < side - 1; ++x) {
            // A long straight wall along the grid peaks at 1/9 after the blur. The factor 9 brings
            // that back to 1, and 1 - exp(-1.4) is about 0.75, stored as 192. More wall nearby
            // comes closer to 255 without passing it.
            const float nearness = 1 - std::exp(-1.4f * (2 * kBlurRadius + 1) * walls[y * side + x]);
            bitmap.At(x, y).r = static_cast<uint8_t>(Clamp01(nearness) * 255);
        }
    }
    return bitmap;
}

}  // namespace qm
