/*
 * Paints one sprite from its description. Paint checks the borders and either rasterizes a flag or
 * runs Painter, whose Layer draws a base shape, applies effects and lays further layers over it.
 * Each shape is expanded by the one Drawing, rasterized at 'samples' times the final resolution
 * and handed to Picture with that factor. Effect lengths are scaled to pixels before use.
 */
#include "bake/sprite/Painter.h"

#include "bake/sprite/Drawing.h"
#include "bake/sprite/Picture.h"
#include "bake/sprite/Rasterize.h"
#include "engine/core/Codec.h"

namespace qm::bake {
namespace {

constexpr int kLongestSide = 4096;
constexpr int kMostSamples = 4;

/// Lengths in a description are units of the sprite's `view`.
class Painter {
public:
    // Size times density gives the pixels, while the view only sets the units: a size of 64 at
    // density 2 gives 128 pixels, and a view of 32 makes each unit 4 of them.
    Painter(const Data& sprite, const Data& parts, Vec2 size)
        : view(sprite.Get("view", size)),
          pixels(glm::round(size * sprite.Get("density", 1.f))),
          samples(sprite.Get("samples", 2)),
          drawing(parts, sprite.Get("seed", 1)) {
        if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLongestSide) {
            sprite.Fail("a sprite has 1 to {} pixels a side", kLongestSide);
        }
        if (view.x <= 0 || view.y <= 0) sprite.Fail("'view' must be above 0");
        if (samples < 1 || samples > kMostSamples) sprite.Fail("'samples' runs from 1 to {}", kMostSamples);
        if (const Data* with = sprite.Find("with")) {
            for (const auto& [key, value] : with->Entries()) values[key] = value.Text();
        }
    }

    // The effects run in this order, however the keys are written: blur follows the cuts, the
    // outline surrounds the blurred shape, and the glow and then the shadow are made from all that
    // came before. Moving a Draw also changes which random values the later ones get.
    Picture Layer(const Data& layer) {
        Picture picture = Draw(layer.At("svg"));
        if (const Data* cut = layer.Find("cut")) picture.Erase(Draw(*cut));
        if (const Data* inside = layer.Find("inside")) picture.DrawInside(Draw(*inside));
        if (const Data* blur = layer.Find("blur")) picture = picture.Blurred(blur->As<float>() * Scale());
        if (const Data* outline = layer.Find("outline")) picture = Outlined(picture, *outline);
        if (const Data* glow = layer.Find("glow")) picture = WithHalo(picture, *glow);
        if (const Data* shadow = layer.Find("shadow")) picture = WithHalo(picture, *shadow);
        if (const Data* over = layer.Find("over")) {
            for (const Data& next : over->Items()) {
                // 'over' is not among these keys, so layers nest only one level deep.
                next.AllowOnly({"svg", "cut", "inside", "blur", "outline", "glow", "shadow"});
                picture.DrawOver(Layer(next));
            }
        }
        return picture;
    }

private:
    float Scale() const { return static_cast<float>(pixels.x) / view.x; }

    Picture Draw(const Data& svg) {
        const IVec2 fine = pixels * samples;
        const Vec2 scale = Vec2(fine) / view;
        // The raw string needs its '-' delimiter because the text itself contains a bracket
        // followed by a quote.
        const std::string document = Format(R"-(<svg width="{}" height="{}"><g transform="scale({} {})">{}</g></svg>)-",
                                            fine.x, fine.y, scale.x, scale.y, drawing.Expand(svg, values));
        return Picture(RasterizeSvg(document, svg), samples);
    }

    // The grown shape in one colour goes underneath and the picture back on top, so that the rim
    // shows around it.
    Picture Outlined(const Picture& picture, const Data& outline) const {
        outline.AllowOnly({"color", "width"});
        Picture result = picture.Grown(outline.Get("width", 1.f) * Scale()).Silhouette(outline.Get("color", kBlack));
        result.DrawOver(picture);
        return result;
    }

    Picture WithHalo(const Picture& picture, const Data& halo) const {
        halo.AllowOnly({"color", "blur", "offset", "strength"});
        // Rounded, because the silhouette is shifted by whole pixels.
        const IVec2 offset = glm::round(halo.Get("offset", Vec2()) * Scale());
        Picture result = picture.Blurred(halo.Get("blur", 0.f) * Scale())
                             .Silhouette(halo.Get("color", kBlack), offset, halo.Get("strength", 1.f));
        result.DrawOver(picture);
        return result;
    }

    Vec2 view;
    IVec2 pixels;
    int samples;
    Drawing drawing;
    Drawing::Values values;
};

}  // namespace

PaintedSprite Paint(const std::string& name, const Data& sprite, const Data& parts) {
    sprite.AllowOnly({"size", "view", "density", "samples", "border", "seed", "with", "flag", "svg", "cut", "inside",
                      "blur", "outline", "glow", "shadow", "over"});
    const auto size = sprite.At("size").As<Vec2>();
    const Vec4 border = sprite.Get("border", Vec4());
    // x and z share the width, y and w the height.
    if (border.x + border.z > size.x || border.y + border.w > size.y) sprite.Fail("the borders overlap");
    const Data* flag = sprite.Find("flag");
    // A flag bypasses Painter along with its checks of pixels, view and samples.
    const Picture picture = flag ? Picture(RasterizeFlag(*flag)) : Painter(sprite, parts, size).Layer(sprite);
    // The size goes out as written, without the density, so the bitmap's own size may differ from
    // it.
    return {name, picture.ToBitmap(), size, border, sprite.location};
}

}  // namespace qm::bake
