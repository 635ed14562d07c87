// What all the passes share: render state, samplers, a buffer for geometry that changes, and the count of what is
// drawn.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Program.h"

namespace qm::gl {

struct State {
    /// Colours are premultiplied, so one with no alpha adds light.
    bool blend = false;
    /// GL_ALWAYS neither reads nor writes.
    GLenum depthTest = GL_ALWAYS;
    bool depthWrite = false;
    /// The winding of the triangles that are drawn; GL_NONE for both.
    GLenum front = GL_NONE;
    /// Draws it a little nearer than it is.
    bool decal = false;

    bool operator==(const State&) const = default;
};

class Device {
public:
    Device();

    void Apply(const State& wanted);
    /// Clears the depth buffer, and the colour if there is one.
    void Clear(std::optional<Color> color);
    void BindTexture(int unit, Texture& texture, Wrap wrap);
    void BindTexture(int unit, GLuint texture, Filter filter, Wrap wrap = Wrap::Clamp);
    /// A program made of Shaders/Passes/<name>.glsl with these lines before it. It is compiled once, and put to use.
    const Program& UsePass(std::string_view name, std::string_view defines = {});

    /// From the bound vertex array.
    void Draw(uint32_t firstIndex, uint32_t indexCount);
    /// One triangle over the whole viewport, which the program makes from gl_VertexID.
    void DrawFullScreen();

    /// Whether mipmapped textures blend between their levels.
    bool trilinear = false;
    DrawStats stats;

private:
    void BindSampler(int unit, Filter filter, Wrap wrap);

    std::optional<State> state;
    /// Triangles drawn since the last flush.
    uint32_t unflushed = 0;
    std::map<std::pair<GLint, Wrap>, GpuObject> samplers;
    std::map<std::string, Program> passes;
    GpuObject noVertices;
};

/// Geometry that is sent to the card anew for each use.
class Stream {
public:
    Stream();
    /// Also binds it.
    void Upload(const Geometry& geometry);
    void Bind() const { glBindVertexArray(vertexArray.Name()); }

private:
    GpuObject vertexArray;
    GpuObject vertices;
    GpuObject indices;
};

}  // namespace qm::gl
