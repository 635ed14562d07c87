// Reads a script and plays it.
#pragma once

#include "drive/Driver.h"

namespace qm::drive {

/// Plays a file, or for "-" standard input as it arrives, and quits the game.
/// Gives the exit code; a failure is described on `errors`, with its line. Throws when it cannot begin.
int PlayScript(const std::string& path, const DriveOptions& options, std::ostream& output, std::ostream& errors);

}  // namespace qm::drive
