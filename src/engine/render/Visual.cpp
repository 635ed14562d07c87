/*
 * Holds the materials of what cameras see, and keeps each component on the stage's list while it
 * is enabled. Materials are shared until `OwnMaterials` clones them. Dynamic geometry is built in
 * a scratch buffer for each view and queued from there.
 */
#include "engine/render/Visual.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Stage.h"

namespace qm {

void Visual::Describe(Fields<Visual>& fields) {
    fields.Add("materials", &Visual::Materials, &Visual::SetMaterials);
    fields.Add("material", &Visual::SharedMaterial, &Visual::SetMaterial);
}

const Asset<Material>& Visual::OwnMaterial() { return OwnMaterials().at(0); }

const std::vector<Asset<Material>>& Visual::OwnMaterials() {
    // Sets the flag and tests its old value, so only the first call clones.
    if (std::exchange(ownsMaterials, true)) return materials;
    for (Asset<Material>& material : materials) {
        if (material) material = material->Clone();
    }
    return materials;
}

void Visual::SetMaterial(Asset<Material> material) {
    // Setting the present one again must not end ownership, or the next `OwnMaterials` would clone
    // needlessly.
    if (material == SharedMaterial()) return;
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
    // The new one may be shared, so the whole list is cloned again when next owned.
    ownsMaterials = false;
}

void Visual::SetMaterials(std::vector<Asset<Material>> list) {
    materials = std::move(list);
    ownsMaterials = false;
}

void Visual::OnEnable() { SystemOf<Stage>().visuals.Add(*this); }

void Visual::OnDisable() { SystemOf<Stage>().visuals.Remove(*this); }

void DynamicRenderer::Describe(Fields<DynamicRenderer>& fields) {
    fields.Include<Visual>();
    fields.Add("order", &DynamicRenderer::order);
}

void DynamicRenderer::Enqueue(const View& view, DrawQueue& queue) {
    Geometry& geometry = queue.Scratch();
    Build(view, geometry);
    queue.AddGeometry(geometry, SharedMaterial().Get(), Owner().GetLayer(), order);
}

}  // namespace qm
