/*
 * Reads shaders, and the properties and texture slots they share with materials, from content. A
 * shader file fills the fields of `Properties` and the shader's own in one pass, while a reference
 * to a shader is just a name, looked up under "Shaders/".
 */
#include "engine/render/Shader.h"

namespace qm {
namespace {

std::shared_ptr<Shader> LoadShader(const ResourceFile& file) {
    auto shader = std::make_shared<Shader>();
    ReadInto(file.ReadYaml(), *shader);
    // Set by hand, since `Describe` has no field for it.
    shader->name = file.Name();
    return shader;
}

const ResourceFormat kShaders = ResourceFormat::Of<Shader>(".shader.yaml", LoadShader);

}  // namespace

void TextureSlot::Describe(Fields<TextureSlot>& fields) {
    fields.Add("texture", &TextureSlot::texture);
    fields.Add("scale", &TextureSlot::scale);
    fields.Add("offset", &TextureSlot::offset);
    fields.Add("wrap", &TextureSlot::wrap);
}

void Codec<TextureSlot>::Read(const Data& data, TextureSlot& slot, const ReadContext& context) {
    // Anything but a map is read as the texture alone, and leaves the slot's scale, offset and
    // wrap as they were.
    if (data.IsMap()) {
        FieldsOf<TextureSlot>().Read(&slot, data, context);
    } else {
        ReadInto(data, slot.texture, context);
    }
}

void Properties::Describe(Fields<Properties>& fields) {
    fields.Add("colors", &Properties::colors);
    fields.Add("floats", &Properties::floats);
    fields.Add("textures", &Properties::textures);
}

void Shader::Describe(Fields<Shader>& fields) {
    fields.Include<Properties>();
    fields.Add("blending", &Shader::blending);
    fields.Add("depthTest", &Shader::depthTest);
    fields.Add("twoSided", &Shader::twoSided);
    fields.Add("lit", &Shader::lit);
    fields.Add("decal", &Shader::decal);
    // The one field that a file has to give.
    fields.Require("code", &Shader::code);
}

Asset<Shader> Shader::Named(std::string_view name, const Data& blame) {
    return Resources::Require<Shader>(Format("Shaders/{}", name), blame);
}

void Codec<Asset<Shader>>::Read(const Data& data, Asset<Shader>& shader, const ReadContext&) {
    // Null clears the reference without a lookup.
    shader = data.IsNull() ? nullptr : Shader::Named(data.Text(), data);
}

}  // namespace qm
