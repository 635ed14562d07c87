// Turns the pieces of a glTF document into the engine's own.
#pragma once

#include "engine/render/Model.h"
#include "engine/render/gltf/Document.h"

namespace qm::gltf {

/// With a part for each primitive. `skin` may be null.
Asset<Mesh> ImportMesh(const Document& document, const tinygltf::Mesh& source, const tinygltf::Skin* skin);
std::vector<Asset<Material>> ImportMaterials(const Document& document);
Model::Animation ImportAnimation(const Document& document, const tinygltf::Animation& source,
                                 const std::vector<std::string>& nodeNames);

}  // namespace qm::gltf
