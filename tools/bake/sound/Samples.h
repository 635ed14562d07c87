// A run of mono samples, and the arithmetic that every stage of the synthesiser shares.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace qm::bake {

inline constexpr int kSampleRate = 44100;
/// Sweeps are read once in this many samples.
inline constexpr size_t kControlBlock = 16;

using Samples = std::vector<float>;
/// One run for each speaker, all of one length.
using Channels = std::vector<Samples>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }
inline float SecondsAt(size_t index) { return static_cast<float>(index) / kSampleRate; }
inline float Amplitude(float decibels) { return std::pow(10.f, decibels / 20); }
/// Notes count semitones; 69 is the A of 440 Hz.
inline float NoteFrequency(float note) { return 440 * std::exp2((note - 69) / 12); }

float Peak(const Samples& samples);
void Scale(Samples& samples, float factor);
/// Brings the peak to 1. Silence stays silent.
void Normalize(Samples& samples);
/// `mix` grows to hold it.
void AddInto(Samples& mix, const Samples& part, size_t offset = 0, float factor = 1);

}  // namespace qm::bake
