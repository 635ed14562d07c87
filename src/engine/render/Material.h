// A shader and values for its properties: a ".material.yaml" file, the same fields in place, or "Models/X#name".
#pragma once

#include "engine/render/Shader.h"

namespace qm {

/// Tweens can take it as their target. It keeps properties that its shader lacks, for a shader that it may get later.
class Material : public Tracked, public Properties {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    static void Describe(Fields<Material>& fields);

    /// With the shader "Lit".
    Material() : Material(Shader::Named("Lit")) {}
    explicit Material(Asset<Shader> shader) { SetShader(std::move(shader)); }
    Asset<Material> Clone() const;
    bool LooksLike(const Material& other) const;

    const Asset<Shader>& GetShader() const { return shader; }
    /// Throws for an empty one.
    void SetShader(Asset<Shader> value);

    // A property that is not set reads as the shader's default, or else as white, 0 or empty.
    Color GetColor(std::string_view name = kColor) const;
    float GetFloat(std::string_view name) const;
    const TextureSlot& GetSlot(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name = kMainTexture) const { return GetSlot(name).texture; }
    Vec2 GetTextureOffset(std::string_view name = kMainTexture) const { return GetSlot(name).offset; }

    void SetColor(std::string_view name, Color value) { colors[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
    void SetTexture(std::string_view name, Asset<Texture> value) { OwnSlot(name).texture = std::move(value); }
    void SetTextureOffset(std::string_view name, Vec2 value) { OwnSlot(name).offset = value; }
    void SetTextureScale(std::string_view name, Vec2 value) { OwnSlot(name).scale = value; }

    /// Shows the backs of its triangles even if the shader does not.
    bool twoSided = false;

private:
    TextureSlot& OwnSlot(std::string_view name);

    Asset<Shader> shader;
};

}  // namespace qm
