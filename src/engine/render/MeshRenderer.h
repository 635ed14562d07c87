// Components that show a mesh.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

namespace qm {

class MeshRenderer : public Visual {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    /// In the world's space.
    virtual Bounds WorldBounds() const;
    void Enqueue(const View& view, DrawQueue& queue) override;

    Asset<Mesh> mesh;
    /// Keeps it out of any `StaticGeometry` above it.
    bool movable = false;

private:
    friend class StaticGeometry;

    bool isMerged = false;
};

/// Its mesh follows the bones wherever its own object is.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    SkinnedMeshRenderer() { movable = true; }

    Bounds WorldBounds() const override;
    void Enqueue(const View& view, DrawQueue& queue) override;

    /// In the mesh's order.
    std::vector<Ref<Object>> bones;

private:
    /// A bone that is missing stands where this object does.
    const Mat4& BoneMatrix(size_t index) const;
};

}  // namespace qm
