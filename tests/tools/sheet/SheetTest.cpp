/*
 * Runs the sheet program through the shell and checks its exit code, its printed text and the
 * images it leaves behind. Sheet starts it inside a temporary folder, so relative output paths
 * land there and go with the folder. Differ then compares square cells of the resulting bitmap.
 */
#include "engine/core/Bitmap.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/Expect.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

// Passed to the program as the cell size and used again to find the cells in its images, so both
// must agree.
constexpr int kCell = 64;

ShellResult Sheet(const TempFolder& folder, std::string_view arguments) {
    // The arguments stay unquoted so that the shell splits them into separate words.
    return RunShell(
        Format("cd '{}' && '{}' -s {} {} -o sheet.png {}", folder.Path(), QM_SHEET, kCell, kCell, arguments));
}

/// Whether two cells of a sheet differ anywhere.
bool Differ(const Bitmap& sheet, IVec2 a, IVec2 b) {
    // Here a and b count cells, not pixels, and both must lie within the sheet.
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            if (sheet.At(a.x * kCell + x, a.y * kCell + y) != sheet.At(b.x * kCell + x, b.y * kCell + y)) return true;
        }
    }
    return false;
}

TEST(Sheet, DrawsARowForEachClipOfAModelAndAnEffect) {
    const TempFolder folder;
    const ShellResult model = Sheet(folder, "Models/Characters/Zombie -c all -n 3");
    ASSERT_EQ(model.exitCode, 0) << model.output;
    // The row count comes from the clip names printed after "clips:", so the test keeps working
    // when the model gains a clip.
    const std::string clips = model.output.substr(model.output.find("clips:") + 6);
    const auto rows = static_cast<int>(Split(Trim(clips), ' ').size());
    const Bitmap sheet = Bitmap::FromPng(Files::Read(folder / "sheet.png"), "sheet.png");
    ASSERT_EQ(sheet.size, IVec2(3 * kCell, rows * kCell));
    EXPECT_GT(rows, 1);
    // Compares the first of the three frames with the last, because a clip that does not move
    // would draw the same picture twice.
    for (int row = 0; row < rows; ++row)
        EXPECT_TRUE(Differ(sheet, {0, row}, {2, row})) << "row " << row << " stands still";

    const ShellResult effect = Sheet(folder, "Prefabs/Particle/Explosion -n 2 --seconds 1");
    ASSERT_EQ(effect.exitCode, 0) << effect.output;
    // An effect has a single row, here with 2 frames: 128 by 64 pixels.
    EXPECT_EQ(Bitmap::FromPng(Files::Read(folder / "sheet.png"), "sheet.png").size, IVec2(2 * kCell, kCell));
}

TEST(Sheet, PortraitsBecomeAnAtlasNamedAfterTheirModels) {
    const TempFolder folder;
    const ShellResult result =
        Sheet(folder, "--atlas Prefabs/Faces --into out Models/Characters/Zombie Models/Characters/Leaper");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The text is compared byte by byte, so the order of the entries must follow the arguments.
    // The second portrait starts one cell to the right, at 64.
    EXPECT_EQ(Files::Read(folder / "out/Prefabs/Faces.atlas.json"),
              R"({"Zombie":{"texture":"Prefabs/Faces.page1","corner":[0,0],"pixels":[64,64]},)"
              R"("Leaper":{"texture":"Prefabs/Faces.page1","corner":[64,0],"pixels":[64,64]}})"
              "\n");
    const Bitmap page = Bitmap::FromPng(Files::Read(folder / "out/Prefabs/Faces.page1.png"), "page");
    ASSERT_EQ(page.size, IVec2(2 * kCell, kCell));
    EXPECT_TRUE(Differ(page, {0, 0}, {1, 0}));
    // Sheet passes -o sheet.png here too, yet an atlas run must leave no sheet.
    EXPECT_FALSE(Files::Exists(folder / "sheet.png"));
}

TEST(Sheet, AWrongPathOrClipIsNamed) {
    const TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"Models/Nothing", "there is no Template at 'Models/Nothing'"},
        {"Models/Characters/Zombie -c Fly", "Zombie has no clip 'Fly'"},
    };
    for (const auto& [arguments, message] : cases) {
        const ShellResult result = Sheet(folder, arguments);
        EXPECT_EQ(result.exitCode, 1) << arguments;
        EXPECT_THAT(result.output, HasSubstr(message));
    }
}

}  // namespace
}  // namespace qm::test
