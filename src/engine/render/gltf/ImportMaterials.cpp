/*
 * Builds the document's materials after its textures. Every image becomes a texture first, in the
 * document's order, because a material reaches its picture by index, through a texture entry and
 * that entry's source. Each material then gets a shader, colours and gloss, and a main texture if
 * it names one. The results keep the document's order too, so a glTF material index fits the
 * returned list.
 */
#include <filesystem>

#include "engine/render/gltf/Import.h"

namespace qm::gltf {
namespace {

// A surface rougher than this has no highlight.
constexpr float kMatteRoughness = 0.7f;

std::string Unescaped(std::string_view uri) {
    std::string text;
    for (size_t i = 0; i < uri.size(); ++i) {
        uint8_t byte = uri[i];
        if (byte == '%' && i + 2 < uri.size()) {
            // The end is formed as one past the second digit and not as `&uri[i + 3]`, which could
            // index outside the view. `%20` gives the byte 32, a space.
            std::from_chars(&uri[i + 1], &uri[i + 2] + 1, byte, 16);
            i += 2;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

/// A picture in a file of its own comes from the resource store, so that models share it.
Asset<Texture> ImportImage(const Document& document, const tinygltf::Image& image) {
    if (image.uri.empty()) {
        const std::string_view kept(reinterpret_cast<const char*>(image.image.data()), image.image.size());
        const std::string_view bytes = image.bufferView < 0 ? kept : document.Bytes(image.bufferView);
        return MakeAsset<Texture>(Bitmap::FromPng(bytes, document.file.file), Filter::Mipmapped);
    }
    // The path is relative to the document's folder and loses its extension to become a resource
    // name: for `models/car/car.gltf`, `../red%20paint.png` gives `models/red paint`.
    const std::filesystem::path path = std::filesystem::path(document.file.path).parent_path() / Unescaped(image.uri);
    return Resources::Require<Texture>(path.lexically_normal().replace_extension().string(), document.blame);
}

TextureSlot ImportSlot(const Document& document, int index, const std::vector<Asset<Texture>>& images) {
    const tinygltf::Texture& texture = document.At(document->textures, index, "texture");
    // Only the horizontal wrap is looked at. Without a sampler the texture repeats, as glTF has
    // it.
    const bool clamps = texture.sampler >= 0 && document.At(document->samplers, texture.sampler, "sampler").wrapS ==
                                                    TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    return {.texture = document.At(images, texture.source, "image"), .wrap = clamps ? Wrap::Clamp : Wrap::Repeat};
}

std::string ShaderName(const tinygltf::Material& source) {
    // A shader named in the extras wins, provided it is text. After that, alpha goes before unlit,
    // so an unlit material with the alpha mode `BLEND` or `MASK` is still `Transparent`.
    if (source.extras.Has("shader") && source.extras.Get("shader").IsString())
        return source.extras.Get("shader").Get<std::string>();
    if (source.alphaMode != "OPAQUE") return "Transparent";
    return source.extensions.contains("KHR_materials_unlit") ? "Unlit" : "Lit";
}

Asset<Material> ImportMaterial(const Document& document, const tinygltf::Material& source,
                               const std::vector<Asset<Texture>>& images) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    const Asset<Material> material = MakeAsset<Material>(Shader::Named(ShaderName(source), document.blame));
    material->twoSided = source.doubleSided;
    material->SetColor(Material::kColor, FromLinear(document.Vector(surface.baseColorFactor, 4, Vec4(1))));
    material->SetColor("_EmissionColor", FromLinear(document.Vector(source.emissiveFactor, 3, {0, 0, 0, 1})));
    // Gloss runs against roughness: 0 gives 1, 0.35 gives 0.5 and 0.7 gives 0.
    material->SetFloat("_Gloss",
                       InverseLerp(kMatteRoughness, 0, static_cast<float>(Clamp(surface.roughnessFactor, 0., 1.))));
    if (surface.baseColorTexture.index >= 0) {
        material->textures[std::string(Material::kMainTexture)] =
            ImportSlot(document, surface.baseColorTexture.index, images);
    }
    return material;
}

}  // namespace

std::vector<Asset<Material>> ImportMaterials(const Document& document) {
    std::vector<Asset<Texture>> images;
    for (const tinygltf::Image& image : document->images) images.push_back(ImportImage(document, image));
    std::vector<Asset<Material>> materials;
    for (const tinygltf::Material& source : document->materials)
        materials.push_back(ImportMaterial(document, source, images));
    return materials;
}

}  // namespace qm::gltf
