/*
 * Fills each port with its desktop implementation and, in the input phase, lets the web, device
 * and link ports hand over what they have gathered.
 */
#include "engine/platform/Ports.h"

#include "engine/platform/desktop/DesktopPorts.h"

namespace qm {

Ports::Ports()
    : ads(desktop::MakeAds()),
      analytics(desktop::MakeAnalytics()),
      social(desktop::MakeSocial()),
      network(desktop::MakeNetwork()),
      vibrator(desktop::MakeVibrator()),
      http(desktop::MakeHttp()),
      device(desktop::MakeDevice()),
      browser(desktop::MakeBrowser()),
      deepLinks(desktop::MakeDeepLinks("")) {}

void Ports::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // The ports are public and may be empty, hence the checks.
    if (http) http->Deliver();
    if (device) device->Deliver();
    if (deepLinks) deepLinks->Deliver();
}

}  // namespace qm
