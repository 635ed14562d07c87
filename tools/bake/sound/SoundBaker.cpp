// Bakes ".sound.yaml": one patch, or several under `sounds`, each to a mono file.
#include "bake/sound/Mastering.h"
#include "bake/sound/Synthesizer.h"

namespace qm::bake {
namespace {

constexpr float kUsualLoudness = -16;
/// About as long as the ear takes to judge a level.
constexpr float kLoudnessWindow = 0.2f;
constexpr float kUsualHold = 0.25f;

std::string BakeSound(const PatchLibrary& library, Data sound) {
    const float loudness = Take(sound, "loudness", kUsualLoudness);
    const float loopSeconds = Take(sound, "loop", 0.f);
    if (loopSeconds < 0) sound.Fail("'loop' cannot be negative");
    RandomSource random(Take(sound, "seed", 1));
    Channels channels{Synthesize(library.Read(sound), kMiddleC, kUsualHold, random)};
    if (Peak(channels[0]) == 0) sound.Fail("the sound is silent");
    Master(channels, {loudness, kLoudnessWindow, SampleCount(loopSeconds)});
    return EncodeWav(channels);
}

void BakeSounds(Job& job) {
    Data source = job.ReadYaml(job.Source());
    const PatchLibrary library(job, source);
    if (!source.Find("sounds")) return job.Write(job.Name() + ".wav", BakeSound(library, source));

    source.AllowOnly({"sounds"});
    const std::string folder = job.Name().substr(0, job.Name().rfind('/') + 1);
    for (const auto& [name, sound] : source.At("sounds").Entries()) {
        job.Write(folder + name + ".wav", BakeSound(library, sound));
    }
}

const Baker kSounds(".sound.yaml", BakeSounds);

}  // namespace
}  // namespace qm::bake
