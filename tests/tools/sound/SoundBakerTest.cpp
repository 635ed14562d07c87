/*
 * Bakes sounds and music from YAML and judges the resulting WAV files by ear-like measurements:
 * the strength of single frequencies, peaks, lengths and seams. SoundBakerTest bakes into an
 * output folder that lasts for the whole test, and Channel and Strength analyse what Baked reads
 * from it. ShippedSoundsTest instead goes through the audio clips that Resources lists and holds
 * them to common limits.
 */
#include "bake/common/Bakery.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Score.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using namespace bake;

Samples Channel(const AudioClip& clip, int channel = 0) {
    Samples samples;
    // Samples of the channels alternate, so channel 1 of a stereo clip is found at 1, 3, 5 and so
    // on. Dividing by 32768 maps 16-bit values to the range from -1 to 1.
    for (size_t i = channel; i < clip.samples.size(); i += clip.channels) samples.push_back(clip.samples[i] / 32768.f);
    return samples;
}

/// The amplitude of one frequency over a tenth of a second.
float Strength(const Samples& samples, float hertz, float from = 0.05f) {
    Vec2 sum;
    const size_t count = SampleCount(0.1);
    for (size_t i = 0; i < count; ++i) {
        // This window fades both ends to zero so that neighbouring frequencies leak less into the
        // result. It averages 1, so it leaves the amplitude of a steady tone unchanged.
        const float window = 1 - std::cos(2 * kPi * i / count);
        const float angle = 2 * kPi * hertz * SecondsAt(i);
        // Cosine and sine are summed separately, which makes the length of the sum independent of
        // the tone's phase.
        sum += samples.at(SampleCount(from) + i) * window * Vec2(std::cos(angle), std::sin(angle));
    }
    // A sine of amplitude A adds up to A * count / 2, so this gives A back.
    return 2 * length(sum) / count;
}

class SoundBakerTest : public ::testing::Test {
protected:
    /// Gives the errors.
    std::string Bake(const std::string& file, std::string_view yaml) {
        const TempFolder art;
        art.Write("kit.yaml", "tone: {wave: Sine, env: [0.005, 0, 1, 0.01]}");
        art.Write(file, "include: [kit.yaml]\n" + std::string(yaml));
        return Join(
            bake::Bake({.artFolder = art.Path(), .outFolder = out.Path(), .toolVersion = Format("{}", ++bakes)}).errors,
            "\n");
    }
    Samples Baked(const std::string& name, int channel = 0) const {
        return Channel(AudioClip::FromWav(Files::Read(out / (name + ".wav")), name), channel);
    }
    Samples Sound(const std::string& patch) {
        // Each call overwrites the same one.wav, so keep the returned samples if two sounds are to
        // be compared.
        EXPECT_EQ(Bake("a.sound.yaml", "sounds: {one: " + patch + "}"), "");
        return Baked("one");
    }

    TempFolder out;
    int bakes = 0;
};

TEST_F(SoundBakerTest, PatchesSoundWhereTheyShould) {
    // The sweep ends at 500 Hz after 0.04 seconds, before Strength starts to listen at 0.05, and a
    // bend of 12 semitones doubles that to 1000. A square wave has odd harmonics only: 900 but not
    // 600. The fm ratio of 0.3 puts sidebands 300 Hz around 1000. In the last case the layer at
    // 440 Hz is 40 dB down, a hundredth of the other, which clears the factor of 20.
    const struct {
        const char* patch;
        float strong, weak;
    } cases[] = {
        {"{use: tone, pitch: A4}", 440, 466},
        {"{use: tone, pitch: [2000, 0.04, 500], bend: 12}", 1000, 500},
        {"{use: tone, wave: Pluck, pitch: 1760}", 1760, 1790},
        {"{use: tone, wave: Square, pitch: 300}", 900, 600},
        {"{use: tone, wave: Saw, pitch: 5000}", 10000, 4100},  // where the eighth harmonic would alias to
        {"{use: tone, wave: Saw, pitch: 200, lowpass: 300}", 200, 2000},
        {"{use: tone, wave: Saw, pitch: 200, highpass: 9000}", 9000, 200},
        {"{use: tone, pitch: 1000, fm: [0.3, 1, 0]}", 1300, 1150},
        {"{use: tone, wave: Saw, pitch: 100, vowel: u}", 300, 4000},
        {"{play: 'A4:3', layers: [{use: tone, ratio: 2}, {use: tone, gain: -40}]}", 880, 440},
    };
    for (const auto& [patch, strong, weak] : cases) {
        const Samples samples = Sound(patch);
        EXPECT_GT(Strength(samples, strong), Strength(samples, weak) * 20) << patch;
    }
}

// For the first check, a loudness of -23 plus 3 dB gives a peak of -20 dB, which is an amplitude
// of 0.1.
TEST_F(SoundBakerTest, MatchesLoudnessLimitsPeaksAndRepeatsItself) {
    // Where the ear's weighting is flat, a sine is 3 dB quieter than its peak.
    EXPECT_NEAR(Strength(Sound("{use: tone, pitch: 500, gain: -30, loudness: -23}"), 500), 0.1f, 0.01f);
    const std::string loud = "{use: tone, wave: Noise, reverb: [0.3, 0.5], loudness: 0}";
    const Samples first = Sound(loud);
    // Noise at loudness 0 would exceed full scale, so the limiter decides the peak: 0.89 is about
    // -1 dB.
    EXPECT_NEAR(Peak(first), 0.89f, 0.001f);
    // Sound bakes afresh here, so the noise and the reverb must come out the same in two separate
    // runs.
    EXPECT_EQ(first, Sound(loud));
}

TEST_F(SoundBakerTest, MusicFollowsItsChordsAndItsTailWrapsRound) {
    ASSERT_EQ(Bake("a.music.yaml", R"(
tempo: 240
tracks:
  low: {use: tone, from: A3, pan: -1}
  high: {use: tone, hold: 0.5, pan: 1}
sections:
  one: {chords: Am C, low: "1:8 3"}
  two: {like: one, chords: F, low: ~, high: "r:12 A5:4"}
order: [one, two])"),
              "");
    const Samples left = Baked("a");
    // At tempo 240 a beat lasts 0.25 seconds and a bar of four beats 1 second. Section one has two
    // chords and section two has one, which makes three bars.
    ASSERT_EQ(left.size(), SampleCount(3));
    // "1:8 3" plays the root for 8 of 16 steps and then the third. Am gives A and C, C gives C and
    // E, with a new note every 0.5 seconds. Listening starts 0.2 seconds into each.
    for (float time = 0.2f; const float hertz : {220.f, 261.6f, 261.6f, 329.6f}) {
        EXPECT_GT(Strength(left, hertz, time), Peak(left) * 0.8f) << time;
        time += 0.5f;
    }
    // Section two silences the low track, so the F of its chord must be missing, and the high
    // track is panned fully right.
    EXPECT_LT(Strength(left, 349.2f, 2.2f) + Strength(left, 880), 0.001f);
    // A5 is struck at step 12 of the last bar, 2.75 seconds in, and held past the end. What is
    // heard at the start is its tail, wrapped round.
    EXPECT_GT(Strength(Baked("a", 1), 880), 0.05f);
}

TEST_F(SoundBakerTest, WrongSourcesNameTheirLine) {
    for (const auto& [yaml, error] : {
             std::pair{"use: nothing", "no patch 'nothing'"},
             {"patches: {a: {layers: [{use: a}]}}\nuse: a", "uses itself"},
             {"wave: Sine", "needs an envelope"},
             {"sounds: {a: {use: tone, pitch: [100, 200]}}", "a sweep is"},
             {"sounds: {a: {use: tone, at: -1}}", "cannot be negative"},
             {"sounds: {a: {use: tone, echo: [0.1, 1, 1]}}", "below 1"},
             {"sounds: {a: {use: tone, play: C4 H4}}", "'H4'"},
             {"sounds: {a: {use: tone, play: r}}", "silent"},
         }) {
        EXPECT_THAT(Bake("a.sound.yaml", yaml), ::testing::AllOf(HasSubstr(".yaml:"), HasSubstr(error)));
    }
    for (const auto& [part, error] : {
             std::pair{"a: 'C4:15 | C4:1'", "after step 15"},
             {"a: x..", "3 steps do not go into"},
             {"b: x", "no track 'b'"},
         }) {
        const std::string yaml = "tempo: 99\ntracks: {a: {use: tone}}\norder: [s]\nsections: {s: {chords: C, ";
        EXPECT_THAT(Bake("a.music.yaml", yaml + part + "}}"),
                    ::testing::AllOf(HasSubstr("a.music.yaml:5"), HasSubstr(error)));
    }
}

/// The step over the seam is no greater than the steps just before and after it.
void ExpectNoSeam(const Samples& samples) {
    // The floor keeps a clip that is nearly still at its ends from failing over a tiny step.
    float usualStep = 0.002f;
    // Looks at 31 steps at either end, so the clip needs at least 32 samples.
    for (size_t i = 1; i < 32; ++i) {
        usualStep = std::max({usualStep, std::abs(samples[i] - samples[i - 1]),
                              std::abs(samples[samples.size() - i] - samples[samples.size() - i - 1])});
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep);
}

using ShippedSoundsTest = WorldTest;

TEST_F(ShippedSoundsTest, NoneClipsOrIsSilentAndMusicLoops) {
    int tunes = 0;
    for (const Resources::Listing& listing : Resources::ListAll()) {
        // The listing covers resources of other types as well.
        if (listing.format->type != typeid(AudioClip)) continue;
        SCOPED_TRACE(listing.path);
        const Asset<AudioClip> clip = Resources::Require<AudioClip>(listing.path);
        // Music is recognised by its path alone, and it must be stereo and last at least 30
        // seconds.
        const bool isMusic = listing.path.find("BGM") != std::string::npos || listing.path.ends_with("bgm");
        tunes += isMusic;
        EXPECT_EQ(clip->channels, isMusic ? 2 : 1);
        EXPECT_GE(clip->Length(), isMusic ? 30 : 0.05f);
        for (int channel = 0; channel < clip->channels; ++channel) {
            const Samples samples = Channel(*clip, channel);
            // Just above the 0.89 at which the limiter holds the peaks.
            EXPECT_LT(Peak(samples), 0.9f);
            EXPECT_GT(Peak(samples), 0.05f);
            // The lowHealth sound is not music, but its seam is checked in the same way.
            if (isMusic || listing.path == "Audio/lowHealth") ExpectNoSeam(samples);
        }
    }
    // Guards the path rule above: a tune that no longer matches it would be judged as a plain
    // sound. The number must change when tunes are added or removed.
    EXPECT_EQ(tunes, 5);
}

}  // namespace
}  // namespace qm::test
