/*
 * Writes a model's nodes, meshes, skin and clips into a GlbFile, negating x on the way. Exporter's
 * Run sets the order: the model's nodes go first so that their indices stay the same, and the skin
 * and clips then use bone numbers as node numbers. AddMesh gathers facets into one Primitive per
 * material, which merges equal vertices, and hangs the mesh on an existing node or a new one. The
 * nodes are held back until the end because later steps still add children and meshes to them.
 */
#include "bake/model/Export.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>

#include "bake/model/GlbFile.h"
#include "bake/model/Polygon.h"
#include "bake/model/Skeleton.h"

namespace qm::bake {
namespace {

using Use = GlbFile::Use;
constexpr const char* kUnlit = "KHR_materials_unlit";

template <int N>
void Append(std::vector<float>& numbers, glm::vec<N, float> vector) {
    for (int i = 0; i < N; ++i) numbers.push_back(vector[i]);
}

/// Seen from outside, a texture is upright and reads from left to right.
Vec2 BoxProjected(Vec3 point, Vec3 normal) {
    // The main axis is dropped and the other two become u and v, with v running down. Opposite
    // faces flip u so that neither is mirrored: (1, 2, 5) gives (-1, -2) on a face towards +z and
    // (1, -2) on one towards -z.
    switch (MainAxis(normal)) {
        case 0:
            return {normal.x > 0 ? point.z : -point.z, -point.y};
        case 1:
            return {point.x, normal.y > 0 ? -point.z : point.z};
        default:
            return {normal.z > 0 ? -point.x : point.x, -point.y};
    }
}

/// The vertices and triangles of one material, with equal vertices shared.
struct Primitive {
    void AddFacet(const Facet& facet, const Material& material, const Placement& pivot) {
        const Quat back = glm::inverse(pivot.rotation);
        std::vector<uint32_t> ring;
        for (Corner corner : facet.corners) {
            // The projection uses model space, before the pivot is taken off, so a texture does
            // not shift with it. The facet's normal gives all its corners the same axis, which
            // smoothed corner normals might not.
            const Vec2 uv = material.tile.x > 0 ? BoxProjected(corner.position, facet.normal) / material.tile : Vec2();
            corner.position = back * (corner.position - pivot.position);
            corner.normal = back * corner.normal;
            ring.push_back(AddVertex(corner, uv));
        }
        // A fan about the first corner. Corners run clockwise but glTF's fronts run
        // counter-clockwise, so 0 1 2 3 becomes 0 2 1 and 0 3 2. Corners merged into one vertex
        // would give a triangle without area, which is skipped.
        for (size_t i = 2; i < ring.size(); ++i) {
            if (ring[0] != ring[i] && ring[0] != ring[i - 1] && ring[i] != ring[i - 1])
                indices.insert(indices.end(), {ring[0], ring[i], ring[i - 1]});
        }
    }

    uint32_t AddVertex(const Corner& corner, Vec2 uv) {
        const auto [bones, blend] = corner.binding;
        std::vector<float> key;
        // Values are rounded so that tiny differences do not split a vertex: x = 0.123456 and
        // 0.123457 both become 12346. The values stored are those of the first corner met.
        Append(key, glm::round(corner.position * 1e5f));
        Append(key, glm::round(corner.normal * 1e3f));
        Append(key, glm::round(corner.color * 1e4f));
        Append(key, glm::round(uv * 1e4f));
        Append(key, Vec3(bones[0], bones[1], blend));
        // The size before insertion is the new vertex's index, so this number and the arrays below
        // grow in step.
        const auto [found, isNew] = known.try_emplace(key, known.size());
        if (!isNew) return found->second;
        Append(positions, MirrorX(corner.position));
        Append(normals, MirrorX(corner.normal));
        Append(colors, glm::clamp(corner.color, 0.f, 1.f));
        Append(uvs, uv);
        Append(weights, Vec4(1 - blend, blend, 0, 0));
        joints.insert(joints.end(), {static_cast<uint16_t>(bones[0]), static_cast<uint16_t>(bones[1]), 0, 0});
        return found->second;
    }

    std::map<std::vector<float>, uint32_t> known;
    std::vector<float> positions, normals, colors, uvs, weights;
    std::vector<uint16_t> joints;
    std::vector<uint32_t> indices;
};

/// One of the three things that a clip can change about a bone.
struct Channel {
    const char* path;
    int width;
    Vec4 (*read)(const Placement&);
};

constexpr Channel kChannels[] = {
    {"translation", 3, [](const Placement& p) { return Vec4(MirrorX(p.position), 0); }},
    {"rotation", 4,
     [](const Placement& p) {
         // glTF wants unit quaternions with w last.
         const Quat q = glm::normalize(MirrorX(p.rotation));
         return Vec4(q.x, q.y, q.z, q.w);
     }},
    {"scale", 3, [](const Placement& p) { return Vec4(p.scale, 0); }},
};

bool StaysAt(const Clip& clip, int bone, const Channel& channel, const Placement& placement) {
    return std::ranges::all_of(clip.frames, [&](const auto& frame) {
        return distance(channel.read(frame[bone]), channel.read(placement)) < 1e-5f;
    });
}

class Exporter {
public:
    Exporter(const Model& model, const std::string& path)
        : model(model), folder(std::filesystem::path(path).parent_path()) {}

    std::string Run() && {
        for (const Node& node : model.nodes) AddNode(node);
        for (const Mesh& mesh : model.meshes) AddMesh(mesh);
        // Nodes with a mesh were already listed as roots by AddMesh, and those with a parent are
        // reached through it.
        for (int i = 0; i < static_cast<int>(model.nodes.size()); ++i) {
            if (model.nodes[i].parent == kNoNode && !nodes[i].Find("mesh")) roots.push_back(i);
        }
        if (IsSkinned()) AddSkin();
        for (const Clip& clip : model.clips) AddClip(clip);
        file.Set("nodes", Data::From(nodes));
        file.Set("scene", Data::From(file.Add("scenes", Object({{"nodes", roots}}))));
        return std::move(file).Finish();
    }

private:
    bool IsSkinned() const { return !model.bindPositions.empty(); }

    void AddNode(const Node& node) {
        Data entry = Object({{"name", node.name}});
        for (const Channel& channel : kChannels) {
            const Vec4 value = channel.read(node.local);
            if (value == channel.read({})) continue;
            entry.Set(channel.path, channel.width == 4 ? Data::From(value) : Data::From(Vec3(value)));
        }
        if (node.parent != kNoNode) {
            // The parent must already be in the list. This reference is done with before
            // push_back, which may move the elements.
            Data& parent = nodes[node.parent];
            auto children = parent.Get("children", std::vector<int>());
            children.push_back(static_cast<int>(nodes.size()));
            parent.Set("children", Data::From(children));
        }
        nodes.push_back(std::move(entry));
    }

    /// A rigid mesh hangs on the node of its name, if there is one, and so turns about it.
    void AddMesh(const Mesh& mesh) {
        // Skinned vertices follow the bones rather than their node, so such a mesh gets a node of
        // its own.
        int node = IsSkinned() ? kNoNode : IndexOfName(model.nodes, mesh.name);
        // Vertices are stored relative to the node that will place them: with the node unturned at
        // x = 2, a corner at x = 3 is kept as 1 before x is negated.
        const Placement pivot = node == kNoNode ? Placement() : model.nodes[node].local;
        if (node == kNoNode) {
            node = static_cast<int>(nodes.size());
            AddNode({mesh.name});
        }
        std::map<int, Primitive> byMaterial;
        for (const Facet& facet : mesh.facets)
            byMaterial[facet.material].AddFacet(facet, model.materials[facet.material], pivot);
        std::vector<Data> primitives;
        for (const auto& [material, primitive] : byMaterial) primitives.push_back(AddPrimitive(primitive, material));
        nodes[node].Set("mesh",
                        Data::From(file.Add("meshes", Object({{"name", mesh.name}, {"primitives", primitives}}))));
        // Run adds the one skin later, so its index is 0.
        if (IsSkinned()) nodes[node].Set("skin", Data::From(0));
        roots.push_back(node);
    }

    Data AddPrimitive(const Primitive& primitive, int material) {
        // glTF requires the range of positions, hence the last argument.
        Data attributes = Object({{"POSITION", file.AddAccessor(primitive.positions, 3, Use::Vertices, true)},
                                  {"NORMAL", file.AddAccessor(primitive.normals, 3, Use::Vertices)},
                                  {"COLOR_0", file.AddAccessor(primitive.colors, 4, Use::Vertices)}});
        if (model.materials[material].tile.x > 0) {
            attributes.Set("TEXCOORD_0", Data::From(file.AddAccessor(primitive.uvs, 2, Use::Vertices)));
        }
        if (IsSkinned()) {
            attributes.Merge(Object({{"JOINTS_0", file.AddAccessor(primitive.joints, 4, Use::Vertices)},
                                     {"WEIGHTS_0", file.AddAccessor(primitive.weights, 4, Use::Vertices)}}));
        }
        if (!materials.contains(material)) materials[material] = AddMaterial(model.materials[material]);
        return Object({{"attributes", attributes},
                       {"indices", file.AddAccessor(primitive.indices, 1, Use::Indices)},
                       {"material", materials[material]}});
    }

    int AddMaterial(const Material& material) {
        Data surface = Object({{"metallicFactor", 0}, {"roughnessFactor", material.roughness}});
        if (!material.texture.empty()) {
            // For a file in the folder Models, "Textures/old wood.png" becomes
            // "../Textures/old%20wood.png", since the reference is a URI.
            const std::string uri = std::filesystem::path(material.texture).lexically_relative(folder).generic_string();
            const int image = file.Add("images", Object({{"uri", ReplaceAll(uri, " ", "%20")}}));
            surface.Set("baseColorTexture", Object({{"index", file.Add("textures", Object({{"source", image}}))}}));
        }
        Data entry = Object({{"name", material.name}, {"pbrMetallicRoughness", surface}});
        if (material.transparent) entry.Set("alphaMode", Json("BLEND"));
        if (material.doubleSided) entry.Set("doubleSided", Json(true));
        if (material.unlit) {
            entry.Set("extensions", Object({{kUnlit, Object({})}}));
            file.Set("extensionsUsed", Data::From(std::vector<std::string>{kUnlit}));
        }
        return file.Add("materials", entry);
    }

    void AddSkin() {
        std::vector<int> joints(model.bindPositions.size());
        std::iota(joints.begin(), joints.end(), 0);
        std::vector<float> matrices;
        for (const Vec3& position : model.bindPositions) {
            // Bones are bound without rotation or scale, so the inverse is just the opposite
            // shift: a bone at (1, 2, 0) lies at (-1, 2, 0) in the file and gives (1, -2, 0).
            const Mat4 inverse = Compose(-MirrorX(position), kNoRotation, kOne);
            for (int column = 0; column < 4; ++column) Append(matrices, inverse[column]);
        }
        file.Add("skins",
                 Object({{"joints", joints}, {"inverseBindMatrices", file.AddAccessor(matrices, 16, Use::Other)}}));
    }

    /// Every clip drives whatever any clip moves, so that one takes over from another completely.
    bool IsAnimated(int bone, const Channel& channel) const {
        const auto moves = [&](const Clip& clip) { return !StaysAt(clip, bone, channel, model.nodes[bone].local); };
        // The first bone's rotation is always written, so a clip in which nothing moves still has
        // the one channel that glTF asks for.
        return (bone == 0 && channel.width == 4) || std::ranges::any_of(model.clips, moves);
    }

    void AddClip(const Clip& clip) {
        std::vector<float> times;
        for (size_t i = 0; i < clip.frames.size(); ++i) {
            // The first frame falls on 0 and the last on the clip's end, so five frames in 2
            // seconds lie 0.5 apart. At least two frames are needed.
            times.push_back(clip.seconds * (static_cast<float>(i) / static_cast<float>(clip.frames.size() - 1)));
        }
        const int everyFrame = file.AddAccessor(times, 1, Use::Other, true);
        const int endsOnly = file.AddAccessor(std::vector{0.f, clip.seconds}, 1, Use::Other, true);
        std::vector<Data> samplers;
        std::vector<Data> channels;
        for (int bone = 0; bone < static_cast<int>(model.bindPositions.size()); ++bone) {
            for (const Channel& channel : kChannels) {
                if (!IsAnimated(bone, channel)) continue;
                // A channel that another clip moves may stand still in this one. Two keys at the
                // ends then replace the full track.
                const bool isStill = StaysAt(clip, bone, channel, clip.frames[0][bone]);
                // The sampler's index is the list's size before it is added below, so these two
                // steps must keep their order.
                channels.push_back(Object({{"sampler", static_cast<int>(samplers.size())},
                                           {"target", Object({{"node", bone}, {"path", channel.path}})}}));
                samplers.push_back(Object({{"input", isStill ? endsOnly : everyFrame},
                                           {"output", AddTrack(clip, bone, channel, isStill ? 2 : times.size())}}));
            }
        }
        file.Add("animations", Object({{"name", clip.name}, {"samplers", samplers}, {"channels", channels}}));
    }

    int AddTrack(const Clip& clip, int bone, const Channel& channel, size_t count) {
        std::vector<float> numbers;
        Vec4 last{};
        for (size_t i = 0; i < count; ++i) {
            const Vec4 value = channel.read(clip.frames[i][bone]);
            // A quaternion and its negative are the same rotation, so the sign nearer to the
            // previous key is chosen and blending takes the short way: after (0, 0, 0, 1), the
            // value (0, 0, 0.1, -0.99) is written as (0, 0, -0.1, 0.99). The first key is kept, as
            // its product with zero is not negative.
            last = channel.width == 4 && dot(value, last) < 0 ? -value : value;
            for (int part = 0; part < channel.width; ++part) numbers.push_back(last[part]);
        }
        return file.AddAccessor(numbers, channel.width, Use::Other);
    }

    const Model& model;
    std::filesystem::path folder;
    GlbFile file;
    std::vector<Data> nodes;
    std::vector<int> roots;
    /// From the model's materials to those in the file, which has only the ones in use.
    std::map<int, int> materials;
};

}  // namespace

std::string ExportGlb(const Model& model, const std::string& path) { return Exporter(model, path).Run(); }

}  // namespace qm::bake
