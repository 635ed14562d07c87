#include "bake/sound/Oscillator.h"

#include "bake/sound/Effects.h"

namespace qm::bake {
namespace {

float Wrap(float phase) { return phase - std::floor(phase); }

/// A falling edge is rounded over the two samples around it, which removes most of its aliasing.
float SmoothSaw(float phase, float advance) {
    const float after = std::max(0.f, 1 - phase / advance);
    const float before = std::max(0.f, 1 - (1 - phase) / advance);
    return 2 * phase - 1 + after * after - before * before;
}

float Shape(Wave wave, float phase, float advance) {
    switch (wave) {
        case Wave::Saw:
            return SmoothSaw(phase, advance);
        case Wave::Square:
            return SmoothSaw(phase, advance) - SmoothSaw(Wrap(phase + 0.5f), advance);
        case Wave::Triangle:
            return 4 * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1;
        default:
            return std::sin(2 * kPi * phase);
    }
}

void AddTone(Samples& out, const Patch& patch, const std::vector<float>& pitch, float cents, float phase) {
    const float detune = std::exp2(cents / 1200) / kSampleRate;
    const float indexDecay = patch.fm.z > 0 ? std::pow(0.001f, SecondsAt(1) / patch.fm.z) : 1;
    float index = patch.fm.y / (2 * kPi);
    float modulator = 0;
    for (size_t i = 0; float& sample : out) {
        const float advance = pitch[i++ / kControlBlock] * detune;
        float shift = 0;
        if (index > 1e-5f) {
            shift = index * std::sin(2 * kPi * modulator);
            modulator = Wrap(modulator + advance * patch.fm.x);
            index *= indexDecay;
        }
        if (advance < 0.45f) sample += Shape(*patch.wave, Wrap(phase + shift), advance);
        phase = Wrap(phase + advance);
    }
}

void AddNoise(Samples& out, float level, RandomSource& random) {
    for (float& sample : out) sample += random.Range(-level, level);
}

/// A burst of noise that circles in a delay line one period long, and loses its highs with each turn.
void Pluck(Samples& out, float frequency, RandomSource& random) {
    // The average of two neighbours delays by half a sample.
    const float period = std::max(kSampleRate / frequency - 0.5f, 2.f);
    const auto whole = static_cast<size_t>(period);
    const float fraction = period - static_cast<float>(whole);
    const auto delayed = [&](size_t i) { return Lerp(out[i - whole], out[i - whole - 1], fraction); };
    for (size_t i = 0; i < out.size(); ++i) {
        const float ramp = 1 - 2 * static_cast<float>(i) / period;
        out[i] = i < whole + 2 ? ramp + random.Range(-0.6f, 0.6f) : (delayed(i) + delayed(i - 1)) / 2;
    }
    Filter(out, Pass::High, frequency / 2);
}

/// Short random pops, `pitch` of them a second.
void Crackle(Samples& out, const std::vector<float>& pitch, RandomSource& random) {
    float level = 0;
    for (size_t i = 0; float& sample : out) {
        if (random.Value() * kSampleRate < pitch[i++ / kControlBlock]) level = random.Range(0.2f, 1.f);
        level = level > 1e-4f ? level * 0.985f : 0;
        sample = random.Range(-level, level);
    }
}

}  // namespace

Samples Oscillate(const Patch& patch, const std::vector<float>& pitch, RandomSource& random) {
    Samples out(pitch.size() * kControlBlock);
    if (out.empty()) return out;
    if (patch.wave == Wave::Noise || patch.wave == Wave::Rumble) {
        AddNoise(out, 1, random);
        // So heavily damped that it slopes by 6 dB an octave from 100 Hz up.
        if (patch.wave == Wave::Rumble) Filter(out, Pass::Low, 1000, 0.1f);
    } else if (patch.wave == Wave::Crackle) {
        Crackle(out, pitch, random);
    } else if (patch.wave == Wave::Pluck) {
        Pluck(out, pitch.front(), random);
    } else {
        AddTone(out, patch, pitch, 0, 0);
        if (patch.unison > 0) {
            for (const float cents : {-patch.unison, patch.unison}) AddTone(out, patch, pitch, cents, random.Value());
        }
    }
    if (patch.breath > 0) AddNoise(out, patch.breath * Peak(out), random);
    return out;
}

}  // namespace qm::bake
