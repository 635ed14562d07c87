/*
 * Reads a shell command's output to its end before asking how it ended.
 */
#include "support/Shell.h"

#include <cstdio>
#include <stdexcept>

#include <sys/wait.h>

namespace qm::test {

ShellResult RunShell(const std::string& command) {
    // The `exec` redirects the whole shell, so each part of a `&&` chain is heard.
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    ShellResult result;
    for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) result.output += static_cast<char>(byte);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace qm::test
