// The scene's walkable ground as a grid of cells, in square tiles. It never changes; the mesh is traced from it.
#pragma once

#include <span>

#include "engine/navigation/NavSurface.h"

namespace qm::navigation {

inline constexpr float kCellSize = 0.2f;
inline constexpr float kCellHeight = 0.1f;
inline constexpr int kTileCells = 32;
inline constexpr float kTileSize = kTileCells * kCellSize;

/// One storey of one tile.
struct Sheet {
    static constexpr int kCells = kTileCells * kTileCells;

    Vec3 CellCenter(int cell) const;

    Bounds bounds;
    std::array<uint8_t, kCells> heights;
    /// 0 where nobody can walk.
    std::array<uint8_t, kCells> areas;
    std::array<uint8_t, kCells> links;
};

class Ground {
public:
    /// Throws when the colliders span too much.
    explicit Ground(const NavSurface& surface);

    int TileCount() const { return static_cast<int>(tiles.size()); }
    IVec2 TilePlace(int tile) const { return {tile % size.x, tile / size.x}; }
    std::vector<int> TilesUnder(const Bounds& area) const;
    std::span<const Sheet> Sheets(int tile) const { return tiles[tile]; }
    /// The point moved up or down onto the nearest storey's collider.
    Vec3 Drop(Vec3 point) const;

    const LayerMask layers;
    const float agentRadius;
    const float agentHeight;
    const float stepHeight;
    Vec3 origin;

private:
    struct Cell {
        int tile;
        int sheet;
        int index;
    };

    /// Visits the cells of every storey at one place of the whole grid.
    void ForCellsAt(IVec2 place, const auto& visit) const;
    Vec3 CenterOf(Cell cell) const { return tiles[cell.tile][cell.sheet].CellCenter(cell.index); }
    uint8_t& AreaOf(Cell cell) { return tiles[cell.tile][cell.sheet].areas[cell.index]; }
    IVec2 PlaceOf(Vec3 point) const;

    using Island = std::vector<std::pair<Cell, uint8_t>>;
    /// Clears the cells that are joined to `start`, and gives them with their areas.
    Island LiftIsland(Cell start);
    float DistanceSquared(const Island& island, Vec3 point) const;
    void DropIslands(const std::vector<Ref<Object>>& anchors);

    IVec2 size;
    std::vector<std::vector<Sheet>> tiles;
};

}  // namespace qm::navigation
