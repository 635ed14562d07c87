/*
 * Opens, pauses and reads the output device, which the `AudioMixer` owns and which stays null
 * until an open succeeds.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioMixer.h"

namespace qm::Audio {
namespace {

std::unique_ptr<AudioDevice>& Device() { return SystemOf<AudioMixer>().device; }

bool Open(AudioDevice::Output output) {
    // The old device must go first: its destructor clears the current OpenAL context, which would
    // by then be the new one's.
    Device().reset();
    Device() = AudioDevice::Open(output);
    return Device() != nullptr;
}

}  // namespace

bool OpenDevice() { return Open(AudioDevice::Output::Speakers); }
bool OpenLoopback() { return Open(AudioDevice::Output::Loopback); }

void SetSuspended(bool suspended) {
    if (Device()) Device()->SetSuspended(suspended);
}

std::vector<Vec2> ReadLoopback(float seconds) {
    return Device() ? Device()->Read(RoundToInt(seconds * kLoopbackRate)) : std::vector<Vec2>();
}

}  // namespace qm::Audio
