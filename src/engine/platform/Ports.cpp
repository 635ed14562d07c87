#include "engine/platform/Ports.h"

#include "engine/platform/desktop/DesktopPorts.h"

namespace qm {

Ports::Ports()
    : ads(desktop::MakeAds()),
      analytics(desktop::MakeAnalytics()),
      social(desktop::MakeSocial()),
      network(desktop::MakeNetwork()),
      vibrator(desktop::MakeVibrator()) {}

}  // namespace qm
