// Marks a map: the meshes below it are merged for quick drawing, and cast the sun's shadow.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace qm {

/// It takes the opaque meshes that are live when it is first drawn. One that then moves, is switched off or gets
/// another material is drawn by itself from there on, but that costs a pause: mark it `movable` beforehand.
class StaticGeometry : public Component {
public:
    /// Triangles that lie near each other and, unless `facing` is zero, all face that way.
    struct Piece {
        Mesh::Part part;
        Bounds bounds;
        Vec3 facing;
        /// Which square of the ground it lies over. The pieces of one square follow each other.
        glm::ivec2 cell{};
    };
    /// All that looks alike, in the world's space.
    struct Batch {
        Asset<Material> material;
        Layer layer;
        Mesh mesh;
        std::vector<Piece> pieces;
    };

    /// For the renderer: merges anew if anything has changed.
    void Refresh();
    void Enqueue(const View& view, DrawQueue& queue);
    std::vector<Batch>& Batches() { return batches; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Member {
        bool HasChanged() const;

        Ref<MeshRenderer> renderer;
        uint32_t poseVersion = 0;
        Asset<Material> material;
    };

    void Merge();
    void Release();
    Batch& BatchFor(const Asset<Material>& material, Layer layer);

    std::vector<Member> members;
    std::vector<Batch> batches;
    bool isMerged = false;
};

}  // namespace qm
