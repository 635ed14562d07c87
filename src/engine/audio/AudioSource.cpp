/*
 * Keeps each source's place in its clip and works out its loudness. `Play` puts the clip into
 * `playing` and enlists the source with the `AudioMixer`, which then calls `Advance` and `GainAt`
 * until `Stop` empties it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

namespace qm {

QM_COMPONENT(AudioSource);
QM_COMPONENT(AudioListener);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("pitch", &AudioSource::pitch);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("spatialBlend", &AudioSource::spatialBlend);
    fields.Add("minDistance", &AudioSource::minDistance);
    fields.Add("maxDistance", &AudioSource::maxDistance);
    fields.Add("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::Play() {
    // A `Play` that cannot start thus also ends whatever was playing.
    playing = IsLive() ? clip : nullptr;
    cursor = 0;
    if (playing) take = SystemOf<AudioMixer>().Add(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Advance(float seconds) {
    cursor += seconds * Speed();
    const double clipLength = playing->Length();
    if (cursor < clipLength) return;
    if (loop && clipLength > 0) {
        // Keeps the overshoot: a 2-second loop that reaches 2.1 goes on from 0.1.
        cursor = std::fmod(cursor, clipLength);
    } else {
        Stop();
    }
}

float AudioSource::GainAt(float metres) const {
    const float spread = metres > minDistance ? minDistance / metres : 1;
    // With a `maxDistance` of 120, this is 1 at 90 metres, 0.5 at 105 and 0 at 120.
    const float fade = InverseLerp(maxDistance, maxDistance * 0.75f, metres);
    return Clamp01(volume) * Lerp(1.f, spread * fade, spatialBlend);
}

void AudioListener::OnEnable() { SystemOf<AudioMixer>().Add(*this); }

}  // namespace qm
