// A model as it is handed to the glTF writer. Everything is still in the game's left-handed space.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace qm::bake {

inline constexpr int kNoNode = -1;

/// How much up to two bones move a point.
struct Binding {
    std::array<int, 2> bones{0, 0};
    /// The second bone's share.
    float blend = 0;
};

struct Corner {
    Vec3 position{};
    Vec3 normal{};
    /// Linear.
    Vec4 color{1};
    Binding binding;
};

/// A convex face. Its corners run clockwise as seen from outside.
struct Facet {
    std::vector<Corner> corners;
    Vec3 normal{};
    int material = 0;
};

struct Mesh {
    std::string name;
    std::vector<Facet> facets;
};

struct Material {
    std::string name;
    /// A path in the output folder, or empty.
    std::string texture;
    /// Metres that one repeat of a texture covers. Zero gives no texture coordinates.
    Vec2 tile{};
    float roughness = 1;
    bool unlit = false;
    bool transparent = false;
    bool doubleSided = false;
};

struct Placement {
    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

struct Node {
    std::string name;
    int parent = kNoNode;
    Placement local;
};

/// Evenly spaced samples from the clip's start to its end, each with a placement for every bone.
struct Clip {
    std::string name;
    float seconds = 0;
    std::vector<std::vector<Placement>> frames;
};

struct Model {
    /// The bones come first, and a parent before its children.
    std::vector<Node> nodes;
    /// Where each bone was when the shapes were bound to it. Empty for a rigid model.
    std::vector<Vec3> bindPositions;
    std::vector<Mesh> meshes;
    std::vector<Material> materials;
    std::vector<Clip> clips;
};

/// The index of the element with that name, or -1.
int IndexOfName(const auto& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace qm::bake
