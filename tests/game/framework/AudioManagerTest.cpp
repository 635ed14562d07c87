/*
 * Drives AudioManager through a simulated scene and checks which sounds take an AudioSource, how
 * loud they are, and when a clip leaves memory. One-shot effects borrow a source from the pool and
 * return it when the clip ends, while music keeps one source that changes track. The tests read
 * the outcome from the sources found in the scene and from the SystemData in the shared save,
 * which the fixture sets up before and resets after each test.
 */
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Sound : public WorldTest {
protected:
    Sound() {
        SaveData save = SaveData::GetDefaultSaveData();
        // Settings() dereferences SystemData, so it must hold a value before any test runs.
        save.SystemData.emplace();
        SaveData::Reset(std::move(save));
    }
    ~Sound() override { SaveData::Reset(); }

    static SystemData& Settings() { return *SaveData::Instance().SystemData; }
    // A source that went back to the pool is not counted, so zero here stands for "released" as
    // well as "never taken".
    static int Sources() { return static_cast<int>(Scene::FindComponents<AudioSource>().size()); }
};

TEST_F(Sound, AOneShotTakesASourceAndGivesItBackWhenItEnds) {
    AudioManager::Instance().PlaySound(AudioType::click);
    ASSERT_EQ(Sources(), 1);
    const Ref<AudioSource> source = Scene::FindComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->spatialBlend, 0);
    // The 0.05 s on top of the clip's length makes sure that the end has passed.
    Pass(AudioManager::Instance().GetAudioClipByType(AudioType::click)->Length() + 0.05f);
    EXPECT_EQ(Sources(), 0) << "the pool has it back";

    AudioManager::Instance().PlaySound(AudioType::headShot, {3, 0, 4}, 1.2f);
    // Comparing the owners proves that the pool handed out the same object. This is why the checks
    // below can go on using the old reference.
    EXPECT_EQ(&Scene::FindComponent<AudioSource>()->Owner(), &source->Owner()) << "reused";
    EXPECT_EQ(source->spatialBlend, 1);
    EXPECT_EQ(source->pitch, 1.2f);
}

TEST_F(Sound, ASoundWithoutAClipTakesNoSource) {
    AudioManager::Instance().PlaySound(Asset<AudioClip>(), {1, 2, 3}, 1);
    EXPECT_EQ(Sources(), 0);
}

TEST_F(Sound, MutedEffectsTakeNoSourceButLoopsPlaySilently) {
    Settings().MuteEffect = true;
    AudioManager::Instance().PlaySound(AudioType::click);
    EXPECT_EQ(Sources(), 0);
    const Ref<AudioSource> loop = AudioManager::Instance().PlayLoopSound(AudioType::lowHealth);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->volume, 0);
    EXPECT_TRUE(loop->loop);
}

TEST_F(Sound, TheMusicFollowsTheMuteWhichIsStoredOnlyOnceThereIsMusic) {
    AudioManager::Instance().MuteBgm(true);
    EXPECT_FALSE(Settings().MuteBgm) << "no music yet";

    // The setting is written directly, since MuteBgm does not store it before there is music. The
    // track must then start playing at volume 0.
    Settings().MuteBgm = true;
    AudioManager::Instance().ChangeBgm(AudioType::mainbgm);
    const Ref<AudioSource> music = Scene::FindComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->volume, 0);
    Settings().BgmVolume = 0.7f;
    AudioManager::Instance().MuteBgm(false);
    EXPECT_EQ(music->volume, 0.7f);

    AudioManager::Instance().HoldBgm(true);
    EXPECT_EQ(music->volume, 0);
    EXPECT_FALSE(Settings().MuteBgm) << "an advert's silence is not the player's choice";
    AudioManager::Instance().HoldBgm(false);
    EXPECT_EQ(music->volume, 0.7f);

    AudioManager::Instance().StopBgm();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Sound, OnlyTheTrackThatPlaysIsInMemory) {
    AudioManager::Instance().ChangeBgm(AudioType::zombieBGM);
    const Ref<AudioSource> music = Scene::FindComponent<AudioSource>();
    // A weak pointer does not keep the clip alive, so whether it has expired tells if
    // ReleaseUnused let the clip go.
    const std::weak_ptr<AudioClip> track = music->clip->weak_from_this();
    Resources::ReleaseUnused();
    EXPECT_FALSE(track.expired()) << "it plays";

    AudioManager::Instance().ChangeBgm(AudioType::mainbgm);
    const std::weak_ptr<AudioClip> menuTrack = music->clip->weak_from_this();
    Resources::ReleaseUnused();
    EXPECT_TRUE(track.expired()) << "another plays";
    AudioManager::Instance().StopBgm();
    Resources::ReleaseUnused();
    EXPECT_TRUE(menuTrack.expired()) << "none plays";
}

TEST_F(Sound, EveryIdHasItsClip) {
    for (const AudioType type : EnumValues<AudioType>())
        EXPECT_TRUE(AudioManager::Instance().GetAudioClipByType(type)) << EnumName(type);
    // The number must be raised or lowered together with the enumeration.
    EXPECT_EQ(EnumValues<AudioType>().size(), 69u);
}

}  // namespace
}  // namespace qm::test
