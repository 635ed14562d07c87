/*
 * Measures runs of samples and changes them in place.
 */
#include "bake/sound/Samples.h"

namespace qm::bake {

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Samples& samples, float factor) {
    for (float& sample : samples) sample *= factor;
}

void Normalize(Samples& samples) {
    // A peak this low counts as silence, since 1 / peak would be huge or infinite.
    if (const float peak = Peak(samples); peak > 1e-9f) Scale(samples, 1 / peak);
}

void AddInto(Samples& mix, const Samples& part, size_t offset, float factor) {
    // Comes before the pointer is taken, as growth may move the samples.
    mix.resize(std::max(mix.size(), offset + part.size()));
    float* target = mix.data() + offset;
    for (const float sample : part) *target++ += sample * factor;
}

}  // namespace qm::bake
