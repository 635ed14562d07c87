/*
 * Makes and deletes OpenGL objects of several kinds behind one owner. `Create` records the kind
 * and the context; `Reset` uses the kind to choose the matching delete call, and the context to
 * tell whether the name still means anything.
 */
#include "engine/render/GpuObject.h"

#include <GLES3/gl3.h>

namespace qm {

// Takes nothing from the other, and gives up what it held, even when assigned to itself.
GpuObject& GpuObject::operator=(const GpuObject&) {
    Reset();
    return *this;
}

uint32_t GpuObject::Create(Kind newKind) {
    // Has to run before `kind` changes, since the old kind decides how the old name is deleted.
    Reset();
    kind = newKind;
    context = currentContext;
    // clang-format off
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Sampler: glGenSamplers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    // clang-format on
    return name;
}

void GpuObject::Reset() {
    // A name from an ended context is not deleted: the current context may have given the same
    // number to something else.
    if (!*this) return;
    // clang-format off
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Sampler: glDeleteSamplers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    // clang-format on
    name = 0;
}

}  // namespace qm
