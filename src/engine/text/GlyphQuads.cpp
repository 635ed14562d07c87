#include "engine/text/GlyphQuads.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace qm {
namespace {

constexpr IVec2 kPageSize{2048, 1024};
constexpr int kMargin = 1;  // clear pixels round a glyph, for the filter to fade into
constexpr int kShelfStep = 8;

// In pixels to the em. Up to the first of these every whole size is drawn pixel for pixel; beyond it the next of them
// is scaled to fit, so that a label that swells uses only a few.
constexpr std::array kLargeSizes{64, 80, 100, 128, 160, 200, 256};
// Small letters look unevenly spaced unless they can stand at fractions of a pixel.
constexpr int kLargestShiftedSize = 36;
constexpr int kShifts = 3;

/// One texture of glyphs, filled shelf by shelf.
class GlyphPage {
public:
    struct Key {
        FontFace* face;
        unsigned index;
        int size;
        int shift;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        /// From the glyph's origin. Empty for a blank.
        Area pixels;
        Area uv;
    };

    /// Null when the glyph is new and there is no room for it.
    const Entry* Get(const Key& key) {
        if (const auto known = entries.find(key); known != entries.end()) return &known->second;
        const GlyphImage image = key.face->Rasterize(key.index, key.size, static_cast<float>(key.shift) / kShifts);
        if (image.bitmap.pixels.empty()) return &entries[key];
        const IVec2 size = image.bitmap.size + 2 * kMargin;
        const std::optional<IVec2> corner = Reserve(size);
        if (!corner) return nullptr;
        texture->Update(image.bitmap, *corner + kMargin);
        const Vec2 first = Vec2(*corner) / Vec2(kPageSize);
        const Vec2 last = Vec2(*corner + size) / Vec2(kPageSize);
        const IVec2 low = image.bearing - kMargin;
        return &(entries[key] = {{low, low + size}, {{first.x, last.y}, {last.x, first.y}}});
    }

    Asset<Texture> texture = MakeAsset<Texture>(Bitmap(kPageSize, {255, 255, 255, 0}));

private:
    std::optional<IVec2> Reserve(IVec2 size) {
        const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
        IVec2& next = shelves.try_emplace(height, kPageSize.x, 0).first->second;
        if (next.x + size.x > kPageSize.x) {
            if (usedRows + height > kPageSize.y || size.x > kPageSize.x) return std::nullopt;
            next = {0, std::exchange(usedRows, usedRows + height)};
        }
        return std::exchange(next, next + IVec2(size.x, 0));
    }

    std::map<Key, Entry> entries;
    /// The free corner of the open shelf of each height.
    std::map<int, IVec2> shelves;
    int usedRows = 0;
};

GlyphPage& CurrentPage() {
    static GlyphPage page;
    return page;
}

int RasterSize(float shown) {
    const int whole = std::max(RoundToInt(shown), 1);
    if (whole <= kLargeSizes.front()) return whole;
    return *std::ranges::lower_bound(kLargeSizes, std::min(whole, kLargeSizes.back()));
}

/// Nothing when the page fills up. `pixelScale` is the page's pixels to a unit of the layout.
std::optional<GlyphQuads> TryBuild(const TextLayout& layout, int size, float pixelScale) {
    GlyphQuads result{CurrentPage().texture};
    const float shifts = size <= kLargestShiftedSize ? kShifts : 1;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const float steps = std::round(glyph.position.x * pixelScale * shifts);
        const Vec2 origin(std::floor(steps / shifts), std::round(glyph.position.y * pixelScale));
        const auto* entry = CurrentPage().Get({glyph.face, glyph.index, size, RoundToInt(steps - origin.x * shifts)});
        if (!entry) return std::nullopt;
        if (entry->pixels.IsEmpty()) continue;
        const Area area{(origin + entry->pixels.min) / pixelScale, (origin + entry->pixels.max) / pixelScale};
        result.quads.push_back({area, entry->uv, glyph.color});
    }
    return result;
}

}  // namespace

GlyphQuads GlyphQuads::From(const TextLayout& layout, float pixelScale) {
    const float shown = layout.fontSize * pixelScale;
    if (!(shown >= 1)) return {CurrentPage().texture};
    int size = RasterSize(shown);
    for (bool pageIsFresh = false; size > 0; pageIsFresh = true) {
        const float scale = size == RoundToInt(shown) ? pixelScale : static_cast<float>(size) / layout.fontSize;
        if (auto built = TryBuild(layout, size, scale)) return std::move(*built);
        CurrentPage() = {};
        if (pageIsFresh) size /= 2;  // a text that needs more than a whole page is drawn coarser
    }
    return {CurrentPage().texture};
}

bool GlyphQuads::IsStale() const { return texture != CurrentPage().texture; }

}  // namespace qm
