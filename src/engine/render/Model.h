// A glTF file (".glb" or ".gltf"), converted to the engine's space. The same path also loads as a `Template`, with an
// object for each node, and "Models/Rifle#Barrel" as a `Mesh` or a `Material`.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace qm {

struct Model {
    /// The keys of one property of one node.
    struct Channel {
        enum class Property { Position, Rotation, Scale };

        /// The name of the node's object.
        std::string node;
        Property property = Property::Position;
        /// Holds each value until the next key, instead of moving there.
        bool stepped = false;
        /// Seconds, rising. There is at least one.
        std::vector<float> times;
        /// One for each time: x, y and z, and w for a rotation. They are local to the node's parent.
        std::vector<Vec4> values;
    };
    struct Animation {
        std::string name;
        float length = 0;
        std::vector<Channel> channels;
        /// The animation's "extras" in the file.
        Data extras;
    };

    /// Throws a `ContentError` that names the file when it is damaged.
    static std::shared_ptr<Model> Load(const ResourceFile& file);

    /// By the mesh's name in the file, and by the name of each node that shows it.
    OrderedMap<std::string, Asset<Mesh>> meshes;
    OrderedMap<std::string, Asset<Material>> materials;
    std::vector<Animation> animations;
    /// The nodes, as the source of a template.
    Data objects;
};

}  // namespace qm
