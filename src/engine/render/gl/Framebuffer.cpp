/*
 * Makes an off-screen target of a given size and binds it for drawing. `Fit` creates the
 * framebuffer and, while it is bound, gives it a colour store and, if asked for, a depth buffer.
 * `Bind` and the getters rely on an earlier `Fit`.
 */
#include "engine/render/gl/Framebuffer.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace qm::gl {

void Framebuffer::Fit(IVec2 newSize) {
    if (framebuffer && size == newSize) return;
    size = newSize;
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    // Asked before `Create` below, which may change the name. If this framebuffer was the bound
    // one, the new one stays bound in its place; otherwise the previous binding is put back at the
    // end.
    const bool wasBound = framebuffer && static_cast<GLuint>(previous) == Name();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Create(GpuObject::Kind::Framebuffer));
    samples > 0 ? AttachBuffer(color, GL_RGBA8, GL_COLOR_ATTACHMENT0) : AttachColorTexture();
    if (depth == Depth::With) AttachBuffer(depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(Format("cannot draw into a picture of {} x {}", size.x, size.y));
    }
    if (!wasBound) glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Name());
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::AttachColorTexture() {
    glBindTexture(GL_TEXTURE_2D, color.Create(GpuObject::Kind::Texture));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, Bitmap(size).pixels.data());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
}

void Framebuffer::AttachBuffer(GpuObject& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuObject::Kind::Renderbuffer));
    // Zero samples give plain storage, so the depth buffer matches a colour texture, which has no
    // samples either.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace qm::gl
