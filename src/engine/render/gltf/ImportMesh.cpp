/*
 * Turns a glTF mesh into one engine mesh, mirrored on the way. Each primitive is appended in turn
 * to the same arrays of positions, indices and surfaces, and becomes a part, which is a range of
 * the indices. A skin's bind poses go into the mesh before any primitive is read, because their
 * presence is what tells the reader to fetch bone influences. The mesh is finished once, after the
 * last primitive.
 */
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gltf/Import.h"

namespace qm::gltf {
namespace {

/// Adds one primitive to a mesh.
class PrimitiveReader {
public:
    PrimitiveReader(const Document& document, const tinygltf::Primitive& primitive, Mesh& mesh)
        : document(document), primitive(primitive), mesh(mesh), base(mesh.positions.size()) {}

    // The order matters. The positions set `count`, against which the indices and the other
    // attributes are checked. Deriving normals needs the part that `ReadIndices` adds and the zero
    // normals that `ReadSurfaces` leaves.
    void Read() {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !Has("POSITION"))
            document.blame.Fail("a mesh must be triangles");
        for (const Vec4& position : document.Vectors(primitive.attributes.at("POSITION"), 3)) {
            mesh.positions.push_back(Mirrored(Vec3(position)));
        }
        count = mesh.positions.size() - base;
        ReadIndices();
        ReadSurfaces();
        if (!Has("NORMAL")) DeriveNormals();
        if (!mesh.inverseBindPoses.empty()) ReadInfluences();
    }

private:
    bool Has(const char* name) const { return primitive.attributes.contains(name); }

    std::vector<Vec4> Attribute(const char* name, int width, Vec4 fill) const {
        if (!Has(name)) return std::vector(count, fill);
        std::vector<Vec4> values = document.Vectors(primitive.attributes.at(name), width, fill);
        if (values.size() != count) document.blame.Fail("{} has {} values for {} vertices", name, values.size(), count);
        return values;
    }

    void ReadIndices() {
        const size_t first = mesh.indices.size();
        if (primitive.indices < 0) {
            for (size_t i = 0; i < count; ++i) mesh.indices.push_back(static_cast<uint32_t>(base + i));
        } else {
            for (const float index : document.Numbers(primitive.indices, 1)) {
                // Indices count within the primitive, so they are checked against its own vertices
                // and then moved by `base`: with 100 vertices already in the mesh, index 5 becomes
                // 105.
                if (index < 0 || index >= static_cast<float>(count))
                    document.blame.Fail("there is no vertex {}", index);
                mesh.indices.push_back(static_cast<uint32_t>(base) + static_cast<uint32_t>(index));
            }
        }
        // Earlier primitives passed the same check, so a remainder can only come from this one.
        if (mesh.indices.size() % 3 != 0) document.blame.Fail("a triangle lacks a corner");
        // Mirroring turns a triangle inside out. Swapping two corners, from 0 1 2 to 0 2 1, turns
        // it back.
        for (size_t i = first; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        mesh.parts.push_back({static_cast<uint32_t>(first), static_cast<uint32_t>(mesh.indices.size() - first)});
    }

    void ReadSurfaces() {
        const bool hasAlpha = Has("COLOR_0") && document.Width(primitive.attributes.at("COLOR_0")) == 4;
        const std::vector<Vec4> normals = Attribute("NORMAL", 3, {});
        const std::vector<Vec4> uvs = Attribute("TEXCOORD_0", 2, {});
        const std::vector<Vec4> colors = Attribute("COLOR_0", hasAlpha ? 4 : 3, Vec4(1));
        for (size_t i = 0; i < count; ++i) {
            mesh.surfaces.push_back({Mirrored(Vec3(normals[i])), Vec2(uvs[i]), Pixel::From(FromLinear(colors[i]))});
        }
    }

    void DeriveNormals() {
        for (size_t i = mesh.parts.back().firstIndex; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
            // The cross product keeps its length, twice the triangle's area, so larger triangles
            // weigh more in the sum at a shared vertex.
            const Vec3 normal = cross(corner(1) - corner(0), corner(2) - corner(0));
            for (size_t k = 0; k < 3; ++k) mesh.surfaces[mesh.indices[i + k]].normal += normal;
        }
    }

    void ReadInfluences() {
        const std::vector<Vec4> bones = Attribute("JOINTS_0", 4, {});
        const std::vector<Vec4> weights = Attribute("WEIGHTS_0", 4, {});
        for (size_t i = 0; i < count; ++i)
            mesh.influences.push_back(InfluenceOf(bones[i], glm::clamp(weights[i], 0.f, 1.f)));
    }

    // Puts the strongest bone first, with ties in slot order, and scales the weights to add up to
    // 1. Weights of (0.2, 0, 0.6, 0) sum to 0.8 and give 0.75 for slot 2, then 0.25 for slot 0.
    // The loop ends at the first zero, so weights that are all zero never reach the division, and
    // a bone without weight is not checked.
    Mesh::Influence InfluenceOf(Vec4 bones, Vec4 weights) const {
        std::array order{0, 1, 2, 3};
        std::ranges::sort(order, {}, [&](int i) { return std::pair(-weights[i], i); });
        Mesh::Influence influence;
        for (int i = 0; i < 4 && weights[order[i]] > 0; ++i) {
            const int bone = TruncateToInt(bones[order[i]]);
            document.At(mesh.inverseBindPoses, bone, "bone");
            influence.bones[i] = static_cast<uint8_t>(bone);
            influence.weights[i] = weights[order[i]] / dot(weights, Vec4(1));
        }
        return influence;
    }

    const Document& document;
    const tinygltf::Primitive& primitive;
    Mesh& mesh;
    const size_t base;
    size_t count = 0;
};

std::vector<Mat4> ReadBindPoses(const Document& document, const tinygltf::Skin& skin) {
    if (skin.joints.empty() || skin.joints.size() > Mesh::kMostBones) {
        document.blame.Fail("a skin must have from 1 to {} bones", Mesh::kMostBones);
    }
    std::vector poses(skin.joints.size(), Mat4(1));
    // glTF lets a skin leave out its matrices, which means identity for every bone.
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<float> numbers = document.Numbers(skin.inverseBindMatrices, 16);
    if (numbers.size() < poses.size() * 16) document.blame.Fail("a bone lacks its bind pose");
    for (size_t i = 0; i < poses.size(); ++i) poses[i] = Mirrored(glm::make_mat4(&numbers[i * 16]));
    return poses;
}

}  // namespace

Asset<Mesh> ImportMesh(const Document& document, const tinygltf::Mesh& source, const tinygltf::Skin* skin) {
    const Asset<Mesh> mesh = MakeAsset<Mesh>();
    if (skin) mesh->inverseBindPoses = ReadBindPoses(document, *skin);
    if (source.primitives.empty()) document.blame.Fail("the mesh '{}' is empty", source.name);
    for (const tinygltf::Primitive& primitive : source.primitives) PrimitiveReader(document, primitive, *mesh).Read();
    mesh->Finish();
    return mesh;
}

}  // namespace qm::gltf
