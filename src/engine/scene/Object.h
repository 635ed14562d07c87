// A thing in the scene: a named transform with children and components.
// Searches give a `Ref`, so one that found nothing tests false and throws when used.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace qm {

enum class Search { ActiveOnly, IncludeInactive };

class Object final : public Transform {
public:
    /// An empty, active object; at the top of the scene when there is no parent.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view value) const { return tag == value; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }
    /// For this object and all below it.
    void SetLayerBelow(Layer value);

    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return active; }
    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    /// With its children, at the end of the frame.
    void Destroy();
    /// Only for an object at the top of the scene; what lies below it stays with it.
    void KeepAcrossScenes() { kept = true; }
    bool IsKept() const { return kept; }

    /// Empty at the top of the scene.
    Ref<Object> Parent() const { return parent && !parent->isTop ? parent : nullptr; }
    /// The topmost of this object and its ancestors.
    Object& Root();
    /// It becomes the last child. An empty parent means the top of the scene.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A snapshot, so the loop's body may change the hierarchy.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Makes it the last of its siblings, which UI draws on top.
    void BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Follows names of children joined by "/", active or not. "." stays and ".." goes up.
    Ref<Object> Find(std::string_view path);
    /// Like `Find`, but each name may lie anywhere below the last; the shallowest wins.
    Ref<Object> FindBelow(std::string_view path);
    /// Calls `visit` for this object and all below it, parents first. It must not change the hierarchy.
    void ForEach(Search search, const std::function<void(Object&)>& visit);

    /// Its `Awake` runs at once if the object is active, after `setUp`.
    template <class T>
    T& Add(const std::function<void(T&)>& setUp = nullptr) {
        T& component = static_cast<T&>(Attach(ComponentType::Of<T>()));
        if (setUp) setUp(component);
        static_cast<Component&>(component).Sync();
        return component;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        Collect(matches);
        return matches;
    }
    /// On this object or the nearest ancestor.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetAbove<T>();
    }
    /// On this object or below it, depth first. `search` applies to what lies below.
    template <class T>
    Ref<T> GetBelow(Search search = Search::ActiveOnly) const {
        Ref<T> match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) {
            if (children[i]->IsCoveredBy(search)) match = children[i]->GetBelow<T>(search);
        }
        return match;
    }
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> matches;
        ForEach(search, [&](const Object& object) { object.Collect(matches); });
        return matches;
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    /// Calls the operation on every component that made one of this name `Callable`. False when none did.
    bool Call(std::string_view operation, const Data& argument = {});

private:
    friend class Assembly;
    friend class Lifecycle;
    friend class World;

    Object() = default;
    static std::unique_ptr<Object> MakeTop();

    template <class T>
    void Collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
        }
    }
    bool IsCoveredBy(Search search) const { return activeSelf || search == Search::IncludeInactive; }

    Component& Attach(const ComponentType& type);
    void Free(Component& component);
    /// Runs no hooks: `Settle` does.
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    /// Tells the components of a new parent and of any change in activity that comes with it.
    void Settle(Keep keep);
    void AnnounceParent(Keep keep);
    void SyncActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    /// From here on nothing wakes below this object.
    void MarkDying();
    void InvalidateChildren() override;

    std::string name;
    std::string tag;
    Layer layer;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool kept = false;
    bool dying = false;
    bool isTop = false;
};

template <class T>
Ref<T> Component::Get() const {
    return owner->Get<T>();
}

namespace detail {
Object& ResolvePath(const Data& path, const ReadContext& context);
}

/// Content writes a path to the object, or to the object that carries the component: see docs/content.md.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& ref, const ReadContext& context) {
        if (data.IsNull()) {
            ref = nullptr;
        } else if constexpr (std::derived_from<Object, T>) {
            ref = &detail::ResolvePath(data, context);
        } else {
            ref = detail::ResolvePath(data, context).Get<T>();
            if (!ref) data.Fail("'{}' has no {}", data.Text(), TypeName(typeid(T)));
        }
    }
};

/// Shows or hides an object that a template may leave out.
inline void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace qm
