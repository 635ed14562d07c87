// Detour's mesh of the ground, less the holes that obstacles cut, and the searches on it.
#pragma once

#include <map>
#include <set>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/detail/Ground.h"

namespace qm::navigation {

inline Vec3 ToVec3(const float* numbers) { return {numbers[0], numbers[1], numbers[2]}; }

/// The room that an obstacle takes: an upright box with rounded sides, which may be all rounding.
struct Footprint {
    /// Ignoring height; 0 inside the box, and negative within the rounding.
    float DistanceTo(Vec3 point) const;
    Bounds Around(float margin) const;

    Vec3 center;
    /// Along `forward`, up and across.
    Vec3 halfSize;
    Vec3 forward = kForward;
    float rounding = 0;
};

struct Spot {
    dtPolyRef poly = 0;
    Vec3 point;
};

struct Route {
    static constexpr int kMostPolys = 255;

    /// At least the first.
    std::vector<dtPolyRef> polys;
    Vec3 end;
};

class NavMesh {
public:
    explicit NavMesh(const NavSurface& surface);

    /// Holes only mark tiles, which are traced again by `Rebuild`.
    int AddHole(const Footprint& footprint);
    void RemoveHole(int id);
    /// Whether the hole that `footprint` cuts takes in this point.
    bool Covers(const Footprint& footprint, Vec3 point) const;
    void Rebuild(size_t mostTiles = SIZE_MAX);
    void RebuildAround(Vec3 point);
    /// Changes with each tile that is rebuilt.
    int Revision() const { return revision; }

    std::optional<Spot> Nearest(Vec3 point) const;
    Route FindRoute(Spot from, Spot to) const;
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polys) const;
    std::optional<Vec3> Trace(Spot from, Vec3 to) const;
    /// The mesh's own heights are rough.
    Vec3 OnGround(Vec3 point) const { return ground.Drop(point); }

    dtNavMesh detour;
    dtNavMeshQuery query;
    const dtQueryFilter filter;

private:
    void MarkTiles(const Footprint& footprint);
    void BuildTile(int tile);
    void Carve(Sheet& sheet) const;
    void AddSheet(Sheet sheet, IVec2 place, int storey);

    const Ground ground;
    std::map<int, Footprint> holes;
    std::set<int> staleTiles;
    int lastHole = 0;
    int revision = 0;
};

}  // namespace qm::navigation
