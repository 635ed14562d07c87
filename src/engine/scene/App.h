// What the game and the platform around it tell each other.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace qm {

struct App {
    /// The running world's.
    static App& Current();

    /// The size of the window's picture in pixels. Screen points count from its bottom left corner.
    IVec2 screenSize{1280, 720};
    /// Where the save and the caches go.
    std::string dataFolder;
    bool isDebug = false;
    bool hasFocus = true;

    /// Set by the game; 0 is as fast as the display goes.
    int targetFrameRate = 0;
    /// Set by the game to end the run after this frame.
    bool wantsQuit = false;
    /// What the process ends with.
    int exitCode = 0;
};

}  // namespace qm
