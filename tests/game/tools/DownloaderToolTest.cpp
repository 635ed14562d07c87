#include "game/tools/DownloaderTool.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

// The name comes from whatever was typed, and must stay a file of the downloads folder.
TEST(DownloaderTool, AFileIsNamedAfterTheLastPartOfItsAddressAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/maps/pack.zip", "pack.zip"},
        {"https://host/pack.zip?from=menu#top", "pack.zip"},
        {"http://host/", "download"},
        {"http://host/..", "download"},
        {"http://host/a%2F..%2Fb", "a2F..2Fb"},
        {"http://host/dé jà.zip", "dj.zip"},
    };
    for (const auto& [address, name] : cases) EXPECT_EQ(DownloaderTool::FileNameOf(address), name) << address;
}

}  // namespace
}  // namespace qm::test
