// What stands in for a phone's services on a desktop. Nothing here leaves the machine but the requests that the
// game sends to the addresses that its settings give.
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
/// Sends on one worker thread of its own.
std::unique_ptr<Http> MakeHttp();
/// Random ids, kept in the data folder.
std::unique_ptr<Device> MakeDevice();
std::unique_ptr<Browser> MakeBrowser();
/// Gives this link, if it is not empty: the one on the command line.
std::unique_ptr<DeepLinks> MakeDeepLinks(std::string link);

}  // namespace qm::desktop
