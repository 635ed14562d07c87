// Moves every playing source on once a frame, and tells the device which of them to sound and how.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace qm {

class AudioMixer : public System {
public:
    /// Gives the number of this take.
    uint64_t Add(AudioSource& source);
    void Add(AudioListener& listener);
    void Run(Phase phase) override;

    /// Null while the game runs silently.
    std::unique_ptr<AudioDevice> device;

private:
    void Advance();
    /// In the listener's space.
    Vec3 OffsetOf(const AudioSource& source) const;
    std::vector<Voice> ChooseVoices() const;

    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    uint64_t lastTake = 0;
    /// Takes after this one began in the present frame, and no time has passed for them yet.
    uint64_t lastBegunTake = 0;
};

}  // namespace qm
