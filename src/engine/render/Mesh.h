// Triangles that keep their shape, or follow bones. A mesh inside a model is "Models/Crate#Lid".
#pragma once

#include "engine/core/Bitmap.h"
#include "engine/render/GpuObject.h"
#include "engine/scene/Resources.h"

namespace qm {

/// A triangle (a, b, c) faces along cross(b - a, c - a). Nothing may change once the mesh has been drawn.
class Mesh {
public:
    /// What a vertex has besides its position.
    struct Surface {
        Vec3 normal = kUp;
        Vec2 uv;
        Pixel color{255, 255, 255, 255};
    };
    /// Heaviest first; the weights add up to 1.
    struct Influence {
        std::array<uint8_t, 4> bones{};
        Vec4 weights{1, 0, 0, 0};
    };
    /// The run of indices that one material covers.
    struct Part {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    static constexpr int kMostBones = 64;

    /// Call it when the lists are filled. It works out the bounds, and makes one part of it all if there are none.
    void Finish();
    /// How many influences a shader must read: 0, 2 or 4.
    int BonesPerVertex() const { return bonesPerVertex; }
    /// For the renderer: uploads it if need be, and binds its vertex array.
    void Bind();

    std::vector<Vec3> positions;
    /// Three for each triangle.
    std::vector<uint32_t> indices;
    std::vector<Surface> surfaces;
    std::vector<Part> parts;
    Bounds bounds;

    // Both are empty unless the mesh is skinned.
    std::vector<Influence> influences;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Mat4> inverseBindPoses;
    /// For each bone, around the vertices that follow it, in the bone's space.
    std::vector<Bounds> boneBounds;
    /// Whether `surfaces` stay in memory once the card has them; false where nothing reads them after.
    bool keepsSurfaces = true;

private:
    void MeasureSkin();

    int bonesPerVertex = 0;
    GpuObject vertexArray;
    std::array<GpuObject, 4> buffers;
};

/// Carries normals along with points that `matrix` moves. They come out at any length.
inline glm::mat3 NormalMatrix(const Mat4& matrix) { return glm::transpose(glm::inverse(glm::mat3(matrix))); }
/// Whether it turns triangles inside out.
inline bool IsMirroring(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

}  // namespace qm
