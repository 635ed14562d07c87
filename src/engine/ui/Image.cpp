/*
 * Turns a sprite, colour or texture into polygons for the painter. An image is first fitted and
 * snapped to pixels, then divided by four lines on each axis into up to nine pieces. Each piece is
 * cut by the half-planes of the fill, and only then do its corners get colours and sprite
 * coordinates. Hit tests go through the same fitting and slicing, so the pointer meets the sprite
 * where it is drawn.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace qm {
namespace {

/// The points p with dot(p, normal) <= limit.
struct HalfPlane {
    Vec2 normal;
    float limit = 0;
};

/// A convex outline: a rectangle with at most two corners cut off.
struct Outline {
    void Add(Vec2 point) { points[count++] = point; }

    // A rectangle starts with four corners and each cut of a convex outline adds at most one, so
    // two cuts need six places at most.
    std::array<Vec2, 8> points;
    size_t count = 0;
};

// Walks the edges in order, keeping corners inside the plane and adding a point where an edge
// crosses its line. The order of the corners is kept, so the result can be cut again.
Outline Cut(const Outline& outline, const HalfPlane& plane) {
    Outline kept;
    for (size_t i = 0; i < outline.count; ++i) {
        const Vec2 from = outline.points[i];
        const Vec2 to = outline.points[(i + 1) % outline.count];
        const float fromBeyond = dot(from, plane.normal) - plane.limit;
        const float toBeyond = dot(to, plane.normal) - plane.limit;
        if (fromBeyond <= 0) kept.Add(from);
        // Distances of -1 and 3 put the crossing a quarter of the way along. A corner exactly on
        // the line gives a product of 0 and so is not added twice.
        if (fromBeyond * toBeyond < 0) kept.Add(Lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

/// Clockwise between two angles from the top that are at most a half turn apart.
std::array<HalfPlane, 2> Wedge(Vec2 center, float from, float to) {
    // From 0 to 90 degrees the normals are (-1, 0) and (0, -1), which leaves the quarter above and
    // to the right of the centre.
    const Vec2 before(-std::cos(Radians(from)), std::sin(Radians(from)));
    const Vec2 after(std::cos(Radians(to)), -std::sin(Radians(to)));
    return {{{before, dot(center, before)}, {after, dot(center, after)}}};
}

/// Calls `paint` with the half-planes around each convex part of what the fill shows.
void ForEachFilledPart(const Image& image, const Area& area, const auto& paint) {
    // No planes means no cuts, so each piece is painted whole.
    if (image.Fill() >= 1) return paint(std::span<const HalfPlane>());
    // Relies on the order of FillFrom: the four sides come before the round fills, in the same
    // order as kGrowth.
    if (image.fillFrom < FillFrom::Clockwise) {
        constexpr Vec2 kGrowth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const Vec2 growth = kGrowth[static_cast<int>(image.fillFrom)];
        // The front is where the fill ends. On a width of 100 from x = 0, a fill of 0.25 from the
        // left puts it at 25, and from the right at 75.
        const Vec2 front = area.Center() + growth * area.Size() * (image.Fill() - 0.5f);
        return paint(std::array{HalfPlane{growth, dot(front, growth)}});
    }
    const float sweep = image.Fill() * 360;
    // An anticlockwise fill is the same clockwise wedge, begun a whole sweep earlier so that it
    // ends at the fill angle.
    const float from = image.fillAngle - (image.fillFrom == FillFrom::Clockwise ? 0 : sweep);
    paint(Wedge(area.Center(), from, from + std::min(sweep, 180.f)));
    // Beyond a half turn the shape is no longer convex, so it takes two wedges: a fill of 0.75
    // paints 180 degrees and then the other 90.
    if (sweep > 180) paint(Wedge(area.Center(), from + 180, from + sweep));
}

// The tighter axis sets the scale: a 50 by 50 shape in a 200 by 100 area becomes 100 by 100,
// centred.
Area FittedInto(const Area& area, Vec2 shape) {
    const Vec2 room = area.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

/// The four lines across each axis that divide an image into nine, in its own space and as fractions of the sprite.
struct Slices {
    Slices(const Area& area, const Image& image)
        : at{area.min, area.min, area.max, area.max}, inSprite{Vec2(0), Vec2(0), Vec2(1), Vec2(1)} {
        const Asset<Sprite>& sprite = image.GetSprite();
        if (sprite && sprite->HasBorder()) {
            KeepBorder(area, *sprite, image.borderScale);
        } else if (sprite && image.crop) {
            // Here the area's shape is fitted into the sprite, not the reverse. For a 200 by 100
            // area and a 100 by 100 sprite, the part from 0.25 to 0.75 of the height is kept.
            const Area kept = FittedInto({Vec2(0), sprite->size}, area.Size());
            inSprite[1] = kept.min / sprite->size;
            inSprite[2] = kept.max / sprite->size;
        }
    }

    void KeepBorder(const Area& area, const Sprite& sprite, float borderScale) {
        const Vec2 low(sprite.border.left, sprite.border.bottom);
        const Vec2 high(sprite.border.right, sprite.border.top);
        // Borders that have no room shrink alike on both axes, so that corners keep their shape.
        const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
        // Borders of 20 and 20 in a width of 20 give a scale of at most 0.5, so opposite borders
        // meet but do not overlap.
        const float scale = std::min({borderScale, room.x, room.y});
        at[1] += low * scale;
        at[2] -= high * scale;
        inSprite[1] = low / sprite.size;
        inSprite[2] = 1.f - high / sprite.size;
    }

    static Area Piece(const std::array<Vec2, 4>& lines, int x, int y) {
        return {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    }
    Vec2 SpritePointAt(Vec2 point) const {
        const auto pieceOn = [&](int axis) {
            // A point on an inner line belongs to the piece after it, which also passes over
            // pieces without size.
            return point[axis] < at[1][axis] ? 0 : point[axis] < at[2][axis] ? 1 : 2;
        };
        return Remap(point, Piece(at, pieceOn(0), pieceOn(1)), Piece(inSprite, pieceOn(0), pieceOn(1)));
    }
    static Vec2 Remap(Vec2 point, const Area& from, const Area& to) {
        return to.min + (point - from.min) / from.Size() * to.Size();
    }

    std::array<Vec2, 4> at;
    std::array<Vec2, 4> inSprite;
};

Color ColorAt(const Image& image, const Area& whole, Vec2 point) {
    if (!image.gradient) return image.GetColor();
    // Measured across the whole image, not the piece, so that the gradient runs unbroken through
    // all nine.
    const Vec2 fraction = (point - whole.min) / whole.Size();
    const Color far = image.gradient->WithAlpha(image.gradient->a * image.Alpha());
    return Lerp(image.GetColor(), far, image.sideways ? fraction.x : 1 - fraction.y);
}

void PaintPiece(Painter& painter, const Image& image, const Area& whole, const Area& piece, const Area& inSprite) {
    ForEachFilledPart(image, whole, [&](std::span<const HalfPlane> planes) {
        Outline outline{{piece.min, {piece.min.x, piece.max.y}, piece.max, {piece.max.x, piece.min.y}}, 4};
        for (const HalfPlane& plane : planes) outline = Cut(outline, plane);
        std::array<PaintVertex, 8> corners;
        for (size_t i = 0; i < outline.count; ++i) {
            const Vec2 point = outline.points[i];
            // The corner is mapped after the cut, so a partial fill uncovers the sprite instead of
            // squeezing it.
            const Vec2 uv = image.GetSprite() ? image.GetSprite()->UvAt(Slices::Remap(point, piece, inSprite)) : Vec2();
            corners[i] = {point, ColorAt(image, whole, point), uv};
        }
        // A cut may leave nothing of a piece; Polygon draws nothing for fewer than three corners.
        painter.Polygon(std::span(corners).first(outline.count));
    });
}

}  // namespace

QM_COMPONENT(Image);
QM_COMPONENT(RawImage);

void Image::Describe(Fields<Image>& fields) {
    fields.Include<Graphic>();
    fields.Add("sprite", &Image::sprite);
    fields.Add("fill", &Image::Fill, &Image::SetFill);
    fields.Add("fillFrom", &Image::fillFrom);
    fields.Add("fillAngle", &Image::fillAngle);
    fields.Add("keepAspect", &Image::keepAspect);
    fields.Add("crop", &Image::crop);
    fields.Add("borderScale", &Image::borderScale);
    fields.Add("gradient", &Image::gradient);
    fields.Add("sideways", &Image::sideways);
    fields.Add("additive", &Image::additive);
    fields.Add("hitAlpha", &Image::hitAlpha);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    Rect& rect = Rect::Of(Owner());
    const Vec2 middle = (rect.AnchorMin() + rect.AnchorMax()) * 0.5f;
    rect.SetAnchors(middle, middle);
    rect.SetSize(sprite->size);
}

Vec2 Image::PreferredSize(float width) const {
    if (!sprite) return Graphic::PreferredSize(width);
    // An infinite width means no limit and gives the sprite's own size. Otherwise, with the aspect
    // kept, a 200 by 100 sprite at width 50 asks for 50 by 25.
    return keepAspect && width != kInfinity ? sprite->size * (width / sprite->size.x) : sprite->size;
}

Area Image::ShownIn(const Area& area) const { return keepAspect && sprite ? FittedInto(area, sprite->size) : area; }

bool Image::Covers(const Area& area, Vec2 point) const {
    if (hitAlpha <= 0 || !sprite) return true;
    const Area shown = ShownIn(area);
    return shown.Contains(point) && sprite->AlphaAt(Slices(shown, *this).SpritePointAt(point)) >= hitAlpha;
}

void Image::Paint(Painter& painter) const {
    if (fill <= 0) return;
    const Area shown = ShownIn(painter.GetArea());
    // Snapped before slicing, so that neighbouring pieces share their edges.
    const Area whole{painter.Snapped(shown.min), painter.Snapped(shown.max)};
    const Slices slices(whole, *this);
    painter.Use(sprite ? sprite->texture : nullptr, additive ? Blend::Additive : Blend::Normal);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Area piece = Slices::Piece(slices.at, x, y);
            // Without a border the inner lines lie on the outer ones, and only the middle piece
            // has any size.
            if (!piece.IsEmpty()) PaintPiece(painter, *this, whole, piece, Slices::Piece(slices.inSprite, x, y));
        }
    }
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Include<Graphic>();
    fields.Add("texture", &RawImage::texture);
    fields.Add("keepAspect", &RawImage::keepAspect);
}

void RawImage::Paint(Painter& painter) const {
    if (!texture) return;
    painter.Use(texture);
    const Area& area = painter.GetArea();
    // The area's bottom takes v = 1 and its top v = 0, so v runs downwards.
    painter.Quad(keepAspect ? FittedInto(area, Vec2(texture->Size())) : area, GetColor(), {{0, 1}, {1, 0}});
}

}  // namespace qm
