// How a surface gets its colour: a ".shader.yaml" file in Shaders/. docs/rendering.md describes the format.
#pragma once

#include "engine/render/Texture.h"

namespace qm {

/// Content writes a texture's path, or these fields.
struct TextureSlot {
    static void Describe(Fields<TextureSlot>& fields);
    bool operator==(const TextureSlot&) const = default;

    Asset<Texture> texture;
    Vec2 scale{1, 1};
    Vec2 offset;
    Wrap wrap = Wrap::Repeat;
};

template <>
struct Codec<TextureSlot> {
    static void Read(const Data& data, TextureSlot& slot, const ReadContext& context);
};

/// Values by name: a shader's defaults, or what a material lays over them.
struct Properties {
    static void Describe(Fields<Properties>& fields);
    bool operator==(const Properties&) const = default;

    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, TextureSlot> textures;
};

struct Shader : Properties {
    enum class Blending { Opaque, Transparent, Additive };

    static void Describe(Fields<Shader>& fields);
    /// "Lit" is Shaders/Lit. Throws a `ContentError` when there is none.
    static Asset<Shader> Named(std::string_view name, const Data& blame = {});

    std::string name;
    Blending blending = Blending::Opaque;
    /// Without it, it shows through walls.
    bool depthTest = true;
    bool twoSided = false;
    /// Whether shadows and point lights fall on it.
    bool lit = false;
    /// Wins against a surface that it lies on.
    bool decal = false;
    /// GLSL that defines `vec4 Shade()`.
    Data code;
};

/// Content writes a shader's name.
template <>
struct Codec<Asset<Shader>> {
    static void Read(const Data& data, Asset<Shader>& shader, const ReadContext&);
};

}  // namespace qm
