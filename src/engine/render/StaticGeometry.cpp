/*
 * Merges the opaque, unmoving meshes below an object into one mesh for each look and layer, so
 * that many objects take few draws. `Refresh` compares the members with what was noted when they
 * were merged, and after a change merges again without those that changed. `Merge` first fills the
 * batches and then cuts each into pieces by square and facing. `Enqueue` leaves out the pieces
 * that a view can't see and joins the rest into runs.
 */
#include "engine/render/StaticGeometry.h"

#include <algorithm>
#include <map>

#include "engine/render/DrawQueue.h"
#include "engine/render/Stage.h"

namespace qm {

QM_COMPONENT(StaticGeometry);

namespace {

// The side of a square in x and z. Height is not divided.
constexpr float kCellSize = 20;

// Merged triangles keep one fixed order, which blending would show, so each material has to be
// opaque. The test for an empty list counts too: `all_of` passes one, and `Merge` takes the front
// material.
bool CanMerge(const MeshRenderer& renderer) {
    const auto isOpaque = [](const Asset<Material>& material) {
        return material && material->GetShader()->blending == Shader::Blending::Opaque;
    };
    return renderer.IsLive() && !renderer.movable && renderer.mesh && !renderer.Materials().empty() &&
           std::ranges::all_of(renderer.Materials(), isOpaque);
}

/// Adds the part's vertices, in the order of their first use, and its triangles.
void AppendPart(const Mesh& source, Mesh::Part part, const Mat4& matrix, Mesh& merged) {
    constexpr uint32_t kUnused = ~0u;
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    // Where this part begins, so that the swap at the end leaves the parts before it alone.
    const size_t first = merged.indices.size();
    // The new place of each source vertex, so that triangles of this part go on sharing it. A
    // vertex that two parts use is added once for each.
    std::vector<uint32_t> places(source.positions.size(), kUnused);
    for (const uint32_t index : std::span(source.indices).subspan(part.firstIndex, part.indexCount)) {
        if (places[index] == kUnused) {
            places[index] = static_cast<uint32_t>(merged.positions.size());
            merged.positions.push_back(TransformPoint(matrix, source.positions[index]));
            merged.surfaces.push_back(source.surfaces[index]);
            merged.surfaces.back().normal = Normalized(normalMatrix * source.surfaces[index].normal);
        }
        merged.indices.push_back(places[index]);
    }
    // A mirroring matrix, such as a scale of -1 in x, reverses the winding, so two corners of each
    // triangle change places to keep its front in front.
    if (!IsMirroring(matrix)) return;
    for (size_t i = first; i < merged.indices.size(); i += 3) std::swap(merged.indices[i + 1], merged.indices[i + 2]);
}

/// The axis that a normal lies along, or zero.
glm::ivec3 FacingOf(Vec3 normal) {
    constexpr float kAligned = 0.99999f;
    // A component counts as 1 or -1 only at `kAligned` or beyond: (0, -1, 0) stays as it is, and a
    // slanted (0.7, 0.7, 0) becomes zero.
    return glm::ivec3(glm::step(kAligned, normal) - glm::step(kAligned, -normal));
}

/// Numbers the vertices in the order of their first use, so that the vertices of a run of triangles lie together.
void PutVerticesInOrder(Mesh& mesh) {
    constexpr uint32_t kUnplaced = ~0u;
    std::vector<uint32_t> places(mesh.positions.size(), kUnplaced);
    std::vector<Vec3> positions;
    std::vector<Mesh::Surface> surfaces;
    positions.reserve(mesh.positions.size());
    surfaces.reserve(mesh.surfaces.size());
    // Indices 7, 3, 7 become 0, 1, 0. A vertex that no index uses is left behind.
    for (uint32_t& index : mesh.indices) {
        if (places[index] == kUnplaced) {
            places[index] = static_cast<uint32_t>(positions.size());
            positions.push_back(mesh.positions[index]);
            surfaces.push_back(mesh.surfaces[index]);
        }
        index = places[index];
    }
    mesh.positions = std::move(positions);
    mesh.surfaces = std::move(surfaces);
}

/// Sorts the triangles into pieces. Most of a map faces along an axis, so a view can skip the far sides of things a
/// piece at a time, before their vertices cost anything.
void CutIntoPieces(StaticGeometry::Batch& batch) {
    Mesh& mesh = batch.mesh;
    // A two-sided surface shows from behind too, so it gets a facing of zero, which `FacesAway`
    // doesn't skip.
    const bool twoSided = batch.material->twoSided || batch.material->GetShader()->twoSided;
    // The key is the square's x and z, then the facing. The map's order therefore puts the pieces
    // of a square side by side, which lets `Enqueue` join them.
    std::map<std::array<int, 5>, std::vector<uint32_t>> groups;
    for (auto corners = mesh.indices.begin(); corners != mesh.indices.end(); corners += 3) {
        const Vec3 a = mesh.positions[corners[0]];
        const Vec3 b = mesh.positions[corners[1]];
        const Vec3 c = mesh.positions[corners[2]];
        // The triangle's centre picks its square: 45 / 20 = 2.25 falls in square 2, and -5 / 20 =
        // -0.25 in square -1.
        const Vec3 cell = (a + b + c) / (3 * kCellSize);
        const glm::ivec3 facing = twoSided ? glm::ivec3(0) : FacingOf(Normalized(cross(b - a, c - a)));
        std::vector<uint32_t>& group = groups[{FloorToInt(cell.x), FloorToInt(cell.z), facing.x, facing.y, facing.z}];
        group.insert(group.end(), corners, corners + 3);
    }
    mesh.indices.clear();
    for (const auto& [key, group] : groups) {
        StaticGeometry::Piece piece{
            .part = {static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(group.size())},
            .facing = Vec3(key[2], key[3], key[4]),
            .cell = {key[0], key[1]}};
        // The indices still have their old numbers here, so the bounds must be taken before the
        // vertices are put in order.
        for (const uint32_t index : group) piece.bounds.Add(mesh.positions[index]);
        mesh.indices.insert(mesh.indices.end(), group.begin(), group.end());
        batch.pieces.push_back(piece);
    }
    // Renumbers the vertices but leaves the triangles where they are, so the pieces' index ranges
    // stay right.
    PutVerticesInOrder(mesh);
    mesh.Finish();
    // The contact shadow reads the positions again, but only the card the rest.
    mesh.keepsSurfaces = false;
    mesh.positions.shrink_to_fit();
}

bool FacesAway(const StaticGeometry::Piece& piece, const View& view) {
    if (view.isOrthographic) return dot(piece.facing, view.forward) > 0;
    // The eye must be behind both ends of the box. For a piece facing up between heights 2 and 3,
    // an eye at 1 gives -1 and -2, so it is skipped; an eye at 2.5 gives 0.5 and -0.5, so it is
    // kept.
    return std::max(dot(piece.facing, view.position - piece.bounds.min),
                    dot(piece.facing, view.position - piece.bounds.max)) < 0;
}

bool Continues(const StaticGeometry::Piece& run, const StaticGeometry::Piece& piece) {
    // A piece that was left out makes a gap in the indices, which ends the run, as does a new
    // square.
    return run.cell == piece.cell && run.part.firstIndex + run.part.indexCount == piece.part.firstIndex;
}

void EnqueueRun(StaticGeometry::Batch& batch, const StaticGeometry::Piece& run, DrawQueue& queue) {
    queue.Add({.mesh = &batch.mesh,
               .part = run.part,
               .material = batch.material.Get(),
               .bounds = run.bounds,
               .layer = batch.layer});
}

}  // namespace

bool StaticGeometry::Member::HasChanged() const {
    const MeshRenderer* now = renderer.Get();
    return !now || !now->IsLive() || now->Owner().PoseVersion() != poseVersion || now->SharedMaterial() != material;
}

void StaticGeometry::Refresh() {
    for (const Member& member : members) {
        if (!member.HasChanged()) continue;
        // `CanMerge` now refuses it, so an object that moves in every frame costs one new merge
        // instead of one each frame.
        if (member.renderer) member.renderer->movable = true;
        isMerged = false;
    }
    if (!isMerged) Merge();
}

void StaticGeometry::Merge() {
    Release();
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllBelow<MeshRenderer>()) {
        const Object& object = renderer->Owner();
        // A renderer that belongs to another `StaticGeometry` is left to that one, or it would be
        // merged twice.
        if (!CanMerge(*renderer) || object.GetAbove<StaticGeometry>() != this) continue;
        const std::vector<Asset<Material>>& materials = renderer->Materials();
        for (size_t i = 0; const Mesh::Part& part : renderer->mesh->parts) {
            // Parts beyond the last material share it: with two materials, parts 0, 1 and 2 take
            // materials 0, 1 and 1.
            Batch& batch = BatchFor(materials[std::min(i++, materials.size() - 1)], object.GetLayer());
            AppendPart(*renderer->mesh, part, object.WorldMatrix(), batch.mesh);
        }
        renderer->isMerged = true;
        members.push_back({renderer, object.PoseVersion(), materials.front()});
    }
    // Cutting reorders and finishes a mesh, so it waits until all the parts are in.
    std::ranges::for_each(batches, CutIntoPieces);
    isMerged = true;
}

void StaticGeometry::Release() {
    for (const Member& member : std::exchange(members, {})) {
        // The renderer may be gone by now, and then there is no mark to take off.
        if (member.renderer) member.renderer->isMerged = false;
    }
    batches.clear();
    isMerged = false;
    // `Merge` begins with a release, so this one place counts both the coming and the going of
    // geometry.
    ++SystemOf<Stage>().staticVersion;
}

StaticGeometry::Batch& StaticGeometry::BatchFor(const Asset<Material>& material, Layer layer) {
    for (Batch& batch : batches) {
        // The first material of a look serves the whole batch, even when others that look like it
        // are separate assets.
        if (batch.layer == layer && batch.material->LooksLike(*material)) return batch;
    }
    return batches.emplace_back(Batch{material, layer});
}

// Each draw has a cost of its own, so the seen pieces of a square that lie together in the mesh are drawn at once.
void StaticGeometry::Enqueue(const View& view, DrawQueue& queue) {
    for (Batch& batch : batches) {
        if (!view.layers.Has(batch.layer)) continue;
        std::optional<Piece> run;
        for (const Piece& piece : batch.pieces) {
            // If pieces 0, 1 and 3 of a square are seen, 0 and 1 make one draw and 3 another.
            if (FacesAway(piece, view) || !view.Sees(piece.bounds)) continue;
            if (run && Continues(*run, piece)) {
                run->part.indexCount += piece.part.indexCount;
                run->bounds.Add(piece.bounds);
                continue;
            }
            if (run) EnqueueRun(batch, *run, queue);
            run = piece;
        }
        // The last run has no later piece to send it off.
        if (run) EnqueueRun(batch, *run, queue);
    }
}

void StaticGeometry::OnEnable() { SystemOf<Stage>().statics.Add(*this); }

void StaticGeometry::OnDisable() {
    SystemOf<Stage>().statics.Remove(*this);
    // Also clears the component's own `isMerged`, so the next `Refresh` after it is enabled merges
    // anew.
    Release();
}

}  // namespace qm
