/*
 * Resolves a material's properties and copies and compares materials. Reads look first at the
 * material's own values, then at its shader's defaults, and end at an unset value, so they need no
 * check by the caller. This relies on `SetShader` refusing an empty shader.
 */
#include "engine/render/Material.h"

namespace qm {
namespace {

const ResourceFormat kMaterials = ResourceFormat::Of<Material>(".material.yaml");

template <class T>
const T& Lookup(const OrderedMap<std::string, T>& own, const OrderedMap<std::string, T>& defaults,
                std::string_view name) {
    // The getters for slots pass the reference on, so the fallback must outlive the call.
    static const T kUnset{};
    const T* value = own.Find(name);
    if (!value) value = defaults.Find(name);
    return value ? *value : kUnset;
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Add("shader", &Material::GetShader, &Material::SetShader);
    fields.Add("twoSided", &Material::twoSided);
    fields.Include<Properties>();
}

Asset<Material> Material::Clone() const {
    const Asset<Material> copy = MakeAsset<Material>(shader);
    // Assigns the `Properties` base alone; the shader went in through the constructor, and the
    // `Tracked` base of the copy stays its own.
    static_cast<Properties&>(*copy) = *this;
    copy->twoSided = twoSided;
    return copy;
}

bool Material::LooksLike(const Material& other) const {
    return shader == other.shader && twoSided == other.twoSided && Properties::operator==(other);
}

void Material::SetShader(Asset<Shader> value) {
    if (!value) throw std::invalid_argument("a material needs a shader");
    shader = std::move(value);
}

Color Material::GetColor(std::string_view name) const { return Lookup(colors, shader->colors, name); }

float Material::GetFloat(std::string_view name) const { return Lookup(floats, shader->floats, name); }

const TextureSlot& Material::GetSlot(std::string_view name) const { return Lookup(textures, shader->textures, name); }

TextureSlot& Material::OwnSlot(std::string_view name) {
    // Starts from the slot as it reads now, so that setting just an offset keeps the texture that
    // the shader gives by default.
    TextureSlot slot = GetSlot(name);
    return textures[std::string(name)] = std::move(slot);
}

}  // namespace qm
