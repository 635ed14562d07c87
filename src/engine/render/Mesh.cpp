/*
 * Prepares a mesh for culling and skinning, and uploads it when it is first bound. `Finish`
 * derives the bounds and the default part from the filled lists, and has `MeasureSkin` work out a
 * box for each bone. `Bind` uploads when the current context has no vertex array for the mesh;
 * after that it merely binds.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/Gl.h"

namespace qm {
namespace {

template <class T>
void Upload(GpuObject& buffer, GLenum target, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Create(GpuObject::Kind::Buffer));
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

void Mesh::Finish() {
    // Gives vertices without a surface the default one, so that both lists have an entry for each
    // position.
    surfaces.resize(positions.size());
    if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(indices.size())});
    bounds = {};
    for (const Vec3& position : positions) bounds.Add(position);
    MeasureSkin();
}

void Mesh::MeasureSkin() {
    boneBounds.assign(inverseBindPoses.size(), {});
    for (size_t vertex = 0; vertex < influences.size(); ++vertex) {
        // Weights are sorted from the heaviest, so the first zero ends the list.
        for (int i = 0; i < 4 && influences[vertex].weights[i] > 0; ++i) {
            const uint8_t bone = influences[vertex].bones[i];
            // `at` throws for a bone without a bind pose, before the unchecked access beside it is
            // made.
            boneBounds.at(bone).Add(TransformPoint(inverseBindPoses[bone], positions[vertex]));
            // The third influence raises the count from 2 to 4, as shaders read no 3.
            bonesPerVertex = std::max(bonesPerVertex, i < 2 ? 2 : 4);
        }
    }
}

void Mesh::Bind() {
    if (vertexArray) {
        glBindVertexArray(vertexArray.Name());
        return;
    }
    using gl::Attribute;
    // Bound before the uploads, because the vertex array records the index buffer and the
    // attributes that are set while it is bound.
    glBindVertexArray(vertexArray.Create(GpuObject::Kind::VertexArray));
    Upload(buffers[0], GL_ELEMENT_ARRAY_BUFFER, indices);
    Upload(buffers[1], GL_ARRAY_BUFFER, positions);
    gl::Feed(Attribute::Position, sizeof(Vec3), 0);
    Upload(buffers[2], GL_ARRAY_BUFFER, surfaces);
    gl::Feed(Attribute::Normal, sizeof(Surface), offsetof(Surface, normal));
    gl::Feed(Attribute::Uv, sizeof(Surface), offsetof(Surface, uv));
    gl::Feed(Attribute::Color, sizeof(Surface), offsetof(Surface, color));
    if (!keepsSurfaces) surfaces = {};
    if (influences.empty()) return;
    Upload(buffers[3], GL_ARRAY_BUFFER, influences);
    gl::Feed(Attribute::Bones, sizeof(Influence), offsetof(Influence, bones));
    gl::Feed(Attribute::Weights, sizeof(Influence), offsetof(Influence, weights));
}

}  // namespace qm
