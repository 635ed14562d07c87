/*
 * Reads glTF files into models: materials, animations, meshes and a tree of objects written as
 * plain data. `ModelReader` walks the nodes of the scene, and on the way imports the meshes that
 * they use. The tree refers to meshes and materials by path and fragment, and to bones by node
 * name, so the names must be unique and the same throughout. Loaders for templates, meshes and
 * materials then take their pieces out of the loaded model.
 */
#include "engine/render/Model.h"

#include <map>

#include "engine/render/gltf/Import.h"
#include "engine/scene/Template.h"

namespace qm {
namespace {

// Bounds the recursion of `ReadNodes` and `ReadNode`. The scene's own nodes have depth 0, so depth
// 128 still passes and 129 fails.
constexpr int kDeepestNode = 128;

// Good for one reading: `Read` can be called on a temporary or moved reader alone, because it
// moves the model out.
class ModelReader {
public:
    explicit ModelReader(const ResourceFile& file) : document(file) {}

    Model Read() && {
        // Names and materials are matched by position, so the import has to keep the document's
        // order.
        for (size_t i = 0; Asset<Material> & material : gltf::ImportMaterials(document)) {
            model.materials[materialNames[i++]] = std::move(material);
        }
        for (const tinygltf::Animation& source : document->animations) {
            model.animations.push_back(gltf::ImportAnimation(document, source, nodeNames));
        }
        // tinygltf gives -1 when the file names no default scene; the first one is used then.
        const tinygltf::Scene& scene = document.At(document->scenes, std::max(document->defaultScene, 0), "scene");
        model.objects = NewMap();
        model.objects.Set("children", ReadNodes(scene.nodes, 0));
        return std::move(model);
    }

private:
    Data NewMap() const { return Data(Data::Kind::Map, {}, document.blame.location); }
    Data Text(std::string text) const { return Data(Data::Kind::Text, std::move(text), document.blame.location); }
    // A reference such as "path#Lid", which `LoadPiece` later resolves by the part after the '#'.
    Data Fragment(const std::string& name) const { return Text(document.file.path + '#' + name); }

    Data ReadNodes(const std::vector<int>& indices, int depth) {
        Data nodes = NewMap();
        for (const int index : indices) {
            const std::string& name = document.At(nodeNames, index, "node");
            // A node met twice has two parents or lies on a cycle. The mark is set before its
            // children are read, so a cycle from A to B and back fails on reaching A again instead
            // of running on.
            if (isRead[index] || depth > kDeepestNode) document.blame.Fail("the nodes are no tree at '{}'", name);
            isRead[index] = true;
            nodes.Set(name, ReadNode(document->nodes[index], name, depth));
        }
        return nodes;
    }

    Data ReadNode(const tinygltf::Node& source, const std::string& name, int depth) {
        Data node = NewMap();
        source.matrix.empty() ? ReadPose(source, node) : ReadMatrix(source.matrix, node);
        // The key is the name of the component that the object will get; a mesh without a skin
        // needs no bones.
        if (source.mesh >= 0)
            node.Set(source.skin < 0 ? "MeshRenderer" : "SkinnedMeshRenderer", ReadRenderer(source, name));
        node.Set("children", ReadNodes(source.children, depth + 1));
        return node;
    }

    void ReadPose(const tinygltf::Node& source, Data& node) const {
        // glTF stores a rotation as x, y, z, w, while the constructor of the quaternion takes w
        // first.
        const Vec4 turn = document.Vector(source.rotation, 4, {0, 0, 0, 1});
        SetPose(node, document.Vector(source.translation, 3, {}), Quat(turn.w, turn.x, turn.y, turn.z),
                document.Vector(source.scale, 3, Vec4(1)));
    }

    void ReadMatrix(const std::vector<double>& numbers, Data& node) const {
        if (numbers.size() != 16) document.blame.Fail("a matrix has 16 numbers");
        // The matrix is stored by columns of four numbers: the axes begin at 0, 4 and 8, the
        // translation at 12. The fourth number of each column is left out.
        const auto column = [&](int first) {
            return Vec3(document.Vector({&numbers[first], &numbers[first + 3]}, 3, {}));
        };
        // A rotation cannot mirror, so a mirroring matrix has its x axis turned round and the sign
        // moved into the scale. With columns (-2, 0, 0), (0, 1, 0) and (0, 0, 1) the axes become
        // the identity and the scale (-2, 1, 1).
        const float handedness = dot(cross(column(0), column(4)), column(8)) < 0 ? -1 : 1;
        const glm::mat3 axes(Normalized(column(0)) * handedness, Normalized(column(4)), Normalized(column(8)));
        SetPose(node, column(12), glm::quat_cast(axes),
                {length(column(0)) * handedness, length(column(4)), length(column(8))});
    }

    // Both ways of giving a pose end here, so that mirroring and normalising are the same for
    // them.
    static void SetPose(Data& node, Vec3 position, Quat rotation, Vec3 scale) {
        const Quat turn = glm::normalize(gltf::Mirrored(rotation));
        node.Set("position", Data::From(gltf::Mirrored(position)));
        node.Set("rotation", Data::From(Vec4(turn.x, turn.y, turn.z, turn.w)));
        node.Set("scale", Data::From(scale));
    }

    Data ReadRenderer(const tinygltf::Node& source, const std::string& name) {
        const tinygltf::Mesh& given = document.At(document->meshes, source.mesh, "mesh");
        const tinygltf::Skin* skin = source.skin < 0 ? nullptr : &document.At(document->skins, source.skin, "skin");
        // The skin is part of the key because it goes into the import. Nodes with the same pair
        // share one mesh; the same mesh with another skin is imported again.
        Asset<Mesh>& mesh = meshes[{source.mesh, source.skin}];
        if (!mesh) mesh = gltf::ImportMesh(document, given, skin);
        model.meshes[name] = mesh;
        // The mesh's own name is a second way to reach it, but never displaces an entry. The
        // node's name above does, since the renderer's reference relies on it.
        if (!model.meshes.Contains(given.name)) model.meshes[given.name] = mesh;

        Data renderer = NewMap();
        renderer.Set("mesh", Fragment(name));
        renderer.Set("materials", MaterialsOf(given));
        if (skin) renderer.Set("bones", BonesOf(*skin));
        return renderer;
    }

    Data MaterialsOf(const tinygltf::Mesh& mesh) const {
        Data list(Data::Kind::List);
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // Materials are matched to parts by position, so a primitive without one still takes
            // up a place, with an empty map.
            list.Items().push_back(primitive.material < 0
                                       ? NewMap()
                                       : Fragment(document.At(materialNames, primitive.material, "material")));
        }
        return list;
    }

    Data BonesOf(const tinygltf::Skin& skin) const {
        Data list(Data::Kind::List);
        // Keeps the order of the joints, because the weights of the vertices and the bind poses
        // refer to bones by index.
        for (const int joint : skin.joints) list.Items().push_back(Text(document.At(nodeNames, joint, "node")));
        return list;
    }

    // Must stay the first member: the names below are initialised from it, and `isRead` in turn
    // from the names.
    const gltf::Document document;
    const std::vector<std::string> nodeNames = gltf::UniqueNames(document->nodes, "Node");
    const std::vector<std::string> materialNames = gltf::UniqueNames(document->materials, "Material");
    std::vector<bool> isRead = std::vector<bool>(nodeNames.size());
    /// By the indices of mesh and skin.
    std::map<std::pair<int, int>, Asset<Mesh>> meshes;
    Model model;
};

std::shared_ptr<Template> LoadTemplate(const ResourceFile& file) {
    return std::make_shared<Template>(file.Name(), Resources::Require<Model>(file.path)->objects);
}

/// The pointer keeps the whole model loaded, so that its pieces stay the ones that are in use.
template <class T, OrderedMap<std::string, Asset<T>> Model::* Pieces>
std::shared_ptr<T> LoadPiece(const ResourceFile& file) {
    const Asset<Model> model = Resources::Require<Model>(file.path);
    const Asset<T>* piece = (*model.*Pieces).Find(file.fragment);
    // The deleter frees nothing, as the piece belongs to the model; the copy of `model` that it
    // captures is what holds on to it. An unknown fragment gives null.
    return piece ? std::shared_ptr<T>(piece->Get(), [model](T*) {}) : nullptr;
}

// One suffix serves four types: the file as a whole is a model or a template, and a fragment of it
// a mesh or a material.
struct Formats {
    explicit Formats(const char* suffix)
        : model(ResourceFormat::Of<Model>(suffix, Model::Load)),
          objects(ResourceFormat::Of<Template>(suffix, LoadTemplate)),
          mesh(ResourceFormat::Inside<Mesh>(suffix, LoadPiece<Mesh, &Model::meshes>)),
          material(ResourceFormat::Inside<Material>(suffix, LoadPiece<Material, &Model::materials>)) {}

    ResourceFormat model;
    ResourceFormat objects;
    ResourceFormat mesh;
    ResourceFormat material;
};

const Formats kBinary(".glb");
const Formats kText(".gltf");

}  // namespace

std::shared_ptr<Model> Model::Load(const ResourceFile& file) {
    return std::make_shared<Model>(ModelReader(file).Read());
}

}  // namespace qm
