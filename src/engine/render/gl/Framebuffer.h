// A picture on the graphics card that can be drawn into.
#pragma once

#include "engine/render/gl/Gl.h"

namespace qm::gl {

class Framebuffer {
public:
    enum class Depth { Without, With };

    explicit Framebuffer(Depth depth, int samples = 0) : depth(depth), samples(samples) {}

    /// Makes it anew, transparent, unless it has this size already. It leaves the bound framebuffer bound.
    void Fit(IVec2 newSize);
    /// Also sets the viewport.
    void Bind() const;

    IVec2 Size() const { return size; }
    /// 0 before `Fit`.
    GLuint Name() const { return framebuffer.Name(); }
    /// Only without samples.
    GLuint ColorTexture() const { return color.Name(); }

private:
    void AttachColorTexture();
    void AttachBuffer(GpuObject& buffer, GLenum format, GLenum attachment) const;

    Depth depth;
    int samples;
    IVec2 size;
    GpuObject framebuffer;
    GpuObject color;
    GpuObject depthBuffer;
};

}  // namespace qm::gl
