/*
 * Turns the scene's still colliders into a grid of tiles, each with sheets of cells for its
 * storeys, and keeps only the stretches of ground that count. The constructor measures the extent,
 * sorts the scenery by tile, builds the sheets and then drops stray islands, which needs all tiles
 * finished since islands run across their borders. An area of 0 marks a cell that is no ground,
 * and the island search also uses it to mark cells it has taken. Later the same cells serve to
 * find the ground's height at a point.
 */
#include "engine/navigation/detail/Ground.h"

#include <algorithm>

#include "engine/navigation/detail/Voxels.h"
#include "engine/physics/Physics.h"

namespace qm::navigation {
namespace {

constexpr float kWidest = 500;
constexpr uint8_t kNoHeight = 0xff;

Bounds Extent(const NavSurface& surface, const std::vector<Scenery>& scenery) {
    Bounds all;
    for (const Scenery& piece : scenery) all.Add(piece.bounds);
    if (surface.size) {
        all.min = glm::max(all.min, surface.Owner().Position() - *surface.size / 2.f);
        all.max = glm::min(all.max, surface.Owner().Position() + *surface.size / 2.f);
    }
    // A size box that misses the scenery leaves min above max; a unit box then takes its place, so
    // that there is still a grid.
    if (!(all.min.x < all.max.x && all.min.z < all.max.z)) return {kZero, kOne};
    if (all.Size().x > kWidest || all.Size().z > kWidest)
        throw std::runtime_error(Format("the colliders span over {} m: give the surface a size", kWidest));
    return all;
}

}  // namespace

Vec3 Sheet::CellCenter(int cell) const {
    const IVec2 place{cell % kTileCells, cell / kTileCells};
    return bounds.min + Vec3(place.x + 0.5f, heights[cell], place.y + 0.5f) * Vec3(kCellSize, kCellHeight, kCellSize);
}

Ground::Ground(const NavSurface& surface)
    : layers(surface.layers),
      agentRadius(surface.agentRadius),
      agentHeight(surface.agentHeight),
      stepHeight(surface.stepHeight) {
    const std::vector<Scenery> scenery = Scenery::Gather(surface);
    const Bounds extent = Extent(surface, scenery);
    // Floors lie at round heights, where rounding would scatter them over two cells.
    origin = extent.min - kUp * (0.13f * kCellHeight);
    size = {CeilToInt(extent.Size().x / kTileSize), CeilToInt(extent.Size().z / kTileSize)};
    tiles.resize(size.x * size.y);

    std::vector<std::vector<const Scenery*>> byTile(tiles.size());
    const float margin = TileMargin(surface);
    for (const Scenery& piece : scenery) {
        for (const int tile : TilesUnder({piece.bounds.min - margin, piece.bounds.max + margin}))
            byTile[tile].push_back(&piece);
    }
    for (int tile = 0; tile < TileCount(); ++tile) {
        const Vec3 corner = origin + Vec3(TilePlace(tile).x, 0, TilePlace(tile).y) * kTileSize;
        const Vec3 span{kTileSize, extent.Size().y + agentHeight, kTileSize};
        if (!byTile[tile].empty()) tiles[tile] = BuildSheets(surface, {corner, corner + span}, byTile[tile]);
    }
    DropIslands(surface.anchors);
}

IVec2 Ground::PlaceOf(Vec3 point) const {
    return {FloorToInt((point.x - origin.x) / kCellSize), FloorToInt((point.z - origin.z) / kCellSize)};
}

std::vector<int> Ground::TilesUnder(const Bounds& area) const {
    const IVec2 from = glm::max(PlaceOf(area.min) / kTileCells, 0);
    const IVec2 to = glm::min(PlaceOf(area.max) / kTileCells, size - 1);
    std::vector<int> found;
    for (int z = from.y; z <= to.y; ++z) {
        for (int x = from.x; x <= to.x; ++x) found.push_back(x + z * size.x);
    }
    return found;
}

// Visits one cell for each storey that has ground there, and none outside the grid, so callers may
// probe past the edge.
void Ground::ForCellsAt(IVec2 place, const auto& visit) const {
    if (place.x < 0 || place.y < 0 || place.x >= size.x * kTileCells || place.y >= size.y * kTileCells) return;
    const int tile = place.x / kTileCells + place.y / kTileCells * size.x;
    const int index = place.x % kTileCells + place.y % kTileCells * kTileCells;
    for (int sheet = 0; sheet < std::ssize(tiles[tile]); ++sheet) {
        const Sheet& storey = tiles[tile][sheet];
        if (storey.areas[index] != 0 && storey.heights[index] != kNoHeight) visit(Cell{tile, sheet, index});
    }
}

Vec3 Ground::Drop(Vec3 point) const {
    // The mesh's outline is simplified, so a point on it may lie just beside the cells.
    float nearest = kInfinity;
    // The point's own cell goes first; the diagonals are tried only until a height within half an
    // agent's height turns up.
    for (const IVec2& side : {IVec2(0, 0), IVec2(1, 1), IVec2(-1, -1), IVec2(1, -1), IVec2(-1, 1)}) {
        ForCellsAt(PlaceOf(point) + side, [&](Cell cell) {
            const float height = CenterOf(cell).y;
            if (std::abs(height - point.y) < std::abs(nearest - point.y)) nearest = height;
        });
        if (std::abs(nearest - point.y) < agentHeight / 2) break;
    }
    if (std::abs(nearest - point.y) < 2 * agentHeight) point.y = nearest;
    // With a step height of 0.4 the ray covers from 0.4 above to 0.8 below.
    const auto hit = Physics::Raycast({point + kUp * stepHeight, -kUp}, 3 * stepHeight, layers);
    // The collider's exact height wins unless it is a hit box or lies two cell heights or more
    // above the point.
    return hit && !hit->collider->IsHitBox() && hit->point.y < point.y + 2 * kCellHeight ? hit->point : point;
}

Ground::Island Ground::LiftIsland(Cell start) {
    // Taking a cell sets its area to 0, so that it is not visited twice; the old area stays in the
    // list for later.
    Island island{{start, std::exchange(AreaOf(start), 0)}};
    // The island grows as it is walked, so this goes by index: adding may move the elements.
    for (size_t next = 0; next < island.size(); ++next) {
        const Vec3 center = CenterOf(island[next].first);
        const IVec2 place = PlaceOf(center);
        for (const IVec2& side : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
            ForCellsAt(place + side, [&](Cell cell) {
                // The slack keeps steps of just the full height joined despite rounding.
                if (std::abs(CenterOf(cell).y - center.y) < stepHeight + 0.01f)
                    island.emplace_back(cell, std::exchange(AreaOf(cell), 0));
            });
        }
    }
    return island;
}

float Ground::DistanceSquared(const Island& island, Vec3 point) const {
    float least = kInfinity;
    for (const auto& [cell, area] : island) least = std::min(least, LengthSquared(CenterOf(cell) - point));
    return least;
}

void Ground::DropIslands(const std::vector<Ref<Object>>& anchors) {
    std::vector<Island> islands;
    // Afterwards all the ground has area 0, and only what is kept gets its own back.
    for (int z = 0; z < size.y * kTileCells; ++z) {
        for (int x = 0; x < size.x * kTileCells; ++x)
            ForCellsAt({x, z}, [&](Cell cell) { islands.push_back(LiftIsland(cell)); });
    }
    if (islands.empty()) return;
    const auto keep = [&](const Island& island) {
        for (const auto& [cell, area] : island) AreaOf(cell) = area;
    };
    for (const Ref<Object>& anchor : anchors) {
        const auto remoteness = [&](const Island& island) { return DistanceSquared(island, anchor->Position()); };
        std::vector<float> distances(islands.size());
        std::ranges::transform(islands, distances.begin(), remoteness);
        // Two anchors may pick the same island; restoring it again changes nothing.
        keep(islands[std::ranges::min_element(distances) - distances.begin()]);
    }
    if (!anchors.empty()) return;
    const size_t largest = std::ranges::max_element(islands, {}, &Island::size)->size();
    for (const Island& island : islands) {
        // With a largest island of 1000 cells, one of 250 stays and one of 249 goes.
        if (4 * island.size() >= largest) keep(island);
    }
}

}  // namespace qm::navigation
