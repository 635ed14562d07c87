// Textured, coloured triangles in the order in which they are to be drawn: what the UI hands to the renderer.
#pragma once

#include <span>

#include "engine/render/Texture.h"

namespace qm {

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color{255, 255, 255, 255};
};

enum class Blend { Normal, Additive };

/// Triangles, whichever way they face.
struct Geometry {
    /// `corners` go round the quad.
    void AddQuad(const std::array<DrawVertex, 4>& corners);
    /// Spans `center` plus and minus `right` and `up`. `uv.min` is shown at the top left.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Area& uv = {{0, 0}, {1, 1}});
    /// `order` counts from the first of `added`.
    void Add(std::span<const DrawVertex> added, std::span<const uint32_t> order);
    void Clear();

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
};

/// Neighbours with the same style become one batch. An empty texture is plain white.
class DrawList {
public:
    /// A picture whose alpha multiplies what is drawn. Nothing is drawn beyond its edges.
    struct Mask {
        /// Empty for the whole of the shape.
        Asset<Texture> texture;
        /// The part of the texture to use.
        Area uv{{0, 0}, {1, 1}};
        /// The shape, in the list's x and y: its top left corner, its top edge and its left edge.
        Vec2 topLeft;
        Vec2 across;
        Vec2 down;

        bool operator==(const Mask&) const = default;
    };
    struct Style {
        Asset<Texture> texture;
        Blend blend = Blend::Normal;
        std::optional<Area> clip;
        std::optional<Mask> mask;
        bool grey = false;

        bool operator==(const Style&) const = default;
    };
    struct Batch {
        Style style;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Add(const Asset<Texture>& texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
             Blend blend = Blend::Normal);
    void AddQuad(const Asset<Texture>& texture, const std::array<DrawVertex, 4>& corners, Blend blend = Blend::Normal);
    /// `uv.min` is shown at the top left.
    void AddRect(const Asset<Texture>& texture, const Area& area, Color color, const Area& uv = {{0, 0}, {1, 1}});

    /// In pixels, within any clip that is already there. Only overlays are clipped; a world list needs a mask.
    void PushClip(const Area& area);
    void PopClip() { clips.pop_back(); }

    /// Of nested masks the innermost alone counts; clip to the outer ones as well.
    void PushMask(Mask mask) { masks.push_back(std::move(mask)); }
    void PopMask() { masks.pop_back(); }

    /// Whether what follows is drained of its colour.
    void SetGrey(bool value) { grey = value; }

    void Clear();
    bool IsEmpty() const { return batches.empty(); }
    const Geometry& GetGeometry() const { return geometry; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// Puts the indices from `first` on into a batch.
    void Cover(size_t first, const Asset<Texture>& texture, Blend blend);

    Geometry geometry;
    std::vector<Batch> batches;
    std::vector<Area> clips;
    std::vector<Mask> masks;
    bool grey = false;
};

}  // namespace qm
