// The components that make sound and hear it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace qm {

/// Plays one clip at a time. Its progress follows the frame clock, unscaled, and never the device, so a run is the
/// same with or without sound. The fields may change while it plays; another `clip` waits for the next `Play`.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// From the beginning. Without a clip, or while the source is disabled or inactive, nothing plays.
    void Play();
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return static_cast<bool>(playing); }

    Asset<AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
    /// The speed of playing: 2 is an octave up.
    float pitch = 1;
    bool loop = false;
    /// 0 sounds the same everywhere; 1 comes from the object's place.
    float spatialBlend = 0;
    /// Full volume within this distance, and half of it at twice the distance.
    float minDistance = 5;
    /// It fades to nothing as it nears this.
    float maxDistance = 120;
    bool playOnEnable = false;

private:
    friend class AudioMixer;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Never 0, at which a sound would not end.
    float Speed() const { return Clamp(pitch, 0.05f, 8.f); }
    void Advance(float seconds);
    float GainAt(float metres) const;

    Asset<AudioClip> playing;
    /// Seconds into the clip.
    double cursor = 0;
    /// Tells each `Play` from every other.
    uint64_t take = 0;
};

/// The ears. Of several, the one enabled last hears; without any, they are at the world's origin.
class AudioListener : public Component {
    void OnEnable() override;
};

}  // namespace qm
