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

std::string StoreAddress() { return kStoreAddress.Get(); }

void OpenStorePage() {
    const std::string address = StoreAddress();
    if (!address.empty()) Ports::Current().browser->Open(address);
}

}  // namespace qm
