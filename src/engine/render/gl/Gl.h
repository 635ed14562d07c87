// Small helpers over OpenGL ES. Nothing outside the render library includes the headers in this folder.
#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Bitmap.h"
#include "engine/render/GpuObject.h"

namespace qm::gl {

/// By their locations in the shaders.
enum class Attribute { Position, Normal, Uv, Color, Bones, Weights };

/// Feeds an attribute from the bound buffer.
void Feed(Attribute attribute, size_t stride, size_t offset);
/// In OpenGL's order of rows, the bottom one first.
Bitmap ReadPixels(GLuint framebuffer, IVec2 size);

inline void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace qm::gl
