/*
 * Turns the colliders that stand still into the walkable sheets of one tile, by way of Recast.
 * Triangles are rasterized over the tile and a border around it, marked by slope, filtered for
 * steps and headroom, cleared inside solids, narrowed by the agent's radius and split into
 * storeys. The border is cut off again at the end, so neighbouring tiles agree along their edges.
 * A failed Recast step throws.
 */
#include "engine/navigation/detail/Voxels.h"

#include <algorithm>

#include <Recast.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace qm::navigation {
namespace {

// A polygon never spans two areas, so it stays close to the ground where a ramp begins and ends.
constexpr uint8_t kLevelArea = RC_WALKABLE_AREA;
constexpr uint8_t kSlopeArea = RC_WALKABLE_AREA - 1;
// About 10 degrees from level.
constexpr float kLevelNormalY = 0.985f;

// Rounds up, less a little for float error: a radius of 0.5 gives 3 cells, and 0.4 stays at 2.
// With the 3 cells added below, the radius of 0.5 makes a border of 6 and a margin of 1.2.
int RadiusCells(const NavSurface& surface) { return Clamp(CeilToInt(surface.agentRadius / kCellSize - 0.01f), 0, 20); }
int BorderCells(const NavSurface& surface) { return RadiusCells(surface) + 3; }

bool IsScenery(const Collider& collider) {
    const Object& object = collider.Owner();
    // Whatever may move is left out, or its shape would stay in the ground after it had gone.
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.IsHitBox() && !collider.Body() &&
           !object.GetAbove<CharacterMover>() && !object.GetAbove<NavAgent>() && !object.GetAbove<NavObstacle>();
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the scene is too intricate for a navigation mesh");
}

void Rasterize(rcContext& context, const Scenery& piece, float slopeLimit, rcHeightfield& field) {
    const float leastNormalY = std::cos(Radians(slopeLimit));
    for (const Triangle& face : piece.triangles) {
        const float up = face.Normal().y;
        // Steep and downward faces are still rasterized, since they block the way and limit the
        // headroom. With a limit of 45 degrees the least is 0.707, so a normal of 0.9 is a slope
        // and 0.99 is level.
        const uint8_t area = up < leastNormalY ? RC_NULL_AREA : up < kLevelNormalY ? kSlopeArea : kLevelArea;
        Require(rcRasterizeTriangle(&context, &face.a.x, &face.b.x, &face.c.x, area, field));
    }
}

// Recast sees only surfaces, and would take the floor inside a tall box for a room.
void CloseInside(const Scenery& piece, rcCompactHeightfield& field) {
    const Vec3 corner{field.bmin[0], field.bmin[1], field.bmin[2]};
    const Vec3 from = (piece.bounds.min - corner) / kCellSize;
    const Vec3 to = (piece.bounds.max - corner) / kCellSize;
    for (int z = std::max(FloorToInt(from.z), 0); z < std::min(CeilToInt(to.z), field.height); ++z) {
        for (int x = std::max(FloorToInt(from.x), 0); x < std::min(CeilToInt(to.x), field.width); ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (unsigned span = cell.index; span < cell.index + cell.count; ++span) {
                // Tests the middle of the cell, 3 cell heights above its floor, to stay clear of
                // the surface itself. A floor at 10 cells is tested 1.3 above the corner.
                const Vec3 above = corner + (Vec3(x, field.spans[span].y, z) + Vec3(0.5f, 3, 0.5f)) *
                                                Vec3(kCellSize, kCellHeight, kCellSize);
                // The cheap test of height comes first and spares most of the calls on floors that
                // lie on top of the piece.
                if (above.y < piece.bounds.max.y && piece.collider->Contains(above)) field.areas[span] = RC_NULL_AREA;
            }
        }
    }
}

// Copies everything, as the layers are freed when `BuildSheets` returns. It counts on layers of
// exactly one tile, without the border.
Sheet SheetOf(const rcHeightfieldLayer& layer) {
    Sheet sheet;
    sheet.bounds = {{layer.bmin[0], layer.bmin[1], layer.bmin[2]}, {layer.bmax[0], layer.bmax[1], layer.bmax[2]}};
    std::copy_n(layer.heights, Sheet::kCells, sheet.heights.begin());
    std::copy_n(layer.areas, Sheet::kCells, sheet.areas.begin());
    std::copy_n(layer.cons, Sheet::kCells, sheet.links.begin());
    return sheet;
}

template <class T>
auto Owned(T* pointer, void (*free)(T*)) {
    // Frees the Recast object even when a later `Require` throws.
    return std::unique_ptr<T, void (*)(T*)>(pointer, free);
}

}  // namespace

// The pieces keep plain pointers, so they must not outlive the colliders.
std::vector<Scenery> Scenery::Gather(const NavSurface& surface) {
    std::vector<Scenery> scenery;
    for (const Ref<Collider>& collider : Scene::FindComponents<Collider>()) {
        if (!surface.layers.Has(collider->Owner().GetLayer()) || !IsScenery(*collider)) continue;
        if (const Bounds bounds = collider->WorldBounds(); !bounds.IsEmpty())
            scenery.push_back({collider.Get(), bounds, collider->Triangles()});
    }
    return scenery;
}

float TileMargin(const NavSurface& surface) { return static_cast<float>(BorderCells(surface)) * kCellSize; }

std::vector<Sheet> BuildSheets(const NavSurface& surface, const Bounds& tile, std::span<const Scenery* const> scenery) {
    // Height rounds up and climb rounds down, so neither lets an agent through where it would not
    // fit: 1.75 gives 18 cells, and a step of 0.35 gives 3.
    const int height = CeilToInt(surface.agentHeight / kCellHeight - 0.01f);
    const int climb = FloorToInt(surface.stepHeight / kCellHeight + 0.01f);
    const int side = kTileCells + 2 * BorderCells(surface);
    const Vec3 margin = Flat(Vec3(TileMargin(surface)));
    const Bounds padded{tile.min - margin, tile.max + margin};
    rcContext context(false);

    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, side, side, &padded.min.x, &padded.max.x, kCellSize, kCellHeight));
    for (const Scenery* piece : scenery) Rasterize(context, *piece, surface.slopeLimit, *solid);
    // Goes before the test of headroom, which then also clears the low steps that this one has
    // made walkable.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *solid, *open));
    for (const Scenery* piece : scenery) CloseInside(*piece, *open);
    // Comes after the insides are closed, so the radius is kept from those cells too.
    Require(rcErodeWalkableArea(&context, RadiusCells(surface), *open));

    const auto layers = Owned(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    Require(rcBuildHeightfieldLayers(&context, *open, BorderCells(surface), height, *layers));
    std::vector<Sheet> sheets;
    for (int i = 0; i < layers->nlayers; ++i) sheets.push_back(SheetOf(layers->layers[i]));
    return sheets;
}

}  // namespace qm::navigation
