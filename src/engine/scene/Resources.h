// The resource store: files below a few root folders, loaded by path and type and then shared.
// A path has no suffix ("Audio/click"); "Models/Rifle#Barrel" names something inside a file.
#pragma once

#include <typeindex>

#include "engine/core/Fields.h"

namespace qm {

/// A shared resource. Using an empty one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Asset(Asset<Derived> other) : pointer(std::move(other.pointer)) {}

    T* Get() const { return pointer.get(); }
    T& operator*() const {
        if (!pointer) ThrowEmpty(typeid(T*));
        return *pointer;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return pointer != nullptr; }
    bool operator==(const Asset&) const = default;

private:
    template <class>
    friend class Asset;

    std::shared_ptr<T> pointer;
};

/// One that is made in code rather than loaded.
template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// What a loader is handed.
struct ResourceFile {
    std::string Read() const;
    Data ReadYaml() const { return Data::FromYaml(Read(), file); }
    /// The last part of the path: "click".
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    /// "Audio/click"
    std::string path;
    /// What followed "#", if anything.
    std::string fragment;
    /// Where it lies on the disk.
    std::string file;
};

/// How files with one suffix become one type. Defining one as a constant registers it:
///
///     const ResourceFormat kClips = ResourceFormat::Of<AudioClip>(".wav", LoadWav);
class ResourceFormat {
public:
    template <class T>
    using Loader = std::shared_ptr<T> (*)(const ResourceFile&);

    template <class T>
    static ResourceFormat Of(std::string suffix, Loader<T> load) {
        return {typeid(T), std::move(suffix), false, load};
    }
    /// A YAML file that holds T's fields.
    template <Described T>
    static ResourceFormat Of(std::string suffix) {
        return Of<T>(std::move(suffix), [](const ResourceFile& file) {
            auto resource = std::make_shared<T>();
            ReadInto(file.ReadYaml(), *resource);
            return resource;
        });
    }
    /// For paths with a "#". The loader gives null when the file holds no such thing.
    template <class T>
    static ResourceFormat Inside(std::string suffix, Loader<T> load) {
        return {typeid(T), std::move(suffix), true, load};
    }

    ResourceFormat(const ResourceFormat&) = delete;

    const std::type_index type;
    const std::string suffix;
    const bool takesFragment;
    const std::function<std::shared_ptr<void>(const ResourceFile&)> load;

private:
    ResourceFormat(std::type_index type, std::string suffix, bool takesFragment,
                   std::function<std::shared_ptr<void>(const ResourceFile&)> load);
};

/// A ".csv" or ".txt" file as it stands.
struct TextFile {
    std::string text;
    std::string file;
};

namespace Resources {

/// Earlier folders hide later ones.
void SetRoots(std::vector<std::string> folders);

namespace detail {
std::shared_ptr<void> Find(const std::type_info& type, std::string_view path);
std::shared_ptr<void> Require(const std::type_info& type, std::string_view path, const Data& blame);
std::shared_ptr<void> Load(const std::type_info& type, std::string_view path);
}  // namespace detail

/// A missing or broken resource is reported as a fault and gives an empty asset.
template <class T>
Asset<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Load(typeid(T), path));
}
/// A missing or broken resource throws a `ContentError`; a missing one is laid at the door of `blame`.
template <class T>
Asset<T> Require(std::string_view path, const Data& blame = {}) {
    return std::static_pointer_cast<T>(detail::Require(typeid(T), path, blame));
}
/// Loads it to find out, so a broken one throws.
template <class T>
bool Exists(std::string_view path) {
    return detail::Find(typeid(T), path) != nullptr;
}

struct Listing {
    std::string path;
    const ResourceFormat* format;

    /// Throws when the file is broken.
    void Load() const;
};
/// Every file in the roots that some format reads, once for each such format.
std::vector<Listing> ListAll();

/// Forgets what nothing else refers to.
void ReleaseUnused();
void ReleaseAll();

}  // namespace Resources

/// Content writes a path, or for a described type its fields in place.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const Data& data, Asset<T>& asset, const ReadContext& context) {
        if constexpr (Described<T>) {
            if (data.IsMap()) {
                asset = MakeAsset<T>();
                ReadInto(data, *asset, context);
                return;
            }
        }
        asset = data.IsNull() ? nullptr : Resources::Require<T>(data.Text(), data);
    }
};

}  // namespace qm
