// Runs a program as its user would.
#pragma once

#include <string>

namespace qm::test {

struct ShellResult {
    /// -1 when a signal ended it.
    int exitCode = 0;
    /// Standard output and standard error together.
    std::string output;
};

ShellResult RunShell(const std::string& command);

}  // namespace qm::test
