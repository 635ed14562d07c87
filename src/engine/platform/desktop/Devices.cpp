/*
 * Tells the game whether a network is there, and passes its vibrations on to the gamepads. A
 * setting picks between a fixed answer and one read from the system's network interfaces. Rumble
 * reaches only the pads that SDL has open, which the window's event handling sees to.
 */
#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/platform/Settings.h"
#include "engine/platform/desktop/DesktopPorts.h"

namespace qm::desktop {
namespace {

const Setting<bool> kSystemReachability("system_reachability", false);

bool IsConnected(const ifaddrs& entry) {
    // An interface can come without an address, so that is tested before the family is read.
    // Loopback runs even without a network, and does not count.
    if (!entry.ifa_addr || (entry.ifa_flags & IFF_LOOPBACK) || !(entry.ifa_flags & IFF_RUNNING)) return false;
    return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

bool IsAnyInterfaceConnected() {
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0) return true;  // not knowing is no reason to stop a battle
    const ifaddrs* entry = entries;
    while (entry && !IsConnected(*entry)) entry = entry->ifa_next;
    const bool found = entry != nullptr;
    freeifaddrs(entries);
    return found;
}

class SystemNetwork final : public Network {
public:
    Reachability GetReachability() override {
        // However often the game asks, the system is looked at again only once a second has
        // passed.
        if (Time::UnscaledNow() >= nextLook) {
            nextLook = Time::UnscaledNow() + kSecondsBetweenLooks;
            connected = IsAnyInterfaceConnected();
        }
        return connected ? Reachability::LocalNetwork : Reachability::NotReachable;
    }

private:
    static constexpr float kSecondsBetweenLooks = 1;
    float nextLook = 0;
    bool connected = true;
};

class GamepadRumble final : public Vibrator {
public:
    void Vibrate(float seconds) override {
        constexpr Uint16 kStrength = 0xa000;
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            // `i` is a device index, which shifts as pads come and go, so the pad is looked up by
            // its instance id. One that is not open gives null.
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
                // 0.25 s gives 250 ms; 0.0002 s rounds to 0 and is raised to 1.
                SDL_GameControllerRumble(pad, kStrength, kStrength, std::max(RoundToInt(seconds * 1000), 1));
            }
        }
    }
};

}  // namespace

std::unique_ptr<Network> MakeNetwork() {
    if (kSystemReachability.Get()) return std::make_unique<SystemNetwork>();
    return std::make_unique<FixedNetwork>(Reachability::LocalNetwork);
}

std::unique_ptr<Vibrator> MakeVibrator() { return std::make_unique<GamepadRumble>(); }

}  // namespace qm::desktop
