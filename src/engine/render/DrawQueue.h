// What one view is about to draw, and in which order. It knows nothing of the graphics card.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace qm {

/// A draw list that stands in the world, such as a health bar over a head.
struct WorldList {
    DrawList list;
    /// From the list's space to the world's.
    Mat4 matrix{1};
    Layer layer;
    /// Whether walls hide it.
    bool depthTest = true;
};

/// The pointers are good for the frame.
struct DrawItem {
    /// Null for dynamic geometry and for a list.
    Mesh* mesh = nullptr;
    const WorldList* list = nullptr;
    Mesh::Part part;
    const Material* material = nullptr;
    Mat4 matrix{1};
    /// Where its bones begin in `DrawQueue::BoneRows`; -1 without any.
    int firstBoneRow = -1;
    Bounds bounds;
    Layer layer;
    int order = 0;
    float distance = 0;
    /// Settles ties: the earlier is drawn first.
    size_t sequence = 0;
};

class DrawQueue {
public:
    /// Empties it.
    void Begin(const View& view);

    void Add(DrawItem item);
    /// Adds each part of `item.mesh` with its material.
    void AddMesh(DrawItem item, const std::vector<Asset<Material>>& materials);
    /// Keeps the matrix as three rows.
    void AddBone(const Mat4& matrix);
    /// Copies the geometry if it is in sight. The material may be null.
    void AddGeometry(const Geometry& geometry, const Material* material, Layer layer, int order);
    void AddList(const WorldList& list);
    /// Empty, and good until the next call.
    Geometry& Scratch();

    /// Opaque things from near to far, so that hidden pixels are skipped; the others from far to near.
    void Sort();

    const std::vector<DrawItem>& Opaque() const { return opaque; }
    const std::vector<DrawItem>& Blended() const { return blended; }
    const std::vector<Vec4>& BoneRows() const { return boneRows; }
    const Geometry& Dynamic() const { return dynamic; }

private:
    std::optional<View> view;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
    std::vector<Vec4> boneRows;
    Geometry dynamic;
    Geometry scratch;
    Material plain;
    Material plainBlended{Shader::Named("Transparent")};
};

}  // namespace qm
