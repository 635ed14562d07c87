/*
 * Sorts what one view sees into opaque and blended items, ready for drawing. `Begin` must come
 * first, because the adding methods read the view; then things are added, and `Sort` puts them in
 * order. Meshes and loose geometry pass through `Add`, which picks the list by the shader, while
 * world lists go straight to the blended ones. Loose geometry is copied into one shared buffer,
 * and bone matrices into one shared list of rows.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

namespace qm {
namespace {

// A decal lies on something opaque, so all else that blends is in front of it.
constexpr int kDecalOrder = -1000;
// Things that ignore depth come after the rest of their list, or what is drawn later could paint
// over them.
constexpr int kUnhiddenOrder = 1000;

Bounds BoundsOf(const Geometry& geometry) {
    Bounds bounds;
    for (const DrawVertex& vertex : geometry.vertices) bounds.Add(vertex.position);
    return bounds;
}

void SortByDistance(std::vector<DrawItem>& items, float sign) {
    // The sort is not stable, so the position at which an item was added breaks ties; otherwise
    // equal items could swap places between frames.
    for (size_t i = 0; i < items.size(); ++i) items[i].sequence = i;
    // The order outweighs distance. With a sign of -1, distances 2 and 5 become -2 and -5, so the
    // farther one comes first.
    std::ranges::sort(
        items, {}, [=](const DrawItem& item) { return std::tuple(item.order, item.distance * sign, item.sequence); });
}

}  // namespace

void DrawQueue::Begin(const View& newView) {
    view = newView;
    opaque.clear();
    blended.clear();
    boneRows.clear();
    dynamic.Clear();
}

void DrawQueue::AddMesh(DrawItem item, const std::vector<Asset<Material>>& materials) {
    for (size_t i = 0; i < item.mesh->parts.size(); ++i) {
        // When there are fewer materials than parts, the last serves the rest: 3 parts with 2
        // materials use 0, 1, 1.
        const Material* material = materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].Get();
        item.part = item.mesh->parts[i];
        item.material = material ? material : &plain;
        Add(item);
    }
}

void DrawQueue::AddBone(const Mat4& matrix) {
    // glm indexes matrices by column, so the transpose gives the rows. The fourth is dropped,
    // being 0, 0, 0, 1 for an affine matrix.
    const Mat4 rows = glm::transpose(matrix);
    boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
}

void DrawQueue::AddGeometry(const Geometry& geometry, const Material* material, Layer layer, int order) {
    const Bounds bounds = BoundsOf(geometry);
    if (!view->Sees(bounds)) return;
    // Must be made before `dynamic.Add`, while the size is still the index at which this geometry
    // will begin.
    const Mesh::Part part{static_cast<uint32_t>(dynamic.indices.size()),
                          static_cast<uint32_t>(geometry.indices.size())};
    dynamic.Add(geometry.vertices, geometry.indices);
    Add({.part = part,
         .material = material ? material : &plainBlended,
         .bounds = bounds,
         .layer = layer,
         .order = order});
}

void DrawQueue::AddList(const WorldList& list) {
    if (list.list.IsEmpty() || !view->layers.Has(list.layer)) return;
    const Bounds bounds = BoundsOf(list.list.GetGeometry()).Transformed(list.matrix);
    if (!view->Sees(bounds)) return;
    // The item points to the caller's list, which must therefore outlive the drawing. Its distance
    // is measured to the origin of its matrix, not to the middle of its bounds.
    blended.push_back({.list = &list,
                       .order = list.depthTest ? 0 : kUnhiddenOrder,
                       .distance = distance(view->position, Vec3(list.matrix[3]))});
}

Geometry& DrawQueue::Scratch() {
    scratch.Clear();
    return scratch;
}

void DrawQueue::Add(DrawItem item) {
    const Shader& shader = *item.material->GetShader();
    if (shader.decal) item.order += kDecalOrder;
    if (!shader.depthTest) item.order += kUnhiddenOrder;
    item.distance = distance(view->position, item.bounds.Center());
    (shader.blending == Shader::Blending::Opaque ? opaque : blended).push_back(item);
}

void DrawQueue::Sort() {
    SortByDistance(opaque, 1);
    SortByDistance(blended, -1);
}

}  // namespace qm
