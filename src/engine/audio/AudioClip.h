// A sound in memory, loaded from a ".wav" file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qm {

struct AudioClip : std::enable_shared_from_this<AudioClip> {
    /// Reads mono or stereo PCM of 8 to 32 bits, or 32-bit floats. Anything else throws an error that names `file`.
    static AudioClip FromWav(std::string_view bytes, std::string_view file);

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }

    /// Only a mono clip comes from a direction.
    int channels = 1;
    int sampleRate = 44100;
    /// Left and right in turn when there are two channels.
    std::vector<int16_t> samples;
};

}  // namespace qm
