// The game's page in the store, whose address is a setting. With none set, nothing is opened.
#pragma once

#include <string>

namespace qm {

/// The address as the setting gives it; empty when none is set.
std::string StoreAddress();
/// Hands the address to the system as one argument, never through a shell.
void OpenStorePage();

}  // namespace qm
