// The game in a window.
#pragma once

#include "engine/platform/Runtime.h"

namespace qm {

/// Gives the exit code when the player or the game quits. Throws, with a message for the player, when it cannot start.
int RunInWindow(const LaunchOptions& options, bool fullscreen);

}  // namespace qm
