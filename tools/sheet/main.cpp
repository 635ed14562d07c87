/*
 * Reads the command line, opens a world whose screen is the size of one picture, and writes either
 * a single sheet or an atlas page with its index. Resource roots are set before the world is made,
 * and drawing happens while it lives. Errors end up as logged faults, and these decide the exit
 * code.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/App.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "sheet/Sheet.h"

int main(int argc, char** argv) {
    using namespace qm;
    sheet::Order order;
    std::string out = "sheet.png";
    std::vector<std::string> roots;
    // Stays 0, 0 unless --size is given; its range starts at 64, so a width above 0 means that it
    // was.
    std::pair<int, int> size;
    std::string atlas;
    std::string into = ".";

    CLI::App app("Draws models, their clips and particle effects as a sheet of labelled pictures.");
    app.option_defaults()->always_capture_default();
    app.add_option("PATH", order.subjects, "Models or templates, such as Models/Characters/Zombie")->required();
    app.add_option("-o,--out", out, "The PNG file to write");
    // Takes one argument with commas inside, so in "-c Walk,Run Models/Characters/Zombie" the last
    // word is still a PATH and not a third clip.
    app.add_option("-c,--clips", order.clips, "A row of frames for each of these, or 'all'; otherwise a turntable")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--model", order.clipModel, "Where a template's clips come from");
    app.add_option("-n,--columns", order.columns, "Views or frames in a row")->check(CLI::Range(1, 32));
    app.add_option("-s,--size", size, "The width and height of one picture")->check(CLI::Range(64, 4096));
    app.add_option("--yaw", order.yaw, "Where the camera stands: 0 in front, 90 at the right hand");
    app.add_option("--pitch", order.pitch, "How far the camera looks down");
    app.add_option("--zoom", order.zoom, "Above 1 for a close-up")->check(CLI::PositiveNumber);
    app.add_option("--aim", order.aim, "The height to look at: 0 the foot, 1 the top");
    app.add_option("--seconds", order.seconds, "How much of a particle effect to show")->check(CLI::Range(0.f, 60.f));
    app.add_option("--first-person", order.firstPerson, "Look from the origin along z, with this field of view");
    app.add_flag("-t,--together", order.together, "Stand them side by side in the same pictures");
    app.add_option("--root", roots, "A further folder to load from")->allow_extra_args(false);
    app.add_option("--atlas", atlas, "Portraits as a sprite atlas of this resource name, by each subject's name");
    app.add_option("--into", into, "The folder of resources that an atlas is written into");
    // Returns from main by itself after a wrong option or --help.
    CLI11_PARSE(app, argc, argv);

    bool faulted = false;
    // Declared outside the try block, so that it also hears the fault logged in the catch. A fault
    // that is logged without a throw makes the exit code 1 too, even when the picture has been
    // written.
    const Log::Listener listener([&](LogLevel level, std::string_view) { faulted |= level == LogLevel::Fault; });
    try {
        // Folders from --root keep their order and come before the built-in ones.
        roots.insert(roots.end(), {QM_SOURCE_DIR "/tools/sheet/content", QM_SOURCE_DIR "/content", QM_BAKED_DIR});
        Resources::SetRoots(roots);
        const IVec2 usual = order.firstPerson || order.together ? IVec2(640, 360) : IVec2(320, 360);
        World world({.screenSize = size.first > 0 ? IVec2(size.first, size.second) : usual});
        if (atlas.empty()) {
            Files::Write(out, sheet::MakeSheet(order).ToPng());
        } else {
            // These override --columns, as an atlas holds one picture for each subject, and --out
            // is not used. With --atlas icons, the files are icons.page1.png and icons.atlas.json
            // in the --into folder.
            order.portraits = true;
            order.columns = 1;
            const sheet::Page page = sheet::MakePage(order);
            const std::string texture = atlas + ".page1";
            Files::Write(Format("{}/{}.png", into, texture), page.picture.ToPng());
            // The screen size is the size of one picture, and so of a cell. The index names the
            // texture without folder or extension.
            Files::Write(Format("{}/{}.atlas.json", into, atlas),
                         sheet::AtlasIndex(page, App::Current().screenSize, texture));
        }
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
    }
    return faulted ? 1 : 0;
}
