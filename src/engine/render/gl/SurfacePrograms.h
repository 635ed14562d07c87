// Compiles a shader once for each combination of things that it has to do, so that no pixel pays for what it lacks.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Program.h"

namespace qm::gl {

struct Variant {
    /// A bit for each of the shader's textures that the material has.
    static uint32_t TexturesOf(const Material& material);
    auto operator<=>(const Variant&) const = default;

    uint32_t textures = 0;
    int bones = 0;
    int shadowTaps = 0;
    /// How many point lights reach it: each costs every pixel of it.
    int pointLights = 0;
};

class SurfacePrograms {
public:
    /// Null for one that does not compile, which is reported as a fault once.
    const Program* Find(const Asset<Shader>& shader, const Variant& variant);

private:
    struct Entry {
        /// Keeps the key's address from being used again.
        Asset<Shader> shader;
        std::optional<Program> program;
    };

    std::map<std::pair<const Shader*, Variant>, Entry> entries;
};

}  // namespace qm::gl
