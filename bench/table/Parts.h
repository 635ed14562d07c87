// The measurements behind the battle table, each run in a process of its own so that first uses, caches and peak
// memory belong to it alone. A part prints its figures as lines of "= NAME VALUE" on the standard output.
#pragma once

#include <string_view>

namespace qm::bench {

/// Runs the part of that name and gives the process's exit code.
int RunPart(std::string_view name);

/// Prints one figure of a part.
void Report(std::string_view name, double value);

}  // namespace qm::bench
