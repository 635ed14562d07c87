#include "engine/render/gl/SurfacePrograms.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Lighting.h"

namespace qm::gl {
namespace {

std::string Declarations(const Shader& shader, uint32_t textures) {
    std::string text;
    for (const auto& [name, value] : shader.colors) text += Format("#define HAS{0}\nuniform vec4 {0};\n", name);
    for (const auto& [name, value] : shader.floats) text += Format("#define HAS{0}\nuniform float {0};\n", name);
    for (int bit = 0; const auto& [name, slot] : shader.textures) {
        if ((textures >> bit++ & 1) == 0) continue;
        text += Format("#define HAS{0}\nuniform sampler2D {0};\nuniform vec4 {0}Area;\n", name);
        text += Format("#define Sample{0}() texture({0}, vUv * {0}Area.xy + {0}Area.zw)\n", name);
    }
    return text;
}

std::string Source(const Shader& shader, const Variant& variant) {
    std::string text =
        Format("#define MOST_BONES {}\n#define MOST_POINT_LIGHTS {}\n", Mesh::kMostBones, kMostPointLights);
    text += Format("#define BONES {}\n#define SHADOW_TAPS {}\n#define POINT_LIGHTS {}\n", variant.bones,
                   variant.shadowTaps, variant.pointLights);
    if (shader.blending == Shader::Blending::Opaque) text += "#define OPAQUE\n";
    if (shader.blending == Shader::Blending::Additive) text += "#define ADDITIVE\n";
    return text + Format("{}#line 1 1\n{}#ifdef FRAGMENT\n#line {} 0\n{}\n#endif\n",
                         Declarations(shader, variant.textures), LoadSource("Passes/Surface"),
                         shader.code.location.line + 1, shader.code.Text());
}

}  // namespace

uint32_t Variant::TexturesOf(const Material& material) {
    uint32_t bits = 0;
    for (int bit = 0; const auto& [name, slot] : material.GetShader()->textures) {
        if (material.GetSlot(name).texture) bits |= 1u << bit;
        ++bit;
    }
    return bits;
}

const Program* SurfacePrograms::Find(const Asset<Shader>& shader, const Variant& variant) {
    const auto [place, isNew] = entries.try_emplace({shader.Get(), variant});
    Entry& entry = place->second;
    if (isNew) {
        entry.shader = shader;
        try {
            entry.program.emplace(shader->code.location.ToString(), Source(*shader, variant));
        } catch (const ContentError& error) {
            Log::Fault("{}", error.what());
        }
    }
    return entry.program ? &*entry.program : nullptr;
}

}  // namespace qm::gl
