// What stands in for a phone's services on a desktop. Nothing here leaves the machine.
#pragma once

#include "engine/platform/Ports.h"

namespace qm::desktop {

/// Shows a three-second card in place of an ad.
std::unique_ptr<Ads> MakeAds();
// These two append JSON lines to a file, if a setting names one.
std::unique_ptr<Analytics> MakeAnalytics();
std::unique_ptr<Social> MakeSocial();
/// Reachable, unless a setting asks for the operating system's answer.
std::unique_ptr<Network> MakeNetwork();
/// Rumbles every open gamepad.
std::unique_ptr<Vibrator> MakeVibrator();

}  // namespace qm::desktop
