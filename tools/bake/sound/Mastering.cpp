/*
 * Brings finished channels to a target loudness, closes their end or seam, limits their peaks and
 * packs them as WAV bytes. Master filters each channel, then wraps or trims it, and only then
 * measures it, so the gain reflects what will be heard. One gain and one limiter curve serve all
 * channels, which keeps the stereo balance.
 */
#include "bake/sound/Mastering.h"

#include "bake/sound/Effects.h"

namespace qm::bake {
namespace {

constexpr float kCeiling = 0.89f;
/// The most that the limiter is asked to take off a peak.
constexpr float kDeepestLimiting = 2;
/// Of the peak.
constexpr float kInaudible = 0.002f;

// The remainder lets a tail run longer than the loop: with a length of 100, sample 250 is added to
// sample 50. `length` must be above 0.
void WrapTail(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    const float threshold = Peak(samples) * kInaudible;
    while (!samples.empty() && std::abs(samples.back()) < threshold) samples.pop_back();
    // The fade takes at most a quarter of a very short sound. It runs backwards from the last
    // sample, which ends at zero.
    const size_t fade = std::min(SampleCount(0.02), samples.size() / 4);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= SecondsAt(i) / SecondsAt(fade);
}

/// Lets each dip in the gain recover gradually. A loop takes a second lap, to carry a dip over the seam.
void SpreadDips(auto begin, auto end, float seconds, int laps) {
    // The share of the remaining way to 1 that is regained per sample: at 0.01, a gain of 0.5 may
    // rise to 0.505. Drops are followed at once, so no gain ends up higher than it came in.
    const float rate = SecondsAt(1) / seconds;
    float gain = 1;
    for (int lap = 0; lap < laps; ++lap) {
        for (auto it = begin; it != end; ++it) *it = gain = std::min(*it, gain + (1 - gain) * rate);
    }
}

void Limit(Channels& channels, bool loops) {
    Samples gains(channels[0].size(), 1);
    for (const Samples& channel : channels) {
        for (size_t i = 0; i < gains.size(); ++i) {
            if (std::abs(channel[i]) > kCeiling) gains[i] = std::min(gains[i], kCeiling / std::abs(channel[i]));
        }
    }
    SpreadDips(gains.begin(), gains.end(), 0.04f, loops ? 2 : 1);
    // Run backwards, so the gain glides down during the milliseconds before a peak instead of
    // jumping at it.
    SpreadDips(gains.rbegin(), gains.rend(), 0.002f, loops ? 2 : 1);
    for (Samples& channel : channels) std::ranges::transform(channel, gains, channel.begin(), std::multiplies());
}

// Lowest byte first: 0x1234 in two bytes becomes 34 12.
void Put(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

float Loudness(const Samples& samples, float windowSeconds) {
    Samples weighted = samples;
    Filter(weighted, Pass::High, 60, 0.5f);
    Samples presence = weighted;
    Filter(presence, Pass::High, 1500, 0.5f);
    AddInto(weighted, presence, 0, 0.6f);

    // The sum slides along the sound but is divided by the full window, so a steady tone that
    // fills half of it reads 3 dB lower. The window must hold at least one sample.
    const size_t window = SampleCount(windowSeconds);
    double energy = 0;
    // Keeps the logarithm finite for silence.
    double most = 1e-12;
    for (size_t i = 0; i < weighted.size(); ++i) {
        energy += weighted[i] * weighted[i];
        if (i >= window) energy -= weighted[i - window] * weighted[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

void Master(Channels& channels, const Finish& finish) {
    float gain = kInfinity;
    for (Samples& channel : channels) {
        // The filter, which removes any offset, needs room to ring out.
        channel.resize(channel.size() + SampleCount(0.2));
        Filter(channel, Pass::High, 28);
        finish.loopLength > 0 ? WrapTail(channel, finish.loopLength) : TrimTail(channel);
        // The lowest gain that any channel asks for wins. The second limit leaves peaks at 1.78 or
        // less, so the limiter at most halves them.
        gain = std::min({gain, Amplitude(finish.loudness - Loudness(channel, finish.windowSeconds)),
                         kCeiling * kDeepestLimiting / Peak(channel)});
    }
    for (Samples& channel : channels) Scale(channel, gain);
    Limit(channels, finish.loopLength > 0);
}

std::string EncodeWav(const Channels& channels) {
    const size_t frameSize = 2 * channels.size();
    const size_t dataSize = frameSize * channels[0].size();
    std::string bytes = "RIFF";
    // Counts what follows this field: 36 bytes of headers, then the samples.
    Put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // whole-number samples
    Put(bytes, channels.size(), 2);
    Put(bytes, kSampleRate, 4);
    Put(bytes, kSampleRate * frameSize, 4);
    Put(bytes, frameSize, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        // The cast keeps the two's complement bits, so -1 is written as FF FF. Samples must lie
        // within -1 to 1 or they wrap round.
        for (const Samples& channel : channels) Put(bytes, static_cast<uint16_t>(RoundToInt(channel[i] * 32767)), 2);
    }
    return bytes;
}

}  // namespace qm::bake
