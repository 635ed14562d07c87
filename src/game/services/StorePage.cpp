/*
 * Builds the store page's address from the setting and opens it in the browser port.
 */
#include "game/services/StorePage.h"

#include "engine/platform/Ports.h"
#include "engine/platform/Settings.h"

namespace qm {
namespace {

bool IsWebAddressOrNone(const std::string& address) {
    return address.empty() || address.starts_with("https://") || address.starts_with("http://");
}

const Setting<std::string> kStoreAddress("store_address", "",
                                         {.check = IsWebAddressOrNone,
                                          .expects = "empty, or an http or https address"});

}  // namespace

// An address without a query gains "?id=" and the game's id; one that already holds "?hl=en" gains
// "&id=" instead. An empty setting returns early, so callers can test for empty and never get a
// bare query.
std::string StorePageAddress() {
    const std::string address = kStoreAddress.Get();
    if (address.empty()) return address;
    return address + (address.find('?') == std::string::npos ? "?" : "&") + "id=" + std::string(kAppId);
}

std::string StoreAddress() { return kStoreAddress.Get(); }

void OpenStorePage() {
    const std::string address = StorePageAddress();
    if (!address.empty()) Ports::Current().browser->Open(address);
}

}  // namespace qm
