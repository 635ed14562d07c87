/*
 * Carries a graphic's shapes from its own space into the draw list. The constructor sets up clip,
 * grey and mask, and the destructor takes clip and mask off again, so a painter must live just as
 * long as its graphic's painting. Use and BeginGlow change what later shapes look like.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace qm {

Painter::Painter(DrawList& list, const Graphic& graphic, const UiState& state)
    : list(list),
      state(state),
      onScreen(state.root->space == CanvasSpace::Screen),
      matrix(ToList(graphic.Owner())),
      pixelScale(onScreen ? std::abs(graphic.Owner().Scale().y) : 1) {
    if (state.clip != UiState().clip) list.PushClip(state.clip);
    list.SetGrey(state.grey || graphic.grey);
    if (state.mask) PushMask(*state.mask);
}

Painter::~Painter() {
    // Repeats the constructor's tests, so the state must not change in between, or pushes and pops
    // no longer match.
    if (state.clip != UiState().clip) list.PopClip();
    if (state.mask) list.PopMask();
}

float Painter::CanvasScale() const { return onScreen ? state.root->ScaleFactor() : 1; }

Mat4 Painter::ToList(const Object& object) const {
    if (!onScreen) {
        // In the world, matrices are multiplied up to the root, which counts as the origin; the
        // object must therefore be the root or lie below it.
        if (&object == &state.root->Owner()) return Mat4(1);
        return ToList(*object.Parent()) * Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    }
    Mat4 zoom(state.zoom);
    // Flattens depth, so that a screen canvas is drawn without it.
    zoom[2][2] = 0;
    zoom[3] = Vec4(state.shift, 0, 1);
    return zoom * object.WorldMatrix();
}

void Painter::PushMask(const Mask& mask) {
    const Area area = AreaOf(mask.Owner());
    const Mat4 placed = ToList(mask.Owner());
    // The matrix columns are the object's axes in the list's space; times the size they give the
    // edges.
    DrawList::Mask shape{.topLeft = Vec2(TransformPoint(placed, {area.min.x, area.max.y, 0})),
                         .across = Vec2(placed[0]) * area.Size().x,
                         .down = -Vec2(placed[1]) * area.Size().y};
    if (mask.sprite) {
        shape.texture = mask.sprite->texture;
        shape.uv = {mask.sprite->UvAt({0, 1}), mask.sprite->UvAt({1, 0})};
    }
    list.PushMask(std::move(shape));
}

Vec2 Painter::Snapped(Vec2 point) const {
    const Vec2 scale(matrix[0].x, matrix[1].y);
    // On a turned object x and y mix, so points are left as they are.
    const bool isUpright = matrix[0].y == 0 && matrix[1].x == 0 && scale.x != 0 && scale.y != 0;
    if (!onScreen || !isUpright) return point;
    const Vec2 pixel = point * scale + Vec2(matrix[3]);
    // At scale 2, pixel 10.6 goes to 11, which moves the point by 0.2 units.
    return point + (glm::floor(pixel + 0.501f) - pixel) / scale;  // an exact half must not flicker either way
}

void Painter::Use(Asset<Texture> value, Blend how) {
    texture = std::move(value);
    blend = how;
}

DrawVertex Painter::Convert(const PaintVertex& vertex) const {
    Color color = vertex.color * state.tint;
    if (glow > 0) color.a *= glow;
    return {TransformPoint(matrix, Vec3(vertex.position, 0)), vertex.uv, Pixel::From(color)};
}

void Painter::Quad(const Area& area, Color color, const Area& uv) {
    list.AddQuad(texture,
                 {Convert({area.min, color, uv.min}), Convert({{area.min.x, area.max.y}, color, {uv.min.x, uv.max.y}}),
                  Convert({area.max, color, uv.max}), Convert({{area.max.x, area.min.y}, color, {uv.max.x, uv.min.y}})},
                 CurrentBlend());
}

void Painter::Polygon(std::span<const PaintVertex> corners) {
    // Two triangles at a time; an odd one out is a quad with a doubled corner.
    for (size_t i = 1; i + 1 < corners.size(); i += 2) {
        // Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4.
        const PaintVertex& last = corners[std::min(i + 2, corners.size() - 1)];
        list.AddQuad(texture, {Convert(corners[0]), Convert(corners[i]), Convert(corners[i + 1]), Convert(last)},
                     CurrentBlend());
    }
}

}  // namespace qm
