/*
 * Checks in a temporary folder that a safe write leaves either the old or the new text, and that
 * setting a file aside does not overwrite an earlier one.
 */
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Reflection.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

TEST(Files, ASafeWriteReplacesTheFileWholeOrNotAtAll) {
    const TempFolder folder;
    const std::string path = folder / "kept";
    Files::WriteSafely(path, "old");
    struct stat status{};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "only the user can read it";

    for (const Files::WriteStep step : EnumValues<Files::WriteStep>()) {
        // The failure is in force while this object lives, so one pass breaks one step, and the
        // write after the loop goes through.
        const Files::WriteFailure failure(step);
        EXPECT_THAT(ErrorOf([&] { Files::WriteSafely(path, "new"); }), HasSubstr("cannot write " + path))
            << EnumName(step);
        EXPECT_EQ(Files::Read(path), "old") << EnumName(step);
        EXPECT_THAT(Files::List(folder.Path()), ElementsAre("kept")) << "no draft is left after " << EnumName(step);
    }
    Files::WriteSafely(path, "new");
    EXPECT_EQ(Files::Read(path), "new");
}

TEST(Files, SettingAsideFindsAFreeName) {
    const TempFolder folder;
    const std::string path = folder / "save";
    Files::Write(path, "first");
    EXPECT_EQ(Files::SetAside(path, ".old"), path + ".old");
    Files::Write(path, "second");
    // The plain name is taken by the first file, so a number is added, starting at 2.
    EXPECT_EQ(Files::SetAside(path, ".old"), path + ".old-2");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::Read(path + ".old"), "first");
    EXPECT_EQ(Files::Read(path + ".old-2"), "second");
}

}  // namespace
}  // namespace qm::test
