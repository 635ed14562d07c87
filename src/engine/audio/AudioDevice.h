// The only part of the engine that speaks to OpenAL. There is one device at a time.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace qm {

/// One sound as it should be heard now.
struct Voice {
    uint64_t take = 0;
    const AudioClip* clip = nullptr;
    /// Seconds into the clip, at which to begin if this take is not sounding yet.
    float cursor = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// In the listener's space.
    Vec3 direction;
};

class AudioDevice {
public:
    enum class Output { Speakers, Loopback };

    /// Null when there is no such output.
    static std::unique_ptr<AudioDevice> Open(Output output);
    virtual ~AudioDevice() = default;

    /// Starts the takes that are new, adjusts those that go on, and stops those that are no longer listed.
    virtual void Sound(const std::vector<Voice>& voices) = 0;
    virtual void SetSuspended(bool suspended) = 0;
    /// Mixes this many frames. Only the loopback gives any.
    virtual std::vector<Vec2> Read(int frames) = 0;
};

}  // namespace qm
