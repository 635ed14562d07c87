// The game's page in the store: the store's address for an app's page, a setting, with the game's id as the value of
// "id". With no address set, nothing is opened.
#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The game's id in the store.
inline constexpr std::string_view kAppId = "org.quellmarch.game";

/// The address as the setting gives it; empty when none is set.
std::string StoreAddress();
/// The game's own page: the address with the id added to its query; empty when no address is set.
std::string StorePageAddress();
/// Hands the address to the system as one argument, never through a shell.
void OpenStorePage();

}  // namespace qm
