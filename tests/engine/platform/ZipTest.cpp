/*
 * Checks that Unzip unpacks a good archive and refuses one that would write outside its folder.
 * Tests build archives from lists of items with the fixture's Archive, unpack them below a
 * temporary folder, and compare the error, the list of made entries and what is on the disk. A
 * hostile entry has to be found before the first write, even when it comes last.
 */
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/Zip.h"
#include "support/Expect.h"
#include "support/TempFolder.h"
#include "support/Zips.h"

namespace qm::test {
namespace {

using Kind = ZipItem::Kind;

std::string LinkTarget(const std::string& path) { return std::filesystem::read_symlink(path).string(); }

class ZipTest : public ::testing::Test {
protected:
    std::string Archive(const std::vector<ZipItem>& items) {
        // The counter gives each archive a name of its own within a test, so none overwrites
        // another.
        const std::string path = files / Format("archive{}.zip", ++made);
        WriteZip(path, items);
        return path;
    }

    TempFolder files;
    int made = 0;
};

TEST_F(ZipTest, AnArchiveUnpacksItsFilesFoldersAndLinksThatLeadDown) {
    const std::string archive = Archive({
        {"readme.txt", "hello"},
        {"maps", "", Kind::Folder},
        {"maps/desert/town.txt", "sand"},
        {"maps/latest", "desert/town.txt", Kind::Link},
        {"a/./b/../c.txt", "folded"},
    });
    const std::string folder = files / "out/pack";
    for (int time = 0; time < 2; ++time) {  // the second time over what the first made
        const Unzipped unzipped = Unzip(archive, folder);
        EXPECT_EQ(unzipped.error, "");
        // The list has the archive's own entries in their order, with paths folded:
        // 'a/./b/../c.txt' becomes 'a/c.txt'. The folder maps/desert, made only for the file in
        // it, is not listed.
        EXPECT_THAT(unzipped.made, ElementsAre("readme.txt", "maps", "maps/desert/town.txt", "maps/latest", "a/c.txt"));
    }
    EXPECT_EQ(Files::Read(folder + "/readme.txt"), "hello");
    EXPECT_EQ(LinkTarget(folder + "/maps/latest"), "desert/town.txt");
    EXPECT_EQ(Files::Read(folder + "/maps/latest"), "sand");
    EXPECT_EQ(Files::Read(folder + "/a/c.txt"), "folded");
}

// Each archive begins with a harmless file, and none writes anything, inside its folder or out.
TEST_F(ZipTest, AHostileArchiveWritesNothingAnywhere) {
    const std::string place = files / "place";
    // A link's target has to be judged with earlier links followed. In the case of 'x' and
    // 'sub/y', '../x/..' looks as if it ends in the folder itself, but x leads to that folder, so
    // the '..' after it goes one above.
    const struct {
        std::vector<ZipItem> hostile;
        std::string why;
    } cases[] = {
        {{{"../evil.txt", "x"}}, "the entry '../evil.txt' leaves the folder"},
        {{{"deep/../../evil.txt", "x"}}, "leaves the folder"},
        {{{place + "/evil.txt", "x"}}, "leaves the folder"},
        {{{"up", "..", Kind::Link}}, "the link 'up' points out of the folder, to '..'"},
        {{{"up", "sub/../..", Kind::Link}}, "points out of the folder"},
        {{{"root", place, Kind::Link}}, "points out of the folder"},
        {{{"x", ".", Kind::Link}, {"sub/y", "../x/..", Kind::Link}}, "the link 'sub/y' points out"},
        {{{"sub", "inner", Kind::Link}, {"sub/evil.txt", "x"}}, "the entry 'sub/evil.txt' lies behind the link 'sub'"},
    };
    for (const auto& c : cases) {
        std::vector<ZipItem> items = {{"first.txt", "harmless"}};
        items.insert(items.end(), c.hostile.begin(), c.hostile.end());
        const std::string archive = Archive(items);
        Files::MakeFolder(place);
        const Unzipped unzipped = Unzip(archive, place + "/inside");
        EXPECT_THAT(unzipped.error, HasSubstr(c.why)) << c.hostile.back().name;
        EXPECT_THAT(unzipped.made, IsEmpty()) << c.hostile.back().name;
        // Not even the target folder 'inside' may be made.
        EXPECT_THAT(Files::List(place), IsEmpty()) << c.hostile.back().name;
        std::filesystem::remove_all(place);
    }
}

TEST_F(ZipTest, NothingOnTheWayIsFollowedIfItIsALink) {
    const std::string outside = files / "outside";
    const std::string inside = files / "inside";
    Files::Write(outside + "/secret.txt", "kept");
    Files::MakeFolder(inside);
    // These links lie on the disk, not in the archive: one stands where the file itself would go,
    // the other in place of a folder above it.
    std::filesystem::create_symlink(outside + "/secret.txt", inside + "/readme.txt");
    std::filesystem::create_symlink(outside, inside + "/maps");
    const std::pair<std::string, std::string> cases[] = {
        {"readme.txt", "cannot unpack 'readme.txt'"},
        {"maps/town.txt", "cannot unpack 'maps/town.txt'"},
    };
    for (const auto& [name, why] : cases) {
        EXPECT_THAT(Unzip(Archive({{name, "overwritten"}}), inside).error, HasSubstr(why));
    }
    EXPECT_EQ(Files::Read(outside + "/secret.txt"), "kept");
    EXPECT_THAT(Files::List(outside), ElementsAre("secret.txt"));
}

TEST_F(ZipTest, ABrokenArchiveOrAStopEndsTheUnpacking) {
    files.Write("text.zip", "no archive at all");
    EXPECT_THAT(Unzip(files / "missing.zip", files / "out").error, HasSubstr("cannot open"));
    EXPECT_THAT(Unzip(files / "text.zip", files / "out").error, HasSubstr("cannot open"));
    const std::string archive = Archive({{"a.txt", "a"}, {"b.txt", "b"}});
    // A false from the callback ends the unpacking, and b.txt, the last entry, must not be there.
    EXPECT_EQ(Unzip(archive, files / "out", [] { return false; }).error, "stopped");
    EXPECT_FALSE(Files::Exists(files / "out/b.txt"));
}

}  // namespace
}  // namespace qm::test
