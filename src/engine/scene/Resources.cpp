/*
 * Finds resources by type and path, loads them through the registered formats and shares them from
 * a cache. Each lookup goes through FindOrLoad, which tries the cache, then the roots in order.
 * Keys being loaded are tracked, so that a resource that needs itself is reported instead of
 * recursing without end.
 */
#include "engine/scene/Resources.h"

#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace qm {
namespace {

using Key = std::pair<std::type_index, std::string>;

std::vector<std::string> roots;
std::map<Key, std::shared_ptr<void>> cache;
std::set<Key> loading;

// Formats register themselves from constants in various source files, whose order of
// initialisation is not fixed. A static inside a function exists by the time the first one asks
// for it.
std::vector<const ResourceFormat*>& Formats() {
    static std::vector<const ResourceFormat*> formats;
    return formats;
}

std::shared_ptr<void> LoadFromDisk(const Key& key) {
    const size_t hash = key.second.find('#');
    const bool hasFragment = hash != std::string::npos;
    // "Models/Rifle#Barrel" becomes the path "Models/Rifle" and the fragment "Barrel".
    ResourceFile file{key.second.substr(0, hash), hasFragment ? key.second.substr(hash + 1) : ""};
    if (!Files::IsContained(file.path)) return nullptr;
    for (const std::string& root : roots) {
        for (const ResourceFormat* format : Formats()) {
            if (format->type != key.first || format->takesFragment != hasFragment) continue;
            file.file = root + '/' + file.path + format->suffix;
            // The first file that exists decides, even when its loader gives null; later roots are
            // not tried then.
            if (Files::Exists(file.file)) return format->load(file);
        }
    }
    return nullptr;
}

std::shared_ptr<void> FindOrLoad(const Key& key) {
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    // A loader has come back to its own key. Null ends the recursion here, while Require checks
    // for this beforehand to give a better message.
    if (loading.contains(key)) return nullptr;

    struct InProgress {
        // A destructor does this so that the key is also removed when the loader throws. Nested
        // loads leave the iterator valid, as a set keeps its other entries in place.
        ~InProgress() { loading.erase(entry); }
        std::set<Key>::iterator entry;
    } const inProgress{loading.insert(key).first};
    std::shared_ptr<void> resource = LoadFromDisk(key);
    // A missing resource is not remembered, so a file added later is still found.
    if (resource) cache[key] = resource;
    return resource;
}

std::shared_ptr<TextFile> LoadText(const ResourceFile& file) {
    return std::make_shared<TextFile>(TextFile{file.Read(), file.file});
}

const ResourceFormat kTables = ResourceFormat::Of<TextFile>(".csv", LoadText);
const ResourceFormat kTexts = ResourceFormat::Of<TextFile>(".txt", LoadText);

}  // namespace

std::string ResourceFile::Read() const { return Files::Read(file); }

ResourceFormat::ResourceFormat(std::type_index type, std::string suffix, bool takesFragment,
                               std::function<std::shared_ptr<void>(const ResourceFile&)> load)
    : type(type), suffix(std::move(suffix)), takesFragment(takesFragment), load(std::move(load)) {
    Formats().push_back(this);
}

namespace Resources {

void SetRoots(std::vector<std::string> folders) {
    roots = std::move(folders);
    // What is cached may come from folders that are no longer roots, or that are now hidden by
    // others.
    ReleaseAll();
}

std::shared_ptr<void> detail::Find(const std::type_info& type, std::string_view path) {
    return FindOrLoad({type, std::string(path)});
}

std::shared_ptr<void> detail::Require(const std::type_info& type, std::string_view path, const Data& blame) {
    // Must come before Find, whose null would make this look like a missing file.
    if (loading.contains({type, std::string(path)})) blame.Fail("'{}' contains itself", path);
    std::shared_ptr<void> resource = Find(type, path);
    if (!resource) blame.Fail("there is no {} at '{}'", TypeName(type), path);
    return resource;
}

std::shared_ptr<void> detail::Load(const std::type_info& type, std::string_view path) {
    try {
        return Require(type, path, {});
    } catch (const std::runtime_error& error) {
        Log::Fault("{}", error.what());
        return nullptr;
    }
}

void Listing::Load() const { FindOrLoad({format->type, path}); }

std::vector<Listing> ListAll() {
    std::vector<Listing> listings;
    for (const std::string& root : roots) {
        for (const std::string& file : Files::List(root)) {
            // "Brick.material.yaml" is a material, though it also ends like a template.
            size_t longest = 0;
            for (const ResourceFormat* format : Formats()) {
                if (file.ends_with(format->suffix)) longest = std::max(longest, format->suffix.size());
            }
            // Only formats with the longest matching suffix count. Those that take a fragment are
            // left out, since a file name alone does not say what to load from inside.
            for (const ResourceFormat* format : Formats()) {
                if (format->takesFragment || format->suffix != file.substr(file.size() - longest)) continue;
                listings.push_back({file.substr(0, file.size() - longest), format});
            }
        }
    }
    return listings;
}

void ReleaseUnused() {
    // Letting go of one resource may free those that it held.
    while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

// Assets still in use live on, but the next request for the same path loads a second copy.
void ReleaseAll() { cache.clear(); }

}  // namespace Resources
}  // namespace qm
