// What a graphic paints with. Positions are in its object's own space; groups, masks and the looks of controls are
// applied on the way.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/UiPart.h"

namespace qm {

struct PaintVertex {
    Vec2 position;
    Color color = kWhite;
    Vec2 uv;
};

class Painter {
public:
    /// The list is in pixels for a screen canvas, and in the root's own space for one in the world.
    Painter(DrawList& list, const Graphic& graphic, const UiState& state);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The object's rectangle.
    const Area& GetArea() const { return state.area; }
    /// Pixels to a unit of the canvas, and to a unit of this object.
    float CanvasScale() const;
    float PixelScale() const { return pixelScale; }
    /// The nearest point that falls on the corner of a pixel, which keeps edges and glyphs sharp.
    Vec2 Snapped(Vec2 point) const;

    /// For what follows. Without a texture it is plain colour.
    void Use(Asset<Texture> value, Blend how = Blend::Normal);
    /// `uv.min` goes with `area.min`.
    void Quad(const Area& area, Color color, const Area& uv = {});
    /// A fan from the first vertex: any convex shape, and any that can all be seen from that vertex.
    void Polygon(std::span<const PaintVertex> corners);
    /// What follows is added to the picture at this strength.
    void BeginGlow(float strength) { glow = strength; }

private:
    DrawVertex Convert(const PaintVertex& vertex) const;
    Blend CurrentBlend() const { return glow > 0 ? Blend::Additive : blend; }
    Mat4 ToList(const Object& object) const;
    void PushMask(const Mask& mask);

    DrawList& list;
    const UiState& state;
    bool onScreen;
    Mat4 matrix;
    float pixelScale;

    Asset<Texture> texture;
    Blend blend = Blend::Normal;
    float glow = 0;
};

}  // namespace qm
