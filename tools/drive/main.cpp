/*
 * Turns the command line into DriveOptions and hands the script to drive::PlayScript, whose result
 * becomes the exit code. An exception from the setup or the play ends as one line on standard
 * error and exit code 1. Without --data-dir the run gets a temporary folder, which lasts until the
 * play is over.
 */
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Command.h"
#include "drive/Script.h"

namespace {

using namespace qm;

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the real name over the X's at the end of the path, so the string must be
        // writable and names the new folder from here on.
        if (!mkdtemp(path.data())) drive::Fail("cannot make {}", path);
    }
    ~TemporaryFolder() {
        // With an error code a failed removal is not thrown; an exception that leaves a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "quellmarch-drive-XXXXXX";
};

IVec2 ParseSize(std::string_view text) {
    constexpr int kLargest = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that does not parse becomes 0, which the clamp raises to 1, so the comparison fails
    // just as for a side above 8192. "720" alone would be read as both front and back, hence the
    // test for two sides.
    const IVec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || size != glm::clamp(size, 1, kLargest)) drive::Fail("--size takes WxH, such as 1280x720");
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    drive::DriveOptions options{.launch = {.seed = 1}};
    LaunchOptions& launch = options.launch;
    std::string script;
    std::string size = "1280x720";

    CLI::App program("Plays the game from a script, in steps of 1/50 s and as fast as it can.", "quellmarch-drive");
    program.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    program.add_option("--seed", launch.seed, "Of every random number")->type_name("N")->capture_default_str();
    program.add_option("--size", size, "Of the screen")->type_name("WxH")->capture_default_str();
    program.add_flag_callback("--no-video", [&] { options.video = false; }, "Never draw");
    program.add_option("--data-dir", launch.dataFolder, "In place of a temporary data folder")->type_name("DIR");
    // Each use takes one folder, so a SCRIPT that follows is not swallowed as another.
    program.add_option("--content", launch.contentFolders, "A further resource root")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    program.add_option("--scene", launch.scene, "Start in this scene, with --debug")->type_name("NAME");
    program.add_flag("--debug", launch.isDebug, "Keep the log on and let the debug keys through");
    program.add_option("--deep-link", launch.deepLink, "As for the game")->type_name("LINK");
    program.footer(drive::Command::Help());
    CLI11_PARSE(program, argc, argv);

    try {
        // Declared inside the try block, so the folder is removed after PlayScript returns, or on
        // the way to the handler when something throws.
        std::optional<TemporaryFolder> temporary;
        if (!launch.scene.empty()) launch.isDebug = true;
        if (launch.dataFolder.empty()) launch.dataFolder = temporary.emplace().path;
        launch.screenSize = ParseSize(size);
        return drive::PlayScript(script, options, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "quellmarch-drive: " << error.what() << '\n';
        return 1;
    }
}
