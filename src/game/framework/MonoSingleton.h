// The bases of the game's long-lived services: one instance of each, reached from anywhere, found in the scene or
// made on first use.
#pragma once

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace qm {

/// A component that exists once. Its object is kept across scenes when it comes up; a service that comes up in a way
/// of its own keeps itself.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        const std::scoped_lock lock(lockItem);
        if (!instance) instance = FindOrMake();
        return *instance;
    }

protected:
    void Awake() override { Owner().Root().KeepAcrossScenes(); }
    /// A service that has its own destroy step calls this one too.
    void OnDestroy() override {
        const std::scoped_lock lock(lockItem);
        if (instance.Get() == this) instance = nullptr;
    }

private:
    static Ref<T> FindOrMake() {
        const std::vector<Ref<T>> found = Scene::FindComponents<T>();
        if (found.size() > 1) Log::Error("{}的实例在当前场景不唯一", TypeName(typeid(T)));
        if (!found.empty()) return found.front();
        return Object::Create(TypeName(typeid(T))).template Add<T>();
    }

    static inline std::recursive_mutex lockItem;
    static inline Ref<T> instance;
};

/// The same for a plain object, which must have a private constructor without arguments and befriend this class.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "a singleton's constructor must be private");
        const std::scoped_lock lock(lockItem);
        if (!instance) instance.reset(new T());
        return *instance;
    }

private:
    static inline std::mutex lockItem;
    static inline std::unique_ptr<T> instance;
};

/// A map from a first key to maps from a second key.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    /// Makes nothing.
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace qm
