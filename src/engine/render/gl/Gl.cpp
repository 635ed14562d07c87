/*
 * Describes vertex attributes to OpenGL and copies a framebuffer's pixels into a bitmap.
 */
#include "engine/render/gl/Gl.h"

#include <array>

namespace qm::gl {

void Feed(Attribute attribute, size_t stride, size_t offset) {
    // Components for each attribute, indexed by its location, so the order must follow the enum.
    static constexpr std::array kSizes{3, 3, 2, 4, 4, 4};
    const auto location = static_cast<GLuint>(attribute);
    const bool isBytes = attribute == Attribute::Color || attribute == Attribute::Bones;
    glEnableVertexAttribArray(location);
    // Colours are normalised, so a byte of 255 reads as 1.0 in the shader; bone indices are not,
    // so 7 reads as 7.0.
    glVertexAttribPointer(location, kSizes[location], isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          attribute == Attribute::Color, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Bitmap ReadPixels(GLuint framebuffer, IVec2 size) {
    Bitmap bitmap(size);
    // The framebuffer stays bound for reading afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace qm::gl
