/*
 * Each audio phase moves the playing sources on, ranks them, and hands the device the voices that
 * matter most. Sources and listeners join through `Add` and are dropped in `Run`, so a stopped
 * source stays listed until then. The sources advance even without a device.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace qm {
namespace {

/// Nearer than this, in metres, a sound moves to the middle rather than jumping from ear to ear.
constexpr float kHeadRoom = 1;

/// A loop would be missed for good, so an audible one outranks all else. Other sounds fade as they go on.
float Importance(const Voice& voice) {
    // A one-shot of gain 0.8 counts 0.4 halfway through, while a loop of gain 0.01 counts 10.
    // `ChooseVoices` leaves out empty clips, whose length of 0 would spoil the division.
    return voice.gain * (voice.loop ? 1000 : 1 - voice.cursor / voice.clip->Length());
}

}  // namespace

uint64_t AudioMixer::Add(AudioSource& source) {
    // A source that plays again keeps its single entry, or it would advance twice a frame. Its new
    // number makes the device start afresh.
    const auto isSame = [&](const Ref<AudioSource>& listed) { return listed.Get() == &source; };
    if (std::ranges::none_of(sources, isSame)) sources.emplace_back(&source);
    return ++lastTake;
}

void AudioMixer::Add(AudioListener& listener) {
    // Enabling a listener again moves it to the back, where `OffsetOf` looks.
    std::erase_if(listeners, [&](const Ref<AudioListener>& listed) { return listed.Get() == &listener; });
    listeners.emplace_back(&listener);
}

void AudioMixer::Run(Phase phase) {
    if (phase != Phase::Audio) return;
    std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener || !listener->IsLive(); });
    Advance();
    if (device) device->Sound(ChooseVoices());
}

void AudioMixer::Advance() {
    for (const Ref<AudioSource>& source : sources) {
        if (source && source->IsPlaying() && source->take <= lastBegunTake) source->Advance(Time::UnscaledDelta());
    }
    // Follows the loop because `Advance` may stop a source. `ChooseVoices` relies on it and uses
    // the entries unchecked.
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    lastBegunTake = lastTake;
}

Vec3 AudioMixer::OffsetOf(const AudioSource& source) const {
    if (listeners.empty()) return source.Owner().Position();
    const Object& ears = listeners.back()->Owner();
    return glm::inverse(ears.Rotation()) * (source.Owner().Position() - ears.Position());
}

std::vector<Voice> AudioMixer::ChooseVoices() const {
    std::vector<Voice> voices;
    for (const Ref<AudioSource>& source : sources) {
        if (source->playing->samples.empty()) continue;
        const Vec3 offset = OffsetOf(*source);
        // A fully spatial source half a metre away gets 0.5, halfway between straight ahead and
        // its true direction.
        const float sidedness = Clamp01(source->spatialBlend) * Clamp01(length(offset) / kHeadRoom);
        voices.push_back({.take = source->take,
                          .clip = source->playing.Get(),
                          .cursor = static_cast<float>(source->cursor),
                          .gain = source->GainAt(length(offset)),
                          .pitch = source->Speed(),
                          .loop = source->loop,
                          .direction = Lerp(kForward, Normalized(offset), sidedness)});
    }
    // Loudest claims come first, and equal ones go to the later take, so the cut below is
    // definite.
    std::ranges::sort(voices, std::greater(),
                      [](const Voice& voice) { return std::pair(Importance(voice), voice.take); });
    voices.resize(std::min<size_t>(voices.size(), Audio::kVoiceLimit));
    return voices;
}

}  // namespace qm
