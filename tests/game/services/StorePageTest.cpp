/*
 * Checks that OpenStorePage opens nothing without a configured address and otherwise hands the
 * browser port the address with the game's id added to it.
 */
#include "engine/platform/Ports.h"
#include "engine/platform/Settings.h"
#include "game/services/StorePage.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class OpenedAddresses final : public Browser {
public:
    void Open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
};

using StorePage = WorldTest;

TEST_F(StorePage, OnlyASetAddressIsOpenedAndItIsHandedOverWhole) {
    auto browser = std::make_unique<OpenedAddresses>();
    const OpenedAddresses& seen = *browser;
    Ports::Current().browser = std::move(browser);
    OpenStorePage();
    EXPECT_THAT(seen.opened, IsEmpty());

    // This address already has a query, so the id is joined with "&"; the plain one below gets
    // "?". The quotes, the semicolon and the "$(...)" must reach the browser unaltered, neither
    // escaped nor cut.
    const std::string address = "https://store.example/app?ref=\"a b\";$(reboot)";
    {
        // The block ends these settings before the second ones are made.
        const Settings settings({{"store_address", address}});
        OpenStorePage();
    }
    const Settings settings({{"store_address", "https://store.example/details"}});
    OpenStorePage();
    EXPECT_THAT(seen.opened, ElementsAre(address + "&id=org.quellmarch.game",
                                         "https://store.example/details?id=org.quellmarch.game"));
}

}  // namespace
}  // namespace qm::test
