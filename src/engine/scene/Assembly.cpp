/*
 * Makes trees of objects, from a template or from a living original, and puts finished ones into
 * the world. Both ways of making take two passes: the first creates bare objects and components
 * and notes them in a list, and the second goes through that list to fill in the fields. A tree
 * belongs to its caller until `Place` or `PlaceChildren` hands it to a parent.
 */
#include "engine/scene/Assembly.h"

#include <unordered_map>

#include "engine/scene/World.h"

namespace qm {
namespace {

void ReadFields(Component& component, const Data& given) {
    const FieldList& fields = component.Type().fields();
    std::optional<Data> completed;
    for (const auto& field : fields.All()) {
        // A reference that the content leaves out is filled in by name, if the owner has something
        // below it that is called the same as the field. An entry that is given stays as it is.
        if (!field->isReference || given.Find(field->name) || !component.Owner().FindBelow(field->name)) continue;
        // `given` belongs to the template, so the additions go into a copy, made only when the
        // first one is needed.
        if (!completed) completed = given;
        completed->Set(field->name, Data(Data::Kind::Text, field->name, given.location));
    }
    fields.Read(component.Record(), completed ? *completed : given, {.origin = &component.Owner()});
}

}  // namespace

// Fields are read once every object and component exists, so they can refer to any of them.
std::unique_ptr<Object> Assembly::Build(const Template::Node& root, Layer inherited) {
    Unread unread;
    std::unique_ptr<Object> object = BuildBare(root, inherited, unread);
    for (const auto& [component, fields] : unread) ReadFields(*component, *fields);
    return object;
}

std::unique_ptr<Object> Assembly::BuildBare(const Template::Node& node, Layer inherited, Unread& unread) {
    std::unique_ptr<Object> object(new Object);
    object->name = node.name;
    object->tag = node.tag;
    // A node without a layer takes the one settled for its parent, so a layer set high in the tree
    // reaches down until a node sets its own.
    object->layer = node.layer.value_or(inherited);
    object->activeSelf = node.active;
    object->SetLocalPose(node.position, node.rotation, node.scale);
    for (const Template::Node::Part& part : node.parts) {
        Component& component = object->Attach(*part.type);
        component.enabled = part.enabled;
        unread.emplace_back(&component, &part.fields);
    }
    for (const Template::Node& child : node.children) object->Adopt(BuildBare(child, object->layer, unread));
    return object;
}

std::unique_ptr<Object> Assembly::Copy(Object& original) {
    Pairs pairs;
    std::unique_ptr<Object> object = CopyBare(original, pairs);
    const std::unordered_map<Tracked*, Tracked*> copies(pairs.begin(), pairs.end());
    // A reference to something inside the copied tree moves to its counterpart. One that points
    // outside the tree keeps its target.
    const Relink relink = [&](Tracked* target) { return copies.contains(target) ? copies.at(target) : target; };
    for (const auto& [from, to] : pairs) {
        auto* component = dynamic_cast<Component*>(from);
        // `to` is cast to the start of the complete component, just as `Record` does, because the
        // fields work from that address.
        if (component) component->Type().fields().Copy(component->Record(), dynamic_cast<void*>(to), relink);
    }
    return object;
}

std::unique_ptr<Object> Assembly::CopyBare(Object& original, Pairs& pairs) {
    std::unique_ptr<Object> object(new Object);
    object->name = original.name;
    object->tag = original.tag;
    object->layer = original.layer;
    object->activeSelf = original.activeSelf;
    object->SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
    pairs.emplace_back(&original, object.get());
    for (const auto& component : original.components) {
        Component& copy = object->Attach(component->Type());
        copy.enabled = component->enabled;
        pairs.emplace_back(component.get(), &copy);
    }
    for (const auto& child : original.children) object->Adopt(CopyBare(*child, pairs));
    return object;
}

Object& Assembly::Place(std::unique_ptr<Object> object, const Placement& placement) {
    // Adopted first, so that the position and rotation are set on an object that already has its
    // parent.
    Object& placed = (placement.parent ? *placement.parent : World::Current().Top()).Adopt(std::move(object));
    if (placement.position) placed.SetPosition(*placement.position);
    if (placement.rotation) placed.SetRotation(*placement.rotation);
    placed.activeSelf = placement.active.value_or(placed.activeSelf);
    placed.Settle(placement.position ? Keep::World : Keep::Local);
    return placed;
}

void Assembly::PlaceChildren(std::unique_ptr<Object> holder) {
    std::vector<Ref<Component>> waking;
    for (const Ref<Object>& child : holder->Children()) {
        World::Current().Top().Adopt(child->Detach());
        child->AnnounceParent(Keep::Local);
        child->SpreadActivity(waking);
    }
    // The loop above only gathers these. Syncing them here lets an `Awake` find siblings that come
    // after its own object.
    for (const Ref<Component>& component : waking) component->Sync();
}

}  // namespace qm
