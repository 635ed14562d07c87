/*
 * Turns mesh components into items of the draw queue. `Enqueue` tests the world bounds against the
 * view, then hands the mesh and its materials to `AddMesh`. A skinned mesh also puts its bone
 * matrices into the queue first; without influences it is treated like a plain one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"

namespace qm {

QM_COMPONENT(MeshRenderer);
QM_COMPONENT(SkinnedMeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Include<Visual>();
    fields.Add("mesh", &MeshRenderer::mesh);
    fields.Add("movable", &MeshRenderer::movable);
}

Bounds MeshRenderer::WorldBounds() const { return mesh ? mesh->bounds.Transformed(Owner().WorldMatrix()) : Bounds(); }

void MeshRenderer::Enqueue(const View& view, DrawQueue& queue) {
    if (isMerged) return;
    const Bounds bounds = WorldBounds();
    if (!view.Sees(bounds)) return;
    queue.AddMesh({.mesh = mesh.Get(), .matrix = Owner().WorldMatrix(), .bounds = bounds, .layer = Owner().GetLayer()},
                  Materials());
}

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Include<MeshRenderer>();
    fields.Add("bones", &SkinnedMeshRenderer::bones);
}

const Mat4& SkinnedMeshRenderer::BoneMatrix(size_t index) const {
    // Covers both a list that is too short and an empty entry in it.
    return (index < bones.size() && bones[index] ? *bones[index] : Owner()).WorldMatrix();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh || mesh->influences.empty()) return MeshRenderer::WorldBounds();
    Bounds bounds;
    // Joins the boxes of the bones where they stand now, which follows the pose without moving a
    // single vertex.
    for (size_t i = 0; i < mesh->boneBounds.size(); ++i) bounds.Add(mesh->boneBounds[i].Transformed(BoneMatrix(i)));
    return bounds;
}

void SkinnedMeshRenderer::Enqueue(const View& view, DrawQueue& queue) {
    if (!mesh || mesh->influences.empty()) {
        MeshRenderer::Enqueue(view, queue);
        return;
    }
    const Bounds bounds = WorldBounds();
    if (!view.Sees(bounds)) return;
    // Read before the bones are added, and after the view test, so an unseen mesh leaves no rows.
    // With three rows to a bone, a mesh queued after one of 20 bones starts at row 60.
    const auto firstRow = static_cast<int>(queue.BoneRows().size());
    // Read from right to left: from the mesh's space to the bone's, then to the world's.
    for (size_t i = 0; i < mesh->inverseBindPoses.size(); ++i) queue.AddBone(BoneMatrix(i) * mesh->inverseBindPoses[i]);
    // The item's matrix stays the identity, as the bones already lead to the world's space.
    queue.AddMesh({.mesh = mesh.Get(), .firstBoneRow = firstRow, .bounds = bounds, .layer = Owner().GetLayer()},
                  Materials());
}

}  // namespace qm
