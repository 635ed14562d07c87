// A laid-out text as rectangles of a shared texture, rasterised for the size at which they are shown.
#pragma once

#include "engine/scene/Resources.h"
#include "engine/text/TextLayout.h"

namespace qm {

class Texture;

struct GlyphQuad {
    /// In the layout's units. It lies on whole pixels if the box's bottom left corner does.
    Area area;
    /// The texture coordinates at `area.min` and `area.max`.
    Area uv;
    std::optional<Color> color;
};

struct GlyphQuads {
    /// `pixelScale` is screen pixels to a unit of the layout.
    static GlyphQuads From(const TextLayout& layout, float pixelScale);

    /// Whether the shared texture filled up and was replaced. These still draw rightly, but keep the old one alive.
    bool IsStale() const;

    /// White, with the glyphs in its alpha.
    Asset<Texture> texture;
    std::vector<GlyphQuad> quads;
};

}  // namespace qm
