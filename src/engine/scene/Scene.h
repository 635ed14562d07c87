// The current scene: changing it, and finding things in it.
// A scene is the template "Scenes/<name>", whose children become the top-level objects.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace qm {

/// A scene on its way in.
struct SceneLoad {
    /// Held at 0.9 while the scene is ready but may not appear.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scene {

/// Empty before the first scene.
const std::string& Name();
/// -1 for a scene that the project does not list.
int BuildIndex();

/// The change happens at the end of the frame, and replaces any other that is pending.
/// A missing or broken scene is reported as a fault, and the current one stays.
void Load(std::string_view name);
void Load(int buildIndex);
/// The scene is put together at the end of this frame, and appears from the next on.
Asset<SceneLoad> LoadAsync(std::string_view name);
Asset<SceneLoad> LoadAsync(int buildIndex);

// These see active objects only, the kept ones among them.

/// The first name may lie at any depth; those after it name children.
Ref<Object> Find(std::string_view path);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);
Ref<Object> FindTagged(std::string_view tag);
template <class T>
Ref<T> FindComponent() {
    return World::Current().Top().GetBelow<T>();
}
template <class T>
std::vector<Ref<T>> FindComponents() {
    return World::Current().Top().GetAllBelow<T>();
}

}  // namespace Scene
}  // namespace qm
