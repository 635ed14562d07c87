/*
 * Carries a run from its launch options to its first scene and then passes frames on to the world.
 * Settings load first; Prepare then sets up the state that the whole process shares, such as
 * resource roots and the random source, and returns the App from which the world is made. Start
 * must come before the frames, and Step passes them on only while the app has focus.
 */
#include "engine/platform/Runtime.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include <malloc.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/desktop/DesktopPorts.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/Fonts.h"

namespace qm {
namespace {

// Left alone, glibc hands the software rasteriser's memory back to the kernel every frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    // Blocks under 32 MiB then come from the heap, where freed ones can be reused, instead of from
    // mappings of their own that go back when freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

/// Sets up what a world needs before it can be made.
App Prepare(const LaunchOptions& options) {
    KeepFreedMemory();
    Fonts::CheckInstalled();
    Log::SetForced(options.isDebug);
    Random = RandomSource(options.seed);
    Files::MakeFolder(options.dataFolder);

    std::vector<std::string> roots = options.contentFolders;
    roots.insert(roots.end(), {QM_CONTENT_DIR, QM_BAKED_DIR});
    Resources::SetRoots(std::move(roots));
    // An absolute folder stays the same if the working directory changes later.
    return {.screenSize = options.screenSize,
            .dataFolder = std::filesystem::absolute(options.dataFolder),
            .isDebug = options.isDebug};
}

std::string SceneNames() {
    // The set sorts the names and drops a scene that is listed twice.
    std::set<std::string> names;
    for (const Resources::Listing& listing : Resources::ListAll()) {
        if (listing.path.starts_with("Scenes/")) names.insert(listing.path.substr(7));
    }
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::string DefaultDataFolder() {
    // An unset, empty or relative XDG_DATA_HOME falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return Format("{}/quellmarch", data);
    if (const char* home = std::getenv("HOME"); home && *home) return Format("{}/.local/share/quellmarch", home);
    throw std::runtime_error("there is no home folder to keep the save in: name a folder with --data-dir");
}

// Members are made in the order of their declaration, so a bad setting throws before Prepare
// creates the data folder.
Runtime::Runtime(const LaunchOptions& options)
    : firstScene(options.scene), settings(Settings::Load(options.dataFolder)), world(Prepare(options)) {
    if (!options.deepLink.empty()) Ports::Current().deepLinks = desktop::MakeDeepLinks(options.deepLink);
}

void Runtime::Start() {
    if (!firstScene.empty() && !Resources::Exists<Template>("Scenes/" + firstScene)) {
        throw std::runtime_error(Format("there is no scene {}; the scenes are: {}", firstScene, SceneNames()));
    }
    firstScene.empty() ? Scene::Load(0) : Scene::Load(firstScene);
    Step(Time::kFixedStep);
    if (Scene::Name().empty()) throw std::runtime_error("the first scene cannot be loaded");
}

void Runtime::Step(float seconds) {
    if (world.app.hasFocus) world.Step(seconds);
}

void Runtime::SetFocus(bool focused) {
    if (focused == world.app.hasFocus) return;
    // The last frame below goes straight to the world, because this class's own Step does nothing
    // without focus.
    world.SetFocus(focused);
    // One last frame lets go of whatever the player held.
    if (!focused) world.Step(Time::kFixedStep);
}

}  // namespace qm
