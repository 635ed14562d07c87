/*
 * Traces the ground's sheets into Detour tiles and answers searches on them. Adding or removing a
 * hole merely marks tiles as stale; a rebuild then copies a tile's sheets, carves the present
 * holes out of the copies, outlines what is left and gives it to Detour, one layer for each
 * storey. Building a tile raises the revision, which tells holders of polygon references to check
 * them again. Searches see the mesh as last built, so a stale tile still shows its old shape.
 */
#include "engine/navigation/detail/NavMesh.h"

#include <bit>

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace qm::navigation {
namespace {

/// What a polygon's number leaves for tile and polygon, beside the tile's revision.
constexpr int kNumberBits = 22;
constexpr int kSearchNodes = 4096;
/// In cells.
constexpr float kOutlineError = 1;

void Require(dtStatus status) {
    if (dtStatusFailed(status))
        throw std::runtime_error(Format("the navigation mesh failed with status {:#x}", status));
}

/// The polygons of one sheet.
class Outline {
public:
    Outline(Sheet& sheet, int climb) {
        dtTileCacheLayerHeader header{};
        header.width = header.height = kTileCells;
        std::array<uint8_t, Sheet::kCells> regions;
        dtTileCacheLayer layer{&header,       0, sheet.heights.data(), sheet.areas.data(), sheet.links.data(),
                               regions.data()};
        Require(dtBuildTileCacheRegions(&memory, layer, climb));
        Require(dtBuildTileCacheContours(&memory, layer, climb, kOutlineError, contours));
        Require(dtBuildTileCachePolyMesh(&memory, contours, polygons));
    }

    dtTileCachePolyMesh polygons{};

private:
    /// Frees everything at once.
    struct Arena final : dtTileCacheAlloc {
        // The spare byte keeps a request for nothing from giving null, which Detour takes for a
        // lack of memory. Growing the outer vector moves the blocks without moving their bytes, so
        // earlier pointers hold.
        void* alloc(size_t size) override { return blocks.emplace_back(size + 1).data(); }
        void free(void*) override {}

        std::vector<std::vector<std::byte>> blocks;
    };

    // The contours and polygons point into these blocks, so they can be read only while the
    // Outline lives.
    Arena memory;
    dtTileCacheContourSet contours{};
};

}  // namespace

// Takes `forward` as level and of unit length. With half sizes 1 along and 0.5 across and a
// rounding of 0.2, a point 2 ahead of the centre overshoots by (1, 0) and is 0.8 away.
float Footprint::DistanceTo(Vec3 point) const {
    const Vec3 offset = point - center;
    const Vec2 local{dot(offset, forward), dot(offset, cross(kUp, forward))};
    return length(glm::max(glm::abs(local) - Vec2(halfSize.x, halfSize.z), 0.f)) - rounding;
}

// Uses the half diagonal, so the box holds however the footprint is turned. Half sizes of 3 and 4
// with a rounding of 0.5 and a margin of 0.5 reach 6 to each side.
Bounds Footprint::Around(float margin) const {
    const Vec3 reach = Flat(Vec3(length(Flat(halfSize)) + rounding)) + kUp * halfSize.y + margin;
    return {center - reach, center + reach};
}

NavMesh::NavMesh(const NavSurface& surface) : ground(surface) {
    unsigned sheets = 1;
    for (int tile = 0; tile < ground.TileCount(); ++tile) sheets += ground.Sheets(tile).size();
    // Detour splits a polygon's number into bits, so the count of tiles is a power of two, and
    // starting from 1 keeps it above zero on empty ground. 300 sheets give 512 tiles, which would
    // leave 8192 polygons each and is capped at 1024; 8192 tiles would leave 512.
    const int mostTiles = static_cast<int>(std::bit_ceil(sheets));
    const dtNavMeshParams params{{ground.origin.x, ground.origin.y, ground.origin.z},
                                 kTileSize,
                                 kTileSize,
                                 mostTiles,
                                 std::min((1 << kNumberBits) / mostTiles, 1024)};
    Require(detour.init(&params));
    Require(query.init(&detour, kSearchNodes));
    for (int tile = 0; tile < ground.TileCount(); ++tile) BuildTile(tile);
}

int NavMesh::AddHole(const Footprint& footprint) {
    MarkTiles(holes[++lastHole] = footprint);
    return lastHole;
}

void NavMesh::RemoveHole(int id) {
    // The tiles are marked while the footprint is still known. An id that is not held throws here.
    MarkTiles(holes.at(id));
    holes.erase(id);
}

bool NavMesh::Covers(const Footprint& footprint, Vec3 point) const {
    const float above = point.y - footprint.center.y;
    // Ground under the hole counts too if an agent standing there would touch it. A box from 0.5
    // to 1.5 high and an agent of 1.8 take in points between -1.3 and 1.6. The radius is added
    // because the ground was narrowed by it before there were holes.
    return above < footprint.halfSize.y + kCellHeight && above > -footprint.halfSize.y - ground.agentHeight &&
           footprint.DistanceTo(point) < ground.agentRadius;
}

void NavMesh::MarkTiles(const Footprint& footprint) {
    for (const int tile : ground.TilesUnder(footprint.Around(ground.agentRadius))) staleTiles.insert(tile);
}

void NavMesh::Rebuild(size_t mostTiles) {
    // The tile leaves the set before it is built, lowest number first.
    for (; mostTiles > 0 && !staleTiles.empty(); --mostTiles) BuildTile(staleTiles.extract(staleTiles.begin()).value());
}

void NavMesh::RebuildAround(Vec3 point) {
    if (staleTiles.empty()) return;
    // The reach equals the first one in `Nearest`, so a close find there rests on fresh tiles.
    for (const int tile : ground.TilesUnder({point - 1.5f, point + 1.5f})) {
        if (staleTiles.erase(tile)) BuildTile(tile);
    }
}

void NavMesh::BuildTile(int tile) {
    ++revision;
    const IVec2 place = ground.TilePlace(tile);
    int storey = 0;
    for (const Sheet& sheet : ground.Sheets(tile)) {
        // Detour refuses a tile where one already stands, so the old one goes first. The sheets
        // never change in number or order, so a storey keeps its layer; one that had no polygons
        // has no tile to remove.
        if (const dtTileRef old = detour.getTileRefAt(place.x, place.y, storey))
            detour.removeTile(old, nullptr, nullptr);
        AddSheet(sheet, place, storey++);
    }
}

void NavMesh::Carve(Sheet& sheet) const {
    for (const auto& [id, hole] : holes) {
        const Bounds around = hole.Around(ground.agentRadius);
        const Vec3 from = (around.min - sheet.bounds.min) / kCellSize;
        const Vec3 to = (around.max - sheet.bounds.min) / kCellSize;
        // The box only narrows the cells to try, clamped to this tile, and `Covers` decides. A
        // range from -2.3 to 4.1 tries cells 0 to 4.
        for (int z = std::max(FloorToInt(from.z), 0); z < std::min(CeilToInt(to.z), kTileCells); ++z) {
            for (int x = std::max(FloorToInt(from.x), 0); x < std::min(CeilToInt(to.x), kTileCells); ++x) {
                if (Covers(hole, sheet.CellCenter(x + z * kTileCells))) sheet.areas[x + z * kTileCells] = 0;
            }
        }
    }
}

void NavMesh::AddSheet(Sheet sheet, IVec2 place, int storey) {
    // The sheet is a copy, so the ground stays whole and a removed hole can fill up again.
    Carve(sheet);
    const Outline outline(sheet, FloorToInt(ground.stepHeight / kCellHeight + 0.01f));
    const dtTileCachePolyMesh& polygons = outline.polygons;
    // Detour cannot make a tile of nothing, and a storey that is wholly carved away is no error.
    if (polygons.npolys == 0) return;
    std::fill_n(polygons.flags, polygons.npolys, 1);  // the filter refuses a polygon without flags

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.tileX = place.x;
    params.tileY = place.y;
    params.tileLayer = storey;
    params.walkableHeight = ground.agentHeight;
    params.walkableRadius = ground.agentRadius;
    params.walkableClimb = ground.stepHeight;
    params.cs = kCellSize;
    params.ch = kCellHeight;
    std::copy_n(&sheet.bounds.min.x, 3, params.bmin);
    std::copy_n(&sheet.bounds.max.x, 3, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) Require(DT_FAILURE);
    const dtStatus status = detour.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
    // With that flag Detour owns the data once the tile is in. A tile that it refuses leaves the
    // data here, to be freed before the throw.
    if (dtStatusFailed(status)) dtFree(data);
    Require(status);
}

std::optional<Spot> NavMesh::Nearest(Vec3 point) const {
    Spot spot;
    for (const float reach : {1.5f, 6.f, 24.f, 96.f}) {
        const Vec3 extents(reach);
        query.findNearestPoly(&point.x, &extents.x, &filter, &spot.poly, &spot.point.x);
        // A box can give a point beyond its reach while a nearer one lies just outside it, so a
        // find 2 away at reach 1.5 is tried again at 6. The last reach takes what it finds.
        if (spot.poly && distance(spot.point, point) <= reach) break;
    }
    return spot.poly ? std::optional(spot) : std::nullopt;
}

Route NavMesh::FindRoute(Spot from, Spot to) const {
    Route route{std::vector<dtPolyRef>(Route::kMostPolys, from.poly), to.point};
    int count = 0;
    // The search goes by the middles of edges, and would bend a straight way around the corners of tiles.
    float fraction = 0;
    Vec3 normal;
    query.raycast(from.poly, &from.point.x, &to.point.x, &filter, &fraction, &normal.x, route.polys.data(), &count,
                  Route::kMostPolys);
    // The ray ignores height and may end above or below the goal, so the last polygon decides, not
    // the fraction.
    if (count == 0 || route.polys[count - 1] != to.poly) {
        query.findPath(from.poly, to.poly, &from.point.x, &to.point.x, &filter, route.polys.data(), &count,
                       Route::kMostPolys);
    }
    route.polys.resize(std::max(count, 1));
    // The search came short of the goal, so the route ends at the point nearest to it on the last
    // polygon. Callers tell a partial route by that polygon.
    if (route.polys.back() != to.poly) query.closestPointOnPoly(route.polys.back(), &to.point.x, &route.end.x, nullptr);
    return route;
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polys) const {
    // Room for both ends and a corner at each edge crossed between polygons.
    std::vector<Vec3> corners(polys.size() + 2);
    int count = 0;
    query.findStraightPath(&from.x, &to.x, polys.data(), static_cast<int>(polys.size()), &corners[0].x, nullptr,
                           nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

std::optional<Vec3> NavMesh::Trace(Spot from, Vec3 to) const {
    std::array<dtPolyRef, Route::kMostPolys> crossed{from.poly};
    float fraction = 0;
    Vec3 normal;
    int count = 0;
    query.raycast(from.poly, &from.point.x, &to.x, &filter, &fraction, &normal.x, crossed.data(), &count,
                  Route::kMostPolys);
    // Nothing stood in the way, which is what an empty result means.
    if (fraction >= 1) return std::nullopt;
    Vec3 stop = Lerp(from.point, to, fraction);
    const Vec3 level = stop;
    // The point on the straight line may hang over or under the mesh, so it is put on the last
    // polygon crossed. `level` is a copy because `stop` is written by the same call.
    query.closestPointOnPoly(crossed[std::max(count - 1, 0)], &level.x, &stop.x, nullptr);
    return stop;
}

}  // namespace qm::navigation
