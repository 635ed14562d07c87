/*
 * Turns a source into a tree of nodes with inheritance, parameters and repeats worked out, and
 * makes objects from that tree. With fills in the parameters, Resolve starts from the extended
 * template's node if there is one, and Apply lays the source's entries over it, going down through
 * ApplyChild for the children. That is how a source changes or removes what its base brought.
 * Building and placing the objects is left to Assembly.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/core/Parameters.h"
#include "engine/scene/Assembly.h"

namespace qm {
namespace {

using Node = Template::Node;

std::string BeforeHash(std::string_view key) { return std::string(key.substr(0, key.find('#'))); }
bool SaysRemove(const Data& data) { return data.IsScalar() && data.Text() == "remove"; }

void Apply(Node& node, const Data& data);

Node Resolve(const Data& data) {
    Node node;
    const Data* arguments = data.Find("with");
    if (const Data* base = data.Find("extends")) {
        const Asset<Template> extended = Resources::Require<Template>(base->Text(), *base);
        // Root() is already resolved with the default parameters; arguments make the extended
        // template resolve its source anew.
        node = arguments ? extended->With(*arguments) : extended->Root();
        node.key.clear();
    }
    Apply(node, data);
    return node;
}

void ApplyComponent(Node& node, const std::string& key, const Data& data) {
    auto part = std::ranges::find(node.parts, key, &Node::Part::key);
    if (SaysRemove(data)) {
        if (part == node.parts.end()) data.Fail("there is no {} to remove", key);
        node.parts.erase(part);
        return;
    }
    if (part == node.parts.end()) {
        const ComponentType* type = ComponentType::Named(BeforeHash(key));
        if (!type) data.Fail("there is no component '{}'", BeforeHash(key));
        part = node.parts.insert(part, {key, type, Data(Data::Kind::Map, {}, data.location)});
    }
    if (data.Entries().empty()) return;
    part->fields.Merge(data);
    part->enabled = data.Get("enabled", part->enabled);
    // enabled belongs to the part, not to the component's fields, so it is taken out again after
    // the merge.
    part->fields.Remove("enabled");
}

/// The node whose child the path's last name is, with each name anywhere below the last.
Node* FindParentOf(Node& top, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Node*> queue{&top};
    // Breadth first, so the match nearest the top wins; one below which the rest of the path is
    // not found is passed over. For "Arm/Hand" with Arm > Wrist > Hand, Arm matches first, then
    // the search below it meets Hand and returns Wrist.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (Node& child : queue[next]->children) {
            if (child.key == path.substr(0, slash)) {
                Node* found =
                    slash == std::string_view::npos ? queue[next] : FindParentOf(child, path.substr(slash + 1));
                if (found) return found;
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void ApplyChild(Node& node, std::string_view key, const Data& data) {
    // A path must lead to a node that exists. "/Hand" looks for it at any depth, while plain
    // "Hand" means a direct child, which is added if absent.
    if (const size_t slash = key.rfind('/'); slash != std::string_view::npos) {
        Node* parent = FindParentOf(node, key.substr(key.starts_with('/') ? 1 : 0));
        if (!parent) data.Fail("there is no '{}' to change", key);
        ApplyChild(*parent, key.substr(slash + 1), data);
        return;
    }
    const auto existing = key.empty() ? node.children.end() : std::ranges::find(node.children, key, &Node::key);
    const bool exists = existing != node.children.end();
    if (SaysRemove(data)) {
        if (!exists) data.Fail("there is no '{}' to remove", key);
        node.children.erase(existing);
    } else if (exists && !data.Find("extends")) {
        Apply(*existing, data);
    } else {
        // With extends, an existing child is replaced whole but keeps its place among its
        // siblings.
        Node& child = exists ? * existing = Resolve(data) : node.children.emplace_back(Resolve(data));
        // A child without a key goes by its name, so that an extending template can address it.
        child.key = key.empty() ? child.name : key;
        if (!key.empty() && !data.Find("name")) child.name = BeforeHash(key);
    }
}

void ApplyRepeatedChild(Node& node, const std::string& key, const Data& data) {
    const Data* repeat = data.Find("repeat");
    if (!repeat) {
        ApplyChild(node, key, data);
        return;
    }
    // With a repeat of 3, the key "Lamp" becomes "Lamp#1" to "Lamp#3", and all three are named
    // "Lamp" unless the data gives a name. A key that changes with the index is already distinct
    // and gets no suffix. A count below 1 adds nothing.
    for (int index = 1, count = repeat->As<int>(); index <= count; ++index) {
        Data params;
        params.Set("index", Data::From(index));
        Data copy = data;
        copy.Remove("repeat");
        Substitute(copy, params);
        const std::string numbered = Interpolate(key, params);
        ApplyChild(node, numbered == key && !key.empty() ? Format("{}#{}", key, index) : numbered, copy);
    }
}

void ApplyChildren(Node& node, const Data& children) {
    if (children.IsList()) {
        for (const Data& child : children.Items()) ApplyRepeatedChild(node, "", child);
    } else {
        for (const auto& [key, child] : children.Entries()) ApplyRepeatedChild(node, key, child);
    }
}

void Apply(Node& node, const Data& data) {
    // A key outside the fixed ones is taken for a component, so a misspelt one fails in
    // ApplyComponent as an unknown type.
    for (const auto& [key, value] : data.Entries()) {
        // clang-format off
        if (key == "name") ReadInto(value, node.name);
        else if (key == "tag") ReadInto(value, node.tag);
        else if (key == "layer") ReadInto(value, node.layer);
        else if (key == "active") ReadInto(value, node.active);
        else if (key == "position") ReadInto(value, node.position);
        else if (key == "rotation") ReadInto(value, node.rotation);
        else if (key == "scale") ReadInto(value, node.scale);
        else if (key == "children") ApplyChildren(node, value);
        else if (key == "with" && !data.Find("extends")) value.Fail("'with' needs 'extends'");
        else if (key != "extends" && key != "with") ApplyComponent(node, key, value);
        // clang-format on
    }
}

std::shared_ptr<Template> LoadTemplate(const ResourceFile& file) {
    return std::make_shared<Template>(file.Name(), file.ReadYaml());
}

const ResourceFormat kTemplates = ResourceFormat::Of<Template>(".yaml", LoadTemplate);

}  // namespace

// With reads defaultName and source, so root must stay declared after both: members are
// initialised in the order of declaration.
Template::Template(std::string name, Data source)
    : defaultName(std::move(name)), source(std::move(source)), root(With({})) {}

Node Template::With(const Data& arguments) const {
    const Data data = WithParameters(source, arguments, defaultName);
    Node node = Resolve(data);
    // Replaces a name that came from an extended template too: only a name in the source itself
    // outranks the default.
    if (!data.Find("name")) node.name = defaultName;
    return node;
}

void Template::Check() const { Assembly::Build(root, Layer()); }

Object& Instantiate(const Asset<Template>& source, const Placement& placement) {
    const Layer inherited = placement.parent ? placement.parent->GetLayer() : Layer();
    return Assembly::Place(Assembly::Build(source->Root(), inherited), placement);
}

Object& Duplicate(Object& original, const Placement& placement) {
    return Assembly::Place(Assembly::Copy(original), placement);
}

}  // namespace qm
