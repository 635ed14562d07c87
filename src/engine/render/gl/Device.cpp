/*
 * Wraps the GL state that passes share, and skips or reuses what is already set up. `Apply`
 * compares with the state it last set, so blending, depth, culling and offset must be changed
 * through it alone. Samplers and programs are made at first use and kept. `Draw` takes its
 * triangles from the vertex array bound before it, such as a `Stream`'s.
 */
#include "engine/render/gl/Device.h"

namespace qm::gl {

Device::Device() {
    noVertices.Create(GpuObject::Kind::VertexArray);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glPolygonOffset(-1, -2);
    // The value for vertex arrays that feed no normals, as in `Stream`: straight up.
    glVertexAttrib3f(static_cast<GLuint>(Attribute::Normal), 0, 1, 0);
}

void Device::Apply(const State& wanted) {
    // `state` starts empty, which equals no `State`, so the first call sets everything.
    if (std::exchange(state, wanted) == wanted) return;
    SetEnabled(GL_BLEND, wanted.blend);
    SetEnabled(GL_DEPTH_TEST, wanted.depthTest != GL_ALWAYS);
    glDepthFunc(wanted.depthTest);
    glDepthMask(wanted.depthWrite);
    SetEnabled(GL_CULL_FACE, wanted.front != GL_NONE);
    if (wanted.front != GL_NONE) glFrontFace(wanted.front);
    SetEnabled(GL_POLYGON_OFFSET_FILL, wanted.decal);
}

void Device::Clear(std::optional<Color> color) {
    // `glClear` obeys the depth mask, so without depth writes the depth buffer would keep its
    // contents.
    Apply({.depthWrite = true});
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::BindTexture(int unit, Texture& texture, Wrap wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    texture.Bind();
    BindSampler(unit, texture.GetFilter(), wrap);
}

void Device::BindTexture(int unit, GLuint texture, Filter filter, Wrap wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    BindSampler(unit, filter, wrap);
}

void Device::BindSampler(int unit, Filter filter, Wrap wrap) {
    const GLint growing = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapped = trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLint shrinking = filter == Filter::Mipmapped ? mipmapped : growing;
    // The key can leave out `growing`, because `shrinking` settles it: it is GL_NEAREST only when
    // both are. Switching `trilinear` simply picks another sampler.
    GpuObject& sampler = samplers[{shrinking, wrap}];
    if (!sampler) {
        const GLuint name = sampler.Create(GpuObject::Kind::Sampler);
        glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, growing);
        glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, shrinking);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glSamplerParameteri(name, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    glBindSampler(unit, sampler.Name());
}

const Program& Device::UsePass(std::string_view name, std::string_view defines) {
    const std::string key = Format("{} {}", name, defines);
    auto pass = passes.find(key);
    if (pass == passes.end()) {
        const std::string path = Format("Passes/{}", name);
        pass = passes.try_emplace(key, path, Format("{}\n#line 1\n{}", defines, LoadSource(path))).first;
    }
    pass->second.Use();
    return pass->second;
}

void Device::Draw(uint32_t firstIndex, uint32_t indexCount) {
    // GL wants an offset in bytes here: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    stats.triangles += static_cast<int>(indexCount / 3);
    ++stats.drawCalls;
    // A software rasteriser starts on what it has been sent only at a flush, so it is sent in parts: it draws one while
    // this thread prepares the next, instead of everything waiting for the end of the frame.
    constexpr uint32_t kTrianglesPerFlush = 16'000;
    unflushed += indexCount / 3;
    // Checked after whole draws: three of 7,000 triangles flush once, at 21,000, and the count
    // restarts from 0.
    if (unflushed >= kTrianglesPerFlush) {
        glFlush();
        unflushed = 0;
    }
}

void Device::DrawFullScreen() {
    // GL's core profile needs a vertex array even when nothing is read from it. It stays bound, so
    // bind another before `Draw`.
    glBindVertexArray(noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.triangles;
    ++stats.drawCalls;
}

Stream::Stream() {
    // Bound first, because the vertex array records the index buffer and the attributes set below.
    glBindVertexArray(vertexArray.Create(GpuObject::Kind::VertexArray));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Create(GpuObject::Kind::Buffer));
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Create(GpuObject::Kind::Buffer));
    Feed(Attribute::Position, sizeof(DrawVertex), offsetof(DrawVertex, position));
    Feed(Attribute::Uv, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    Feed(Attribute::Color, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void Stream::Upload(const Geometry& geometry) {
    Bind();
    // Unlike the index buffer, this binding is not part of the vertex array, so `Bind` does not
    // restore it.
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(geometry.vertices).size_bytes()),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(geometry.indices).size_bytes()),
                 geometry.indices.data(), GL_STREAM_DRAW);
}

}  // namespace qm::gl
