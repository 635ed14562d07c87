// One run of the game, from its settings to its end. The window and the drive tool both start it this way.
#pragma once

#include <cstdint>

#include "engine/platform/Settings.h"
#include "engine/scene/World.h"

namespace qm {

struct LaunchOptions {
    std::string dataFolder;
    bool isDebug = false;
    uint64_t seed = 0;
    IVec2 screenSize{1280, 720};
    /// Resource roots that come before those that ship.
    std::vector<std::string> contentFolders;
    /// In place of the scene with build index 0.
    std::string scene;
    /// The link that opened the game, which it reports and never opens.
    std::string deepLink;
};

/// Hands the memory that the allocator keeps for reuse back to the system. It takes a few milliseconds, so it suits a
/// scene change, where the loading screen hides the pause.
void ReturnFreeMemory();

/// "quellmarch" in the user's XDG data folder.
std::string DefaultDataFolder();

class Runtime {
public:
    /// Makes an empty world. Throws for a bad setting or a data folder that cannot be made.
    explicit Runtime(const LaunchOptions& options);

    /// Brings up the first scene. Throws when that fails.
    void Start();
    /// A paused app has no frames.
    void Step(float seconds);
    void SetFocus(bool focused);
    void Quit() { world.Quit(); }

private:
    std::string firstScene;
    Settings settings;
    World world;
};

}  // namespace qm
