/*
 * Unpacks two archives written on the spot, one well formed and one with an entry that points
 * outside its target folder. A shared callback counts its calls and notes its thread, so the
 * second half can show that a failed unpacking adds no call.
 */
#include <thread>

#include "engine/core/Files.h"
#include "game/framework/ZipManager.h"
#include "support/Expect.h"
#include "support/TempFolder.h"
#include "support/Zips.h"

namespace qm::test {
namespace {

using namespace std::chrono_literals;

void AwaitEnd(const ZipManager& unpacking) {
    // The deadline turns an unpacking that hangs into a failed assertion after ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (unpacking.IsRunning() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
    ASSERT_FALSE(unpacking.IsRunning());
}

TEST(ZipManager, UnpacksOnAThreadOfItsOwnAndCallsBackOnlyWhenAllIsUnpacked) {
    const TempFolder files;
    WriteZip(files / "good.zip", {{"maps/town.txt", "sand"}});
    WriteZip(files / "hostile.zip", {{"../evil.txt", "x"}});
    const std::thread::id main = std::this_thread::get_id();
    // The callback writes these from the unpacking thread while the test reads them from its own,
    // hence the atomics.
    std::atomic<int> calls = 0;
    std::atomic<bool> onMain = false;
    const auto count = [&] {
        ++calls;
        onMain = std::this_thread::get_id() == main;
    };

    const ZipManager good(files / "good.zip", files / "good", count);
    AwaitEnd(good);
    EXPECT_EQ(good.Error(), "");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(onMain);
    EXPECT_EQ(Files::Read(files / "good/maps/town.txt"), "sand");

    const ZipManager hostile(files / "hostile.zip", files / "hostile", count);
    AwaitEnd(hostile);
    EXPECT_THAT(hostile.Error(), HasSubstr("leaves the folder"));
    // Still the one call from the good archive.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Files::Exists(files / "evil.txt"));
}

}  // namespace
}  // namespace qm::test
