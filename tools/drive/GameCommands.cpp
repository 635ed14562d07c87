// What needs the game's own classes: its panels and its save.
#include "drive/Screen.h"

namespace qm::drive {

std::vector<std::string> OpenPanels() { return {}; }

}  // namespace qm::drive
