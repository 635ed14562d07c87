/*
 * Keeps the scene as a tree in which each parent owns its children, and keeps every object's
 * activity in step with its ancestors. Moving an object detaches it, adopts it elsewhere and only
 * then settles it, so component hooks run on a finished tree. Changes in activity work likewise:
 * the flags of a whole branch are set first, and the affected components are synced afterwards.
 * Destroying only queues an object with the world's Lifecycle. The searches by path at the end
 * serve both game code and the references in content.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

Object* ChildNamed(const Object& object, std::string_view name) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).Name() == name) return &object.Child(i);
    }
    return nullptr;
}

}  // namespace

Object& Object::Create(std::string name, Ref<Object> parent) {
    // The parent owns the object from here on. A new object starts inactive, and Settle switches
    // it on if its parent is active.
    Object& object = (parent ? *parent : World::Current().Top()).Adopt(std::unique_ptr<Object>(new Object));
    object.name = std::move(name);
    object.Settle(Keep::Local);
    return object;
}

// With no parent, SpreadActivity would work out that the top is inactive, so its flag is set here
// by hand.
std::unique_ptr<Object> Object::MakeTop() {
    std::unique_ptr<Object> top(new Object);
    top->isTop = true;
    top->active = true;
    return top;
}

Object::~Object() {
    // No destructor below may reach something that is half gone.
    Expire();
    // The members go after this body, components before children, so all components here have
    // expired before the first is destroyed.
    for (const auto& component : components) component->Expire();
}

// Parent() is empty just below the top, which ends the recursion and keeps the top's own name out:
// "Barrel" in "Rifle" gives "Rifle/Barrel".
std::string Object::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

void Object::SetLayerBelow(Layer value) {
    ForEach(Search::IncludeInactive, [=](Object& object) { object.layer = value; });
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) SyncActivity();
}

void Object::SyncActivity() {
    // Components are collected before any is synced, because a hook may change the very tree that
    // SpreadActivity walks.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const Ref<Component>& component : affected) component->Sync();
}

void Object::SpreadActivity(std::vector<Ref<Component>>& affected) {
    // The parent's flag is already the new one, since the walk goes from parents to children.
    const bool shouldBeActive = activeSelf && !dying && parent && parent->active;
    // What lies below depends on this flag alone, so a branch can be skipped when it stays the
    // same. A child that is itself switched off thus shields its descendants when the parent is
    // switched on.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Object::Destroy() { World::Current().GetLifecycle().Doom(*this); }

// Sets the flags directly, without stopping routines or syncing components. Afterwards
// SpreadActivity can no longer switch these objects on, and SetParent ignores them.
void Object::MarkDying() {
    ForEach(Search::IncludeInactive, [](Object& object) {
        object.dying = true;
        object.active = false;
    });
}

Object& Object::Root() { return Parent() ? parent->Root() : *this; }

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    Object& target = newParent ? *newParent : World::Current().Top();
    // Asking for the present parent changes nothing, not even the place among the siblings.
    if (&target == parent || dying) return;
    // IsWithin is true for the object itself, so this also refuses an object as its own parent. A
    // cycle would cut the branch off from the tree and leave it owning itself.
    if (target.IsWithin(*this)) throw std::logic_error(Format("'{}' cannot lie below itself", name));
    // The world values must be read before Detach, which clears the parent space.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Vec3 scale = Scale();
    target.Adopt(Detach());
    if (keep == Keep::World) {
        // Below a parent that is scaled to nothing, no scale would keep the size.
        const Vec3 above = target.Scale();
        // Local scale is world scale divided by the new parent's: 3 below a parent of 2 becomes
        // 1.5.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = above[axis] == 0 ? LocalScale()[axis] : scale[axis] / above[axis];
        SetLocalScale(scale);
        SetPosition(position);
        SetRotation(rotation);
    }
    Settle(keep);
}

void Object::Settle(Keep keep) {
    // Components hear of the new parent before any change in activity reaches them. Only this
    // object's own components are told, not those below it.
    AnnounceParent(keep);
    SyncActivity();
}

void Object::AnnounceParent(Keep keep) {
    for (const Ref<Component>& component : GetAll<Component>()) {
        component->Guard("OnParentChanged", [&] { component->OnParentChanged(keep); });
    }
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    // Objects directly below the top get no parent space, so the top takes no part in their
    // transforms.
    child->SetParentSpace(isTop ? nullptr : this);
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller receives the ownership, and dropping the result destroys the object
// and all below it.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    SetParentSpace(nullptr);
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) refs.emplace_back(child.get());
    return refs;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    // BringToFront passes the largest int, which becomes 3 among four children.
    const auto to = parent->children.begin() + Clamp(index, 0, parent->ChildCount() - 1);
    if (from < to) {
        // The others keep their order: in A B C D, moving A to 2 gives B C A D, and the branch
        // below moves D to 1 as A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Ref<Object> Object::Find(std::string_view path) {
    Object* at = this;
    for (const std::string_view step : Split(path, '/')) {
        // Going up from an object just below the top gives null and ends the search. Among
        // children of the same name the first wins.
        if (step != ".") at = step == ".." ? at->Parent().Get() : ChildNamed(*at, step);
        if (!at) return nullptr;
    }
    return at;
}

// Searches level by level for the first name, then looks for the rest of the path below each
// match. If "Rifle/Barrel" meets a Rifle without a Barrel, the search goes on to the next Rifle.
// The starting object's own name is not compared.
Ref<Object> Object::FindBelow(std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Object*> queue{this};
    // The queue grows during the loop, so it is walked by index.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == path.substr(0, slash)) {
                const Ref<Object> found =
                    slash == std::string_view::npos ? child.get() : child->FindBelow(path.substr(slash + 1));
                if (found) return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Object::ForEach(Search search, const std::function<void(Object&)>& visit) {
    // The starting object is visited even if it is inactive. Below it, an inactive child hides its
    // whole branch from ActiveOnly.
    visit(*this);
    for (const auto& child : children) {
        if (child->IsCoveredBy(search)) child->ForEach(search, visit);
    }
}

bool Object::Call(std::string_view operation, const Data& argument) {
    bool heard = false;
    for (const Ref<Component>& component : GetAll<Component>()) {
        const Operation* found = component->Type().fields().FindOperation(operation);
        if (!found) continue;
        // Counts as heard once the operation exists, whatever comes of the call.
        heard = true;
        component->Guard(operation, [&] { found->call(component->Record(), argument, {.origin = this}); });
    }
    return heard;
}

// Runs no hooks. Owner and type are set only after the constructor has run, so a component cannot
// use them there.
Component& Object::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.make());
    component.owner = this;
    component.type = &type;
    return component;
}

void Object::Free(Component& component) {
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held until the end of this method, so the component has left the list and expired before its
    // destructor runs. It must be one of this object's own.
    const std::unique_ptr<Component> freed = std::move(*place);
    components.erase(place);
    freed->Expire();
}

void Object::InvalidateChildren() {
    for (const auto& child : children) child->Invalidate();
}

Object& detail::ResolvePath(const Data& path, const ReadContext& context) {
    auto* origin = dynamic_cast<Object*>(context.origin);
    if (!origin) path.Fail("there are no objects to refer to here");
    Ref<Object> found = origin->Find(path.Text());
    // Widens the search one ancestor at a time, so the nearest match wins. From "Turret" in
    // "Tank", the path "Tank" is found as the name of the second scope. The climb ends at the
    // root, so other roots are not searched.
    for (Ref<Object> scope = origin; scope && !found; scope = scope->Parent()) {
        found = scope->FindBelow(path.Text());
        if (!found && scope->Name() == path.Text()) found = scope;
    }
    if (!found) path.Fail("there is no object '{}' near '{}'", path.Text(), origin->Path());
    return *found;
}

}  // namespace qm
