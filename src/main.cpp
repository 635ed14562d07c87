// The game's program: options, then run.
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/platform/MainLoop.h"

// Fills the launch options from the command line and then from defaults; what RunInWindow returns
// becomes the exit code.
int main(int argc, char** argv) {
    qm::LaunchOptions options;
    bool fullscreen = false;

    CLI::App program("Quellmarch, a first-person zombie and bot shooter.", "quellmarch");
    program.set_version_flag("--version", "quellmarch " QM_VERSION);
    program.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 or Alt+Enter changes it later)");
    program.add_option("--data-dir", options.dataFolder, "Folder of the save and config.yaml")->type_name("DIR");
    program.add_flag("--debug", options.isDebug, "Keep the log on and let the debug keys through");
    program.add_option("--scene", options.scene, "Start in this scene, with --debug; an unknown name lists them")
        ->type_name("NAME");
    program.add_option("--deep-link", options.deepLink, "The link that opened the game; it is reported, not opened")
        ->type_name("LINK");
    program.footer(
        "The data folder is $XDG_DATA_HOME/quellmarch or ~/.local/share/quellmarch unless given.\n"
        "QUELLMARCH_<NAME> in the environment overrides a setting in its config.yaml.");
    // The macro returns from main by itself after --help, --version or a wrong option, so nothing
    // below runs then.
    CLI11_PARSE(program, argc, argv);

    try {
        // A start scene needs debug mode, so --scene alone switches it on.
        if (!options.scene.empty()) options.isDebug = true;
        if (options.dataFolder.empty()) options.dataFolder = qm::DefaultDataFolder();
        std::random_device entropy;
        // The distribution spreads the seed over the whole 64-bit range, while one draw of the
        // device gives fewer bits. The device may throw, which is one reason for it to stand
        // inside the try.
        options.seed = std::uniform_int_distribution<uint64_t>()(entropy);
        return qm::RunInWindow(options, fullscreen);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellmarch: %s\n", error.what());
        return 1;
    }
}
