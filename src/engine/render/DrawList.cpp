/*
 * Gathers triangles into one shared geometry and divides its run of indices into batches. `Add`,
 * `AddQuad` and `AddRect` go the same way: note how many indices there are, append to the
 * geometry, then let `Cover` file the new ones under the style in force. That style takes in the
 * innermost clip and mask and the grey flag, so these affect what is added after they are set.
 */
#include "engine/render/DrawList.h"

namespace qm {

void Geometry::AddQuad(const std::array<DrawVertex, 4>& corners) {
    // Both triangles share the diagonal from corner 0 to corner 2, which is why the corners must
    // go round the quad and not zigzag.
    static constexpr std::array<uint32_t, 6> kOrder{0, 1, 2, 0, 2, 3};
    Add(corners, kOrder);
}

void Geometry::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Area& uv) {
    const Pixel pixel = Pixel::From(color);
    AddQuad({{{center - right + up, uv.min, pixel},
              {center + right + up, {uv.max.x, uv.min.y}, pixel},
              {center + right - up, uv.max, pixel},
              {center - right - up, {uv.min.x, uv.max.y}, pixel}}});
}

void Geometry::Add(std::span<const DrawVertex> added, std::span<const uint32_t> order) {
    // Taken before the insertion, as the new indices count from here: a second quad after 4
    // vertices gets 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    for (const uint32_t index : order) indices.push_back(base + index);
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

void DrawList::Add(const Asset<Texture>& texture, std::span<const DrawVertex> vertices,
                   std::span<const uint32_t> indices, Blend blend) {
    const size_t first = geometry.indices.size();
    geometry.Add(vertices, indices);
    Cover(first, texture, blend);
}

void DrawList::AddQuad(const Asset<Texture>& texture, const std::array<DrawVertex, 4>& corners, Blend blend) {
    const size_t first = geometry.indices.size();
    geometry.AddQuad(corners);
    Cover(first, texture, blend);
}

void DrawList::AddRect(const Asset<Texture>& texture, const Area& area, Color color, const Area& uv) {
    const size_t first = geometry.indices.size();
    const Vec2 half = area.Size() * 0.5f;
    geometry.AddQuad({area.Center(), 0}, kRight * half.x, kUp * half.y, color, uv);
    Cover(first, texture, Blend::Normal);
}

void DrawList::Cover(size_t first, const Asset<Texture>& texture, Blend blend) {
    // Without new indices no batch is opened, so `IsEmpty` stays true.
    if (first == geometry.indices.size()) return;
    const Style style{texture, blend, clips.empty() ? std::nullopt : std::optional(clips.back()),
                      masks.empty() ? std::nullopt : std::optional(masks.back()), grey};
    // Compares with the last batch alone, since joining an earlier one would change the drawing
    // order. Two quads of one style make one batch of 12 indices.
    if (batches.empty() || batches.back().style != style) batches.push_back({style, static_cast<uint32_t>(first)});
    batches.back().indexCount += static_cast<uint32_t>(geometry.indices.size() - first);
}

// The top of the stack already lies within all clips below it, so `Cover` needs no other.
void DrawList::PushClip(const Area& area) { clips.push_back(clips.empty() ? area : area.Intersection(clips.back())); }

void DrawList::Clear() {
    geometry.Clear();
    batches.clear();
    clips.clear();
    masks.clear();
    grey = false;
}

}  // namespace qm
