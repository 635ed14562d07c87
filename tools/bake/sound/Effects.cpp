/*
 * Works on whole buffers of samples. Filters and distortion rewrite them in place, while echo and
 * reverberation pad a copy of the input and return only the delayed sound. RunFilter serves both
 * Filter overloads and ShapeVowels, which differ in how they supply the cutoff. Reverberation sums
 * parallel combs, blurs the sum with Diffuse and rescales it.
 */
#include "bake/sound/Effects.h"

#include <numeric>

namespace qm::bake {
namespace {

/// Keeps dying feedback out of the denormal range, where arithmetic is very slow.
constexpr float kFloor = 1e-18f;

/// A state-variable filter with trapezoidal integrators.
void RunFilter(Samples& samples, Pass pass, float q, const auto& cutoffAt) {
    float bandState = 0;
    float lowState = 0;
    float g = 0;
    float scale = 0;
    for (size_t i = 0; float& sample : samples) {
        // The coefficients change once in each control block, which saves a tangent for every
        // sample.
        if (i++ % kControlBlock == 0) {
            // The clamp keeps the tangent's argument below half of pi, where it would run off to
            // infinity, and keeps g above zero.
            g = std::tan(kPi * Clamp(cutoffAt(SecondsAt(i)) / kSampleRate, 1e-4f, 0.45f));
            scale = 1 / (1 + g * (g + 1 / q));
            bandState += kFloor;
        }
        const float band = (bandState + g * (sample - lowState)) * scale;
        const float low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // Dividing the band by q lets a tone at the cutoff through at its own level, whatever q
        // is.
        sample = pass == Pass::Low ? low : pass == Pass::Band ? band / q : sample - band / q - low;
    }
}

/// Adds to `wet` what comes out of a delay line that feeds back through a gentle low-pass filter.
void AddComb(Samples& wet, const Samples& dry, size_t delay, float feedback, float brightness) {
    Samples line(delay);
    float* const first = line.data();
    float* slot = first;
    float smoothed = 0;
    const float* input = dry.data();
    for (float& sample : wet) {
        // The slot is read before it is overwritten, so the output lags by `delay` samples and
        // holds none of the dry sound. `dry` must be at least as long as `wet`.
        sample += *slot;
        smoothed += (*slot - smoothed) * brightness;
        *slot = *input++ + smoothed * feedback + kFloor;
        if (++slot == first + delay) slot = first;
    }
}

// An all-pass filter: a lone 1 comes out as -0.6, then 0.64, 0.384 and so on, one delay apart. The
// squares add up to 1, so energy is spread out but not changed.
void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t slot = 0; float& sample : samples) {
        const float delayed = line[slot];
        line[slot] = sample + delayed * 0.6f + kFloor;
        sample = delayed - line[slot] * 0.6f;
        if (++slot == delay) slot = 0;
    }
}

double Energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

Samples Padded(Samples samples, float seconds) {
    samples.resize(samples.size() + SampleCount(seconds));
    return samples;
}

}  // namespace

void Filter(Samples& samples, Pass pass, const Sweep<Hertz>& cutoff, float q) {
    RunFilter(samples, pass, q, [&](float seconds) { return cutoff.At(seconds); });
}

void Filter(Samples& samples, Pass pass, float cutoff, float q) {
    RunFilter(samples, pass, q, [cutoff](float) { return cutoff; });
}

void ShapeVowels(Samples& samples, const Sweep<Vowel>& vowel, float throat) {
    constexpr Vec3 kSharpness{5, 8, 10};
    // Signs alternate so that neighbours do not cancel between their peaks.
    constexpr Vec3 kWeights{1, -1, 0.8f};
    Samples voice;
    for (int formant = 0; formant < 3; ++formant) {
        // Each formant filters a fresh copy of the buzz, so the bands lie side by side and not in
        // series.
        Samples band = samples;
        RunFilter(band, Pass::Band, kSharpness[formant], [&](float time) { return vowel.At(time)[formant] / throat; });
        AddInto(voice, band, 0, kWeights[formant]);
    }
    samples = std::move(voice);
}

void Distort(Samples& samples, float drive) {
    Normalize(samples);
    for (float& sample : samples) sample = std::tanh(sample * drive);
}

Samples Echoes(const Samples& dry, float seconds, float feedback) {
    // Counts the repeats until feedback has brought the sound down to a thousandth: 0.5 gives 1 +
    // 9.97. Feedback must be below 1, since the logarithm of 1 is a zero divisor.
    const float repeats = 1 + (feedback > 0 ? std::log(0.001f) / std::log(feedback) : 0);
    const Samples input = Padded(dry, seconds * repeats);
    Samples wet(input.size());
    // AddComb needs at least one slot, even if the delay rounds to nothing.
    AddComb(wet, input, std::max<size_t>(SampleCount(seconds), 1), feedback, 0.4f);
    Filter(wet, Pass::Low, 4500);
    return wet;
}

Samples Reverberation(const Samples& dry, float seconds, int room) {
    Samples input = Padded(dry, seconds);
    Filter(input, Pass::High, 180);
    Samples wet(input.size());
    for (const size_t base : {1013, 1153, 1297, 1433, 1583, 1741, 1889, 2053}) {
        const size_t delay = base + 26 * static_cast<size_t>(room);
        // Makes each comb fall by 60 dB in `seconds`: a delay of a tenth of that gets 0.501, and
        // ten turns leave 0.001.
        AddComb(wet, input, delay, std::pow(0.001f, SecondsAt(delay) / seconds), 0.55f);
    }
    for (const size_t delay : {521, 379, 241, 113}) Diffuse(wet, delay + 14 * static_cast<size_t>(room));
    Scale(wet, static_cast<float>(std::sqrt(Energy(input) / (Energy(wet) + 1e-12))));
    return wet;
}

}  // namespace qm::bake
