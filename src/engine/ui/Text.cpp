/*
 * Draws a string as textured glyph quads. `Paint` has `PrepareGlyphs` bring the cached `drawn` up
 * to date, then lets `PaintGlyphs` go over the same quads for the shadow, for four outline copies
 * and last for the text itself, so that the text lies on top. The cache is mutable because
 * painting is const, and the shadow and outline offsets read their font size and scale from it, so
 * it must be prepared first.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Painter.h"

namespace qm {
namespace {

// Shares of the font's size.
constexpr float kShadowDrop = 0.06f;
constexpr float kOutlineWidth = 0.045f;

// The member is a template argument, so the two lambdas reach it without capturing anything.
template <auto Member>
void AddStyleField(Fields<Text>& fields, std::string_view name) {
    using Value = std::remove_cvref_t<decltype(TextStyle().*Member)>;
    fields.Add(
        name, [](const Text& text) { return text.style.*Member; },
        [](Text& text, Value value) { text.style.*Member = value; });
}

}  // namespace

QM_COMPONENT(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Include<Graphic>();
    fields.Add("text", &Text::text);
    AddStyleField<&TextStyle::family>(fields, "font");
    AddStyleField<&TextStyle::size>(fields, "size");
    AddStyleField<&TextStyle::bold>(fields, "bold");
    AddStyleField<&TextStyle::align>(fields, "align");
    AddStyleField<&TextStyle::lineSpacing>(fields, "lineSpacing");
    AddStyleField<&TextStyle::wrap>(fields, "wrap");
    AddStyleField<&TextStyle::shrink>(fields, "shrink");
    AddStyleField<&TextStyle::minSize>(fields, "minSize");
    AddStyleField<&TextStyle::rich>(fields, "rich");
    fields.Add("shadow", &Text::shadow);
    fields.Add("outline", &Text::outline);
}

std::shared_ptr<const TextLayout> Text::Layout() const { return LayOutText(text, style, AreaOf(Owner()).Size()); }

Vec2 Text::PreferredSize(float width) const {
    TextStyle unshrunk = style;
    // Shrinking could answer with a smaller font instead of the room that the text wants.
    unshrunk.shrink = false;
    unshrunk.align = TextAlign::BottomLeft;
    // Rounded up, so that a rectangle of this size is not a fraction too small: 40.2 becomes 41.
    return glm::ceil(LayOutText(text, unshrunk, {width, kInfinity})->size);
}

void Text::PrepareGlyphs(const Painter& painter) const {
    // While it is being scaled it keeps one set of glyphs, rather than asking for a new size in every frame.
    const bool isSteady = std::exchange(drawn.lastFrameScale, painter.PixelScale()) == painter.PixelScale();
    // The first call at a new scale falls back on the canvas's scale; the next one at that same
    // scale gets glyphs made for it.
    const float scale = isSteady ? painter.PixelScale() : painter.CanvasScale();
    std::shared_ptr<const TextLayout> layout = Layout();
    // Layouts are compared by address. `drawn` keeps the old one alive, so its address cannot pass
    // to a new layout in the meantime.
    if (layout == drawn.layout && scale == drawn.pixelScale && !drawn.glyphs.IsStale()) return;
    drawn.glyphs = GlyphQuads::From(*layout, scale);
    drawn.layout = std::move(layout);
    drawn.pixelScale = scale;
}

void Text::Paint(Painter& painter) const {
    if (text.empty() || painter.PixelScale() <= 0) return;
    PrepareGlyphs(painter);
    painter.Use(drawn.glyphs.texture);
    const Vec2 origin = painter.Snapped(painter.GetArea().min);
    const auto inWholePixels = [&](float share) {
        // Works in pixels and converts back, with one pixel as the least. Size 40 with a share of
        // 0.06 at scale 1.5 gives 3.6, so 4 pixels or 2.67 units; size 10 with 0.045 at scale 1
        // gives 0.45, raised to 1.
        return std::max(std::round(drawn.layout->fontSize * share * drawn.pixelScale), 1.f) / drawn.pixelScale;
    };
    if (shadow.a > 0) PaintGlyphs(painter, origin - Vec2(0, inWholePixels(kShadowDrop)), shadow);
    if (outline.a > 0) {
        for (const Vec2& side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
            PaintGlyphs(painter, origin + side * inWholePixels(kOutlineWidth), outline);
        }
    }
    PaintGlyphs(painter, origin, std::nullopt);
}

void Text::PaintGlyphs(Painter& painter, Vec2 origin, std::optional<Color> silhouette) const {
    for (const GlyphQuad& quad : drawn.glyphs.quads) {
        // A silhouette overrides the colours that tags gave to single glyphs. The label's own
        // colour is made opaque first, because `Alpha()` is multiplied in below for all three
        // cases.
        Color color = silhouette.value_or(quad.color.value_or(GetColor().WithAlpha(1)));
        color.a *= Alpha();
        painter.Quad({origin + quad.area.min, origin + quad.area.max}, color, quad.uv);
    }
}

}  // namespace qm
