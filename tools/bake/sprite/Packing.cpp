/*
 * Packs sprites into pages and records where each one went. A sprite becomes a padded cell whose
 * id is its index; TakePage takes out the cells that fit on one page, and Pack paints them, until
 * none are left. CellsFor refuses a cell larger than the largest page, so each round can place at
 * least one and the loop ends.
 */
#include "bake/sprite/Packing.h"

#include <algorithm>

#include <stb_rect_pack.h>

namespace qm::bake {
namespace {

constexpr int kLargestPage = 2048;  // what every OpenGL ES 3 device takes
constexpr int kSmallestPage = 256;
constexpr int kPadding = 4;  // enough for the first two mip levels

using Cells = std::vector<stbrp_rect>;

Cells CellsFor(const std::vector<PaintedSprite>& sprites) {
    Cells cells;
    for (const PaintedSprite& sprite : sprites) {
        // Adds the padding on both sides and rounds up to a multiple of 4: 30 pixels become 41 / 4
        // * 4 = 40.
        const IVec2 size = (sprite.bitmap.size + 3 * kPadding - 1) / kPadding * kPadding;
        if (std::max(size.x, size.y) > kLargestPage) {
            throw ContentError(Format("{}: '{}' is too large for an atlas", sprite.location.ToString(), sprite.name));
        }
        cells.push_back({.id = static_cast<int>(cells.size()), .w = size.x, .h = size.y});
    }
    return cells;
}

/// Takes out the cells that fit on one page, each with its place.
Cells TakePage(Cells& cells) {
    for (int side = kSmallestPage; side <= kLargestPage; side *= 2) {
        std::vector<stbrp_node> nodes(side);
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), side);
        // Tries sides of 256, 512, 1024 and 2048 until everything fits. If nothing does, the
        // places from the last try stand and the unpacked cells wait for another page.
        if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) break;
    }
    // This changes the order of the cells, so only the id still leads back to the sprite.
    const auto packed = std::ranges::partition(cells, [](const stbrp_rect& cell) { return !cell.was_packed; });
    Cells page(packed.begin(), packed.end());
    cells.erase(packed.begin(), packed.end());
    return page;
}

void FillCell(Bitmap& page, const stbrp_rect& cell, const Bitmap& sprite) {
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            const IVec2 source = glm::clamp(IVec2(x, y) - kPadding, IVec2(0), sprite.size - 1);
            page.At(cell.x + x, cell.y + y) = sprite.At(source.x, source.y);
        }
    }
}

}  // namespace

Packing Pack(const std::vector<PaintedSprite>& sprites) {
    Packing packing;
    packing.places.resize(sprites.size());
    for (Cells left = CellsFor(sprites); !left.empty();) {
        const Cells cells = TakePage(left);
        IVec2 extent;
        for (const stbrp_rect& cell : cells) extent = glm::max(extent, IVec2(cell.x + cell.w, cell.y + cell.h));
        Bitmap page(extent);
        for (const stbrp_rect& cell : cells) {
            FillCell(page, cell, sprites[cell.id].bitmap);
            // The page is not yet added, so the count of pages is its index.
            packing.places[cell.id] = {static_cast<int>(packing.pages.size()), IVec2(cell.x, cell.y) + kPadding};
        }
        packing.pages.push_back(std::move(page));
    }
    return packing;
}

}  // namespace qm::bake
