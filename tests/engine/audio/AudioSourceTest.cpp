/*
 * Plays generated tones through audio sources and checks them in two ways. Without a device only
 * the playing state is looked at; `MixTest` opens a loopback and measures the mixed sound itself.
 * `Record` steps the world and reads the same span of sound in turn, and `Listen` reduces a
 * stretch of it to a peak for each ear and a frequency.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// A peak below this counts as silence.
constexpr float kSilence = 1e-3f;

// `level` is the share of full scale, and 0 gives a clip that takes up a voice but is not heard.
// The looped tones here hold whole cycles, such as 50 for 500 Hz in 0.1 s, so they join without a
// click.
Asset<AudioClip> Tone(float hertz, float seconds, float level = 0.25f) {
    const auto clip = MakeAsset<AudioClip>();
    for (int i = 0; i < RoundToInt(seconds * 44100); ++i) {
        clip->samples.push_back(static_cast<int16_t>(32767 * level * std::sin(2 * kPi * hertz * i / 44100)));
    }
    return clip;
}

AudioSource& Play(const Asset<AudioClip>& clip) {
    auto& source = Object::Create("Source").Add<AudioSource>();
    source.clip = clip;
    source.Play();
    return source;
}

using AudioSourceTest = WorldTest;

// The game's time stands still, yet the sounds go on. At pitch 2 the one-second clip is over after
// 0.5 s. The second Play at 0.6 s starts again from the beginning, so the clip still plays 0.9 s
// later and has ended after 1.1 s.
TEST_F(AudioSourceTest, WithoutADeviceItPlaysByTheUnscaledFrameClock) {
    Time::SetScale(0);
    AudioSource& plain = Play(Tone(440, 1));
    AudioSource& fast = Play(plain.clip);
    AudioSource& looping = Play(plain.clip);
    fast.pitch = 2;
    looping.loop = true;
    Pass(0.6f);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    plain.Play();
    Pass(0.9f);
    EXPECT_TRUE(plain.IsPlaying());
    Pass(0.2f);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

// Without a clip there is nothing to start, and Play on an inactive object does nothing.
// Activating the object then starts the clip by `playOnEnable`.
TEST_F(AudioSourceTest, PlaysOnlyWhileLiveAndWithAClip) {
    Object& object = Make("AudioSource: {playOnEnable: true}");
    AudioSource& source = *object.Get<AudioSource>();
    EXPECT_FALSE(source.IsPlaying());
    source.clip = Tone(440, 1);
    object.SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AMissingDeviceIsNoFaultAndSaysNothing) {
    // Restricts the sound library to one backend and points that to a missing configuration, so
    // opening fails even on a machine with a sound card.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/nonexistent", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    Play(Tone(440, 1));
    Step();
}

class MixTest : public WorldTest {
protected:
    struct Heard {
        Vec2 peak;
        float hertz = 0;
    };

    void SetUp() override { ASSERT_TRUE(Audio::OpenLoopback()); }

    std::vector<Vec2> Record(float seconds) {
        std::vector<Vec2> mix;
        // One frame of the world, then its 0.02 s of sound, so that a change of a source reaches
        // the mix in step with the game.
        for (int frame = 0; frame < RoundToInt(seconds / Time::kFixedStep); ++frame) {
            Step();
            std::ranges::copy(Audio::ReadLoopback(Time::kFixedStep), std::back_inserter(mix));
        }
        return mix;
    }

    /// Lets the last change settle, and then listens for a tenth of a second.
    Heard Listen(float settleSeconds = 0.1f) {
        Record(settleSeconds);
        Heard heard;
        for (float last = 0; const Vec2& frame : Record(0.1f)) {
            heard.peak = glm::max(heard.peak, glm::abs(frame));
            // Counts the left channel's upward crossings of zero, one for each cycle. Over a tenth
            // of a second each stands for 10 Hz, and one crossing more or less at the edges
            // explains the tolerance of 11 in the tests.
            if (last < 0 && frame.x >= 0) heard.hertz += 10;
            last = frame.x;
        }
        return heard;
    }
};

TEST_F(MixTest, FollowsPitchVolumeLoopAndDestruction) {
    AudioSource& source = Play(Tone(500, 0.1f));
    source.loop = true;
    const Heard plain = Listen(0.3f);
    EXPECT_NEAR(plain.hertz, 500, 11);
    EXPECT_NEAR(plain.peak.x, plain.peak.y, kSilence);
    source.pitch = 1.5f;
    source.volume = 0.5f;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.hertz, 750, 11);
    EXPECT_NEAR(changed.peak.x / plain.peak.x, 0.5f, 0.02f);
    source.Owner().Destroy();
    EXPECT_LT(Listen().peak.x, kSilence);
    Play(Tone(900, 0.3f));
    EXPECT_NEAR(Listen().hertz, 900, 11);
    // The 0.3 s tone was heard from 0.1 to 0.2 s; this listens from 0.4 s on, after its end.
    EXPECT_LT(Listen(0.2f).peak.x, kSilence);
}

TEST_F(MixTest, A3dSoundComesFromItsSideAndFadesWithDistance) {
    Object& ears = Make("AudioListener: {}");
    // Away from the origin, so that a position taken as absolute instead of relative to the
    // listener would show.
    ears.SetPosition({100, 0, 0});
    AudioSource& source = Play(Tone(500, 0.1f));
    source.loop = true;
    source.spatialBlend = 1;
    const auto peakAt = [&](Vec3 offset) {
        source.Owner().SetPosition(ears.Position() + offset);
        return Listen().peak;
    };
    const Vec2 right = peakAt({4, 0, 0});
    EXPECT_GT(right.y, right.x * 3);
    ears.SetAngles({0, 90, 0});
    // After a quarter turn to the right, what was ahead of the listener is on its left.
    const Vec2 left = peakAt({0, 0, 4});
    EXPECT_GT(left.x, left.y * 3);

    const float near = peakAt({source.minDistance, 0, 0}).x;
    // Four times the minimum distance leaves a quarter of the volume. The sound is straight ahead
    // now, so the side does not disturb the ratio.
    EXPECT_NEAR(peakAt({source.minDistance * 4, 0, 0}).x / near, 0.25f, 0.02f);
    EXPECT_LT(peakAt({source.maxDistance, 0, 0}).x, kSilence);
    source.spatialBlend = 0;
    EXPECT_NEAR(peakAt({0, 0, 500}).y / near, 1, 0.02f);
}

TEST_F(MixTest, TheFaintestGivesWayAndComesBackWhereItWouldBe) {
    const Asset<AudioClip> lowThenHigh = Tone(300, 0.3f);
    const Asset<AudioClip> high = Tone(900, 1);
    std::ranges::copy(high->samples, std::back_inserter(lowThenHigh->samples));
    AudioSource& faint = Play(lowThenHigh);
    faint.volume = 0.2f;
    // These clips are silent but have the higher source volume, so they take all the voices and
    // push the faint source out.
    for (int i = 0; i < Audio::kVoiceLimit; ++i) Play(Tone(1, 0.4f, 0));
    EXPECT_LT(Listen().peak.x, kSilence);
    EXPECT_TRUE(faint.IsPlaying());
    // The crowd ends at 0.4 s and the listening starts there. The faint clip must already be in
    // its high part, which begins at 0.3 s; had it paused while unheard, it would be at 300 Hz.
    EXPECT_NEAR(Listen(0.2f).hertz, 900, 11);
}

TEST_F(MixTest, ACrowdOfLoudSoundsNeitherClipsNorStopsALoop) {
    AudioSource& music = Play(Tone(500, 0.1f));
    music.loop = true;
    music.volume = 0.1f;
    const Asset<AudioClip> silent = Tone(1, 0.3f, 0);
    for (int i = 0; i < Audio::kVoiceLimit; ++i) Play(silent);
    // The music is fainter than each of the crowd's sources but loops, and it keeps its voice.
    EXPECT_NEAR(Listen().hertz, 500, 11);

    const Asset<AudioClip> loud = Tone(200, 1, 1);
    // Fifty equal tones at full level add up far beyond the range of the output.
    for (int i = 0; i < 50; ++i) Play(loud);
    const std::vector<Vec2> mix = Record(0.2f);
    const auto shareAbove = [&](float level) {
        const auto isAbove = [level](Vec2 frame) { return std::abs(frame.x) > level; };
        return static_cast<float>(std::ranges::count_if(mix, isAbove)) / static_cast<float>(mix.size());
    };
    EXPECT_EQ(shareAbove(1.0001f), 0);
    EXPECT_GT(shareAbove(0.5f), 0.3f);
    // A pure sine that peaks at 1 is above 0.99 for about 9% of the time.
    EXPECT_LT(shareAbove(0.99f), 0.15f);  // a sine with its tops cut off would stay there
}

}  // namespace
}  // namespace qm::test
