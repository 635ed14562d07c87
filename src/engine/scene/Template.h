// A plan for an object with its children and components, and the ways to make objects from plans and from each other.
// docs/content.md describes the format.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace qm {

class Template {
public:
    /// One node with everything that it extends worked in.
    struct Node {
        struct Part {
            /// The type's name, and what follows "#" if the node has several of that type.
            std::string key;
            const ComponentType* type = nullptr;
            Data fields;
            bool enabled = true;
        };

        /// What an extending template calls it.
        std::string key;
        std::string name;
        std::string tag;
        /// Its parent's, unless given.
        std::optional<Layer> layer;
        bool active = true;
        Vec3 position;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        std::vector<Part> parts;
        std::vector<Node> children;
    };

    /// `name` serves unless the source gives one. Throws a `ContentError` for a wrong source.
    Template(std::string name, Data source);

    const std::string& Name() const { return root.name; }
    const Node& Root() const { return root; }
    /// The root, with other values for some of the parameters.
    Node With(const Data& arguments) const;

    /// Makes the objects and throws them away unwoken, which loads all that they name. Throws what is wrong.
    void Check() const;

private:
    std::string defaultName;
    Data source;
    Node root;
};

/// What is not given stays as in the original, relative to the new parent.
struct Placement {
    Ref<Object> parent;
    /// In the world's space.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<bool> active;
};

/// The new object is in place before anything on it wakes. Throws a `ContentError` for a wrong template.
Object& Instantiate(const Asset<Template>& source, const Placement& placement = {});
/// Copies the described fields only. References among the copied objects lead to the copies.
Object& Duplicate(Object& original, const Placement& placement = {});

}  // namespace qm
