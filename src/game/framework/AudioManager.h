// Plays every sound of the game by id: one-shots in 2D or at a place, loops that their caller stops, and one music
// track at a time. Sources are pooled objects below the manager; the player's mute flags and volumes are in the save.
#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

class SystemData;

/// Each id's clip is "Audio/<name>". Callers also build names ("injured2", "matchBGM3"), so the names count too.
enum class AudioType {
    mainbgm,
    click,
    equip,
    choose,
    start,
    wrong,
    buy,
    levelup,
    money,
    change,
    shootother0,
    shootother1,
    shootother2,
    citiao,
    jiangli,
    zombieBGM,
    matchBGM1,
    matchBGM2,
    matchBGM3,
    newWeapon,
    normalShot,
    headShot,
    startGame,
    Death,
    fail,
    win,
    injured1,
    injured2,
    injured3,
    lowHealth,
    rewardInBag,
    gradeup,
    knifeHit,
    playerDead,
    nightSee,
    countdown,
    bulletdrop,
    enemyDie,
    levelReward,
    matchWin,
    matchLoose,
    complete,
    killingSpree,
    multiKill,
    megaKill,
    dominating,
    godLike,
    massacre,
    unstoppable,
    rampage,
    sneer1,
    sneer2,
    sneer3,
    sneer4,
    sneer5,
    sneer6,
    Revive,
    Build,
    Fire,
    Smoke,
    Needle,
    Freeze,
    Explosion,
    RankUp,
    Fresh,
    GetBox,
    RotatePrize,
    Select,
    knife,
};

class AudioManager : public MonoSingleton<AudioManager> {
public:
    void PlaySound(AudioType type);
    void PlaySound(const Asset<AudioClip>& clip, float pitch);
    void PlaySound(AudioType type, Vec3 position, float pitch);
    void PlaySound(const Asset<AudioClip>& clip, Vec3 position, float pitch);
    /// Silent while effects are muted. The caller stops it and gives its object back to the pool.
    Ref<AudioSource> PlayLoopSound(AudioType type);

    /// From the beginning, also when it is the track that plays.
    void ChangeBgm(AudioType type);
    /// Lets go of the track, so that a scene change can free it.
    void StopBgm();
    /// Stored in the settings, but only once there is music.
    void MuteBgm(bool mute);
    /// For an advert: silences the music without touching the player's setting.
    void HoldBgm(bool held);

    Asset<AudioClip> GetAudioClipByType(AudioType type) const;

    void ChangeEffectVolume(float volume);
    void ChangeBgmVolume(float volume);
    void MuteEffect(bool mute);

protected:
    void Awake() override;

private:
    static bool IsMusic(AudioType type);
    static Asset<AudioClip> Load(AudioType type);
    static SystemData& Settings();
    /// Null while effects are muted or there is no clip.
    Ref<AudioSource> TakeEffectSource(const Asset<AudioClip>& clip);
    void PlayOnce(const Asset<AudioClip>& clip, std::optional<Vec3> position, float pitch);
    void ApplyBgmVolume();

    std::map<AudioType, Asset<AudioClip>> clipDic;
    Asset<Template> effectClip;
    Asset<Template> bgmClip;
    Ref<AudioSource> bgm;
    std::vector<Ref<AudioSource>> effects;
    bool isBgmHeld = false;
};

/// Lets an animated object's clips play sounds by name: "PlaySound" takes a sound id or a clip's path.
class AudioEvent : public Component {
public:
    static void Describe(Fields<AudioEvent>& fields);

    void PlaySound(const Asset<AudioClip>& clip);
    void PlaySound(AudioType type);
    void PlaySoundBySelf(const Asset<AudioClip>& clip);
    void StopSelfSound();

    bool addKnifeAudio = true;
    float pitch = 1;

protected:
    void Start() override;

private:
    /// A sound id, or else a clip's path.
    void PlayNamed(std::string name);
    void PlaySelfNamed(std::string path);

    Ref<AudioSource> selfAudioSource;
};

}  // namespace qm
