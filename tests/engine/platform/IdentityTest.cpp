/*
 * Checks that the device id outlives a restart of the world, and that the advertising id and the
 * command line's link reach their callbacks in a later frame and not inside the call that asks for
 * them.
 */
#include "engine/platform/Ports.h"
#include "engine/platform/desktop/DesktopPorts.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using IdentityTest = WorldTest;

TEST_F(IdentityTest, AnInstallKeepsItsIdsAcrossRunsAndTheAdvertisingIdComesLater) {
    std::string first;
    std::string advertising;
    Ports::Current().device->RequestAdvertisingId(
        [&](const std::string& id, bool, const std::string&) { advertising = id; });
    first = Ports::Current().device->UniqueId();
    EXPECT_THAT(advertising, IsEmpty());
    Step();
    EXPECT_EQ(advertising.size(), 32u);
    EXPECT_NE(advertising, first);

    // The restart plays the second run of the same install.
    RestartWorld();
    EXPECT_EQ(Ports::Current().device->UniqueId(), first);
}

TEST_F(IdentityTest, TheCommandLineLinkComesOnceInALaterFrame) {
    Ports::Current().deepLinks = desktop::MakeDeepLinks("qm://gift/7");
    std::vector<std::string> heard;
    Ports::Current().deepLinks->Listen([&](const std::string& link) { heard.push_back(link); });
    EXPECT_THAT(heard, IsEmpty());
    // Three frames, to show that the link is not given twice.
    Step(3);
    EXPECT_THAT(heard, ElementsAre("qm://gift/7"));
}

}  // namespace
}  // namespace qm::test
