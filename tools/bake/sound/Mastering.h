// The last steps of every sound: its level, its end or its seam, and the file.
#pragma once

#include <string>

#include "bake/sound/Samples.h"

namespace qm::bake {

/// The level of the loudest stretch of this length, in decibels below full scale, weighted much as the ear does.
float Loudness(const Samples& samples, float windowSeconds);

struct Finish {
    float loudness = 0;
    float windowSeconds = 0;
    /// In samples. What sounds after it wraps round to the start. 0 for a sound that plays once.
    size_t loopLength = 0;
};

/// Peaks are limited to 1 dB below full scale. A sound too spiky to reach its loudness unharmed stays quieter.
void Master(Channels& channels, const Finish& finish);

/// 16-bit PCM.
std::string EncodeWav(const Channels& channels);

}  // namespace qm::bake
