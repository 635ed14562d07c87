// Bakes ".music.yaml" to a stereo loop.
#include <map>

#include "bake/sound/Effects.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Score.h"
#include "bake/sound/Synthesizer.h"

namespace qm::bake {
namespace {

constexpr float kHallSeconds = 1.9f;
/// A dotted eighth.
constexpr int kDelaySteps = 3;
/// Long enough to hold a bar, so that sparse and busy tracks of one level balance.
constexpr float kTrackWindow = 2;
constexpr float kPieceWindow = 8;

/// Each different note is synthesised once.
Samples RenderTrack(const Score& score, const Score::Track& track) {
    // A fixed seed for each track makes its noise the same in every bake. Notes draw from it in
    // the order in which they first occur.
    RandomSource random(1);
    std::map<std::pair<int, int>, Samples> notes;
    Samples samples(SampleCount(score.SecondsOf(score.steps)));
    for (const Score::Event& event : track.events) {
        // Strength is not part of the key: it is applied in the mix below, so loud and soft
        // strokes share one rendering.
        Samples& note = notes[{event.note, event.steps}];
        const auto hold = static_cast<float>(score.SecondsOf(event.steps));
        if (note.empty()) note = Synthesize(track.patch, event.note, hold, random);
        AddInto(samples, note, SampleCount(score.SecondsOf(event.start)), event.strength);
    }
    return samples;
}

Channels Mix(const Score& score) {
    Channels mix(2);
    Samples hall;
    Samples delay;
    for (const Score::Track& track : score.tracks) {
        const Samples samples = RenderTrack(score, track);
        // Tracks are levelled by measurement, so a patch's own loudness does not matter: one that
        // measures -14 against a level of -20 is turned down by 6 dB.
        const float gain = Amplitude(track.level - Loudness(samples, kTrackWindow));
        // The squares of the two factors add up to 2 at any pan from -1 to 1, so power stays
        // constant: the centre gives 1 and 1, hard right 0 and 1.41.
        AddInto(mix[0], samples, 0, gain * std::sqrt(1 - track.pan));
        AddInto(mix[1], samples, 0, gain * std::sqrt(1 + track.pan));
        if (track.hall > 0) AddInto(hall, samples, 0, gain * track.hall);
        if (track.delay > 0) AddInto(delay, samples, 0, gain * track.delay);
    }
    for (int side = 0; side < 2; ++side) {
        AddInto(mix[side], Reverberation(hall, kHallSeconds, side));
        // The left side repeats after three steps and the right after four, which spreads the
        // echoes.
        AddInto(mix[side], Echoes(delay, static_cast<float>(score.SecondsOf(kDelaySteps + side)), 0.35f));
    }
    return mix;
}

void BakeMusic(Job& job) {
    Data source = job.ReadYaml(job.Source());
    // Must come before Score::Read, because it takes the patch keys out of `source`.
    const PatchLibrary library(job, source);
    const Score score = Score::Read(source, library);
    Channels mix = Mix(score);
    // The loop length is computed just as in RenderTrack, so that tails fold back exactly at the
    // end of the last step.
    Master(mix, {score.loudness, kPieceWindow, SampleCount(score.SecondsOf(score.steps))});
    job.Write(job.Name() + ".wav", EncodeWav(mix));
}

const Baker kMusic(".music.yaml", BakeMusic);

}  // namespace
}  // namespace qm::bake
