// Compiled GLSL.
#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/gl/Gl.h"

namespace qm::gl {

/// The text of Shaders/<name>.glsl.
std::string LoadSource(std::string_view name);

class Program {
public:
    /// One source holds both stages: it is compiled with VERTEX defined, and with FRAGMENT.
    /// Throws a `ContentError` that begins with `name`.
    Program(std::string_view name, const std::string& source);

    void Use() const { glUseProgram(program.Name()); }
    /// -1 for a uniform that it does not use.
    GLint Locate(std::string_view name) const;

    // While it is in use. A uniform that it does not use is passed over.
    void Set(std::string_view name, int value) const { glUniform1i(Locate(name), value); }
    void Set(std::string_view name, float value) const { glUniform1f(Locate(name), value); }
    void Set(std::string_view name, Vec2 value) const { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, Vec3 value) const { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, Vec4 value) const { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(std::string_view name, const Mat4& value) const {
        glUniformMatrix4fv(Locate(name), 1, false, &value[0].x);
    }
    void Set(std::string_view name, std::span<const Vec4> values) const;

private:
    GpuObject program;
    mutable std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace qm::gl
