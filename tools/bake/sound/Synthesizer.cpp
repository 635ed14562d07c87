/*
 * Renders a patch by recursion. A note passes through pitch, source, filters, level, drive and
 * tone; Render then adds echo and reverberation and sets the peak. A patch with a wave makes its
 * own samples, while one without mixes its layers, each rendered by the same path from the note
 * its parent hands down. One random source runs through it all, so the order of calls decides the
 * draws.
 */
#include "bake/sound/Synthesizer.h"

#include <functional>

#include "bake/sound/Effects.h"
#include "bake/sound/Oscillator.h"

namespace qm::bake {
namespace {

/// What a patch is asked to play. It hands this on to its layers, changed by its own settings.
struct Note {
    std::function<float(float seconds)> hertzAt;
    float hold = 0;
};

Note Steady(int note, float hold) {
    return {[hertz = NoteFrequency(static_cast<float>(note))](float) { return hertz; }, hold};
}

/// In [-1, 1], straight between random values at the whole numbers.
float Wander(float position, uint32_t seed) {
    // Seeding anew for each whole number makes its value repeatable, so that neighbouring
    // stretches meet: 2.25 gives three quarters of the value at 2 and a quarter of that at 3.
    const auto at = [seed](int index) { return RandomSource(uint64_t{seed} + index).Range(-1.f, 1.f); };
    const int index = FloorToInt(std::abs(position));
    return Lerp(at(index), at(index + 1), position - static_cast<float>(index));
}

// The returned note refers to both the patch and the played note, so they must outlive it. Through
// the played note a layer follows its parent's bend and vibrato, unless it sets a pitch of its
// own.
Note Inflect(const Patch& patch, const Note& played, uint32_t seed) {
    const auto hertzAt = [&patch, &played, seed](float seconds) {
        float semitones = patch.bend.At(seconds) + patch.vibrato.y * std::sin(2 * kPi * patch.vibrato.x * seconds);
        if (patch.jitter.y > 0) semitones += patch.jitter.y * Wander(patch.jitter.x * seconds, seed);
        const float base = patch.pitch ? patch.pitch.At(seconds) : played.hertzAt(seconds);
        return base * patch.ratio * std::exp2(semitones / 12);
    };
    return {hertzAt, patch.hold.value_or(played.hold)};
}

Samples Render(const Patch& patch, const Note& played, RandomSource& random);

Samples Source(const Patch& patch, const Note& note, RandomSource& random) {
    if (patch.wave) {
        // One pitch serves 16 samples, and a partial block is dropped: 44100 samples give 2756
        // pitches. A patch with a wave must have an envelope, which sets the length.
        std::vector<float> pitch(SampleCount(patch.env->Length(note.hold)) / kControlBlock);
        for (size_t i = 0; i < pitch.size(); ++i) pitch[i] = note.hertzAt(SecondsAt(i * kControlBlock));
        return Oscillate(patch, pitch, random);
    }
    Samples mix;
    for (const Patch& layer : patch.layers) AddInto(mix, Render(layer, note, random));
    return mix;
}

void ApplyFilters(Samples& samples, const Patch& patch) {
    if (patch.vowel) ShapeVowels(samples, patch.vowel, patch.throat);
    if (patch.lowpass) Filter(samples, Pass::Low, patch.lowpass, patch.q);
    if (patch.highpass) Filter(samples, Pass::High, patch.highpass, 0.7f);
    if (patch.bandpass) Filter(samples, Pass::Band, patch.bandpass, patch.q);
}

void ApplyLevel(Samples& samples, const Patch& patch, float hold) {
    const auto levelAt = [&](size_t index) {
        const float seconds = SecondsAt(index);
        // The dip starts at 0 and is deepest halfway through a cycle: a depth of 0.4 moves the
        // level between 1 and 0.6.
        const float dip = patch.tremolo.y * (1 - std::cos(2 * kPi * patch.tremolo.x * seconds)) / 2;
        return (patch.env ? patch.env->Level(seconds, hold) : 1) * (1 - dip);
    };
    float level = levelAt(0);
    float slope = 0;
    for (size_t i = 0; float& sample : samples) {
        // Aims from the level actually reached, so that rounding errors do not build up from block
        // to block.
        if (i % kControlBlock == 0) slope = (levelAt(i + kControlBlock) - level) / kControlBlock;
        sample *= level;
        level += slope;
        ++i;
    }
}

Samples RenderNote(const Patch& patch, const Note& played, RandomSource& random) {
    const Note note = Inflect(patch, played, random.Bits());
    Samples samples = Source(patch, note, random);
    ApplyFilters(samples, patch);
    ApplyLevel(samples, patch, note.hold);
    if (patch.drive > 0) Distort(samples, patch.drive);
    if (patch.tone > 0) Filter(samples, Pass::Low, patch.tone);
    return samples;
}

Samples RenderPhrase(const Patch& patch, const Note& played, RandomSource& random) {
    if (!patch.play) return RenderNote(patch, played, random);
    Samples phrase;
    for (const Pattern::Stroke& stroke : patch.play->strokes) {
        // The strokes' own notes replace the played one. With a step of 0.125 seconds, a stroke at
        // 4 that lasts 2 starts at 0.5 and is held for 0.25.
        const Note note = Steady(stroke.value, static_cast<float>(stroke.steps) * patch.step);
        const size_t start = SampleCount(static_cast<double>(stroke.start) * patch.step);
        AddInto(phrase, RenderNote(patch, note, random), start, stroke.strength);
    }
    return phrase;
}

Samples Render(const Patch& patch, const Note& played, RandomSource& random) {
    Samples samples;
    for (const float start : patch.at) AddInto(samples, RenderPhrase(patch, played, random), SampleCount(start));
    if (patch.echo.z > 0) AddInto(samples, Echoes(samples, patch.echo.x, patch.echo.y), 0, patch.echo.z);
    if (patch.reverb.x > 0) AddInto(samples, Reverberation(samples, patch.reverb.x), 0, patch.reverb.y);
    // Comes after the effects, as they change the peak; a gain of -20 dB then leaves it at 0.1.
    // Layers pass through here too, so their gains set their balance in the mix.
    Normalize(samples);
    Scale(samples, Amplitude(patch.gain));
    return samples;
}

}  // namespace

Samples Synthesize(const Patch& patch, int note, float hold, RandomSource& random) {
    return Render(patch, Steady(note, hold), random);
}

}  // namespace qm::bake
