/*
 * Holds at most one pending scene change, carries it out in the SceneChange phase, and searches
 * the world's active objects by path or tag. A request only stores a Change; Run then builds its
 * objects from the template and, at once or in a later run, puts them in place of the old ones.
 * Caller and Change share the SceneLoad: progress flows out through it and allowActivation flows
 * in.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/Assembly.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Project.h"
#include "engine/scene/ScenePlaced.h"

namespace qm {
namespace {

class SceneChanger : public System {
public:
    Asset<SceneLoad> Request(std::string_view name, bool waitsAFrame) {
        // Overwrites a change that is still pending, with any objects already built for it; the
        // SceneLoad handed out for that one is then never marked done.
        pending = Change{std::string(name), waitsAFrame};
        return pending->load;
    }

    void Run(Phase phase) override {
        if (phase != Phase::SceneChange || !pending) return;
        // Null objects mean that the change is not built yet. Load goes on to activate in the same
        // run, while LoadAsync returns here and activates in a later one, once allowActivation
        // permits.
        if (!pending->objects) {
            Prepare();
            if (pending->waitsAFrame) return;
        }
        // The change leaves pending before it is activated, so a Load called by a starting object
        // is kept as the next change.
        if (pending->load->allowActivation) Activate(*std::exchange(pending, std::nullopt));
    }

    std::string current;
    std::vector<std::function<void()>> whenPlaced;

private:
    struct Change {
        std::string name;
        bool waitsAFrame = false;
        Asset<SceneLoad> load = MakeAsset<SceneLoad>();
        std::unique_ptr<Object> objects;
    };

    // If this throws, the request is gone and the current scene stays.
    void Prepare() {
        constexpr float kReady = 0.9f;
        Change request = *std::exchange(pending, std::nullopt);
        const Asset<Template> scene = Resources::Require<Template>("Scenes/" + request.name);
        if (!scene->Root().parts.empty()) scene->Root().parts.front().fields.Fail("a scene has only children");
        request.objects = Assembly::Build(scene->Root(), Layer());
        request.load->progress = kReady;
        pending = std::move(request);
    }

    void Activate(Change request) {
        World& world = World::Current();
        world.DestroyObjects(World::Spare::Kept);
        // Set before the new objects are placed and started, so that Name() already gives the new
        // scene to code that runs then.
        current = request.name;
        Assembly::PlaceChildren(std::move(request.objects));
        world.GetLifecycle().RunStarts();
        request.load->progress = 1;
        request.load->isDone = true;
        for (const std::function<void()>& work : whenPlaced) work();
    }

    std::optional<Change> pending;
};

Asset<SceneLoad> RequestByIndex(int buildIndex, bool waitsAFrame) {
    const std::vector<std::string>& scenes = Project::Current().scenes;
    if (buildIndex >= 0 && buildIndex < std::ssize(scenes)) {
        return SystemOf<SceneChanger>().Request(scenes[buildIndex], waitsAFrame);
    }
    // A bad index leaves a pending change alone and returns a load that nothing advances: its
    // isDone stays false.
    Log::Fault("there is no scene with build index {}", buildIndex);
    return MakeAsset<SceneLoad>();
}

std::vector<Ref<Object>> FindWhere(const std::function<bool(Object&)>& matches) {
    std::vector<Ref<Object>> found;
    Object& top = World::Current().Top();
    top.ForEach(Search::ActiveOnly, [&](Object& object) {
        if (&object != &top && matches(object)) found.emplace_back(object);
    });
    return found;
}

}  // namespace

const std::string& Scene::Name() { return SystemOf<SceneChanger>().current; }

int Scene::BuildIndex() {
    const std::vector<std::string>& scenes = Project::Current().scenes;
    const auto found = std::ranges::find(scenes, Name());
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

void Scene::Load(std::string_view name) { SystemOf<SceneChanger>().Request(name, false); }
void Scene::Load(int buildIndex) { RequestByIndex(buildIndex, false); }
Asset<SceneLoad> Scene::LoadAsync(std::string_view name) { return SystemOf<SceneChanger>().Request(name, true); }
Asset<SceneLoad> Scene::LoadAsync(int buildIndex) { return RequestByIndex(buildIndex, true); }
void Scene::WhenPlaced(std::function<void()> work) { SystemOf<SceneChanger>().whenPlaced.push_back(std::move(work)); }

// Tries the active objects with the first name until one also has the rest: for "Door/Handle", a
// Door without a Handle is passed over for the next Door. The check on found is needed because
// FindWhere filters only the first object, not the one below it.
Ref<Object> Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    for (const Ref<Object>& first :
         FindWhere([&](const Object& object) { return object.Name() == path.substr(0, slash); })) {
        const Ref<Object> found = slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
        if (found && found->IsActive()) return found;
    }
    return nullptr;
}

std::vector<Ref<Object>> Scene::FindAllTagged(std::string_view tag) {
    return FindWhere([&](const Object& object) { return object.HasTag(tag); });
}

Ref<Object> Scene::FindTagged(std::string_view tag) {
    const std::vector<Ref<Object>> all = FindAllTagged(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace qm
