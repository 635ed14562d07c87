/*
 * Plays effects and music through audio sources taken from the object pool. Awake loads the effect
 * clips and both templates; one-shots then run from PlaySound through PlayOnce, which sets up a
 * source and books its return to the pool after the clip's length. Loops take a source in the same
 * way but stay with their caller. Effect sources are also kept in a shared list, through which
 * later volume and mute changes reach sounds that already play. AudioEvent plays sounds for one
 * object, through the manager or on a source of its own.
 */
#include "game/framework/AudioManager.h"

#include "engine/animation/Animator.h"
#include "game/data/SaveData.h"
#include "game/framework/AssetManager.h"
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(AudioManager);
QM_COMPONENT(AudioEvent);

void AudioManager::Awake() {
    MonoSingleton::Awake();
    effects.clear();
    effectClip = AssetManager::LoadAssetsFormResource<Template>("Prefabs/Sound/EffectClip");
    bgmClip = AssetManager::LoadAssetsFormResource<Template>("Prefabs/Sound/BgmClip");
    // Effects are loaded up front, so playing one needs no load. A path that holds no clip leaves
    // a null entry, which later plays nothing.
    for (const AudioType type : EnumValues<AudioType>()) {
        if (!IsMusic(type)) clipDic[type] = Load(type);
    }
}

// The tracks are most of the sound's memory and only one plays at a time, so each is loaded when it is played and let
// go when it stops.
bool AudioManager::IsMusic(AudioType type) {
    return type == AudioType::mainbgm || type == AudioType::zombieBGM || type == AudioType::matchBGM1 ||
           type == AudioType::matchBGM2 || type == AudioType::matchBGM3;
}

Asset<AudioClip> AudioManager::Load(AudioType type) {
    return AssetManager::LoadAssetsFormResource<AudioClip>("Audio/" + EnumName(type));
}

SystemData& AudioManager::Settings() {
    std::optional<SystemData>& settings = SaveData::Instance().SystemData;
    // Created on first need, so that callers get a record to read and write even when the save has
    // none.
    if (!settings) settings.emplace();
    return *settings;
}

void AudioManager::PlaySound(AudioType type) { PlayOnce(GetAudioClipByType(type), std::nullopt, 1); }
void AudioManager::PlaySound(const Asset<AudioClip>& clip, float pitch) { PlayOnce(clip, std::nullopt, pitch); }
void AudioManager::PlaySound(AudioType type, Vec3 position, float pitch) {
    PlayOnce(GetAudioClipByType(type), position, pitch);
}
void AudioManager::PlaySound(const Asset<AudioClip>& clip, Vec3 position, float pitch) {
    PlayOnce(clip, position, pitch);
}

Ref<AudioSource> AudioManager::TakeEffectSource(const Asset<AudioClip>& clip) {
    // A sound without a clip would hold a pooled source for nothing.
    if (!clip || !effectClip) return nullptr;
    Object& object = GameObjectPool::Instance().CreateObject(effectClip, Owner());
    Ref<AudioSource> source = object.GetOrAdd<AudioSource>();
    source->clip = clip;
    // The pool hands the same source out again, so its old entry goes before the new one is added.
    // Entries of destroyed sources go too, which keeps the list from growing with each sound.
    std::erase_if(effects, [&](const Ref<AudioSource>& known) { return !known || known == source; });
    effects.push_back(source);
    return source;
}

// While effects are muted no source is taken, so unmuting does not bring a skipped one-shot back.
// Pitch, blend, volume and loop are all written because a reused source may still hold the values
// of its last sound, such as a loop.
void AudioManager::PlayOnce(const Asset<AudioClip>& clip, std::optional<Vec3> position, float pitch) {
    if (Settings().MuteEffect) return;
    const Ref<AudioSource> source = TakeEffectSource(clip);
    if (!source) return;
    if (position) source->Owner().SetPosition(*position);
    source->pitch = pitch;
    source->spatialBlend = position ? 1.f : 0.f;
    source->volume = Settings().EffectVolume;
    source->loop = false;
    source->Play();
    GameObjectPool::Instance().CloseGameObjectDelay(source->Owner(), clip->Length());
}

Ref<AudioSource> AudioManager::PlayLoopSound(AudioType type) {
    const Ref<AudioSource> source = TakeEffectSource(GetAudioClipByType(type));
    if (!source) return nullptr;
    source->spatialBlend = 0;
    source->pitch = 1;
    source->loop = true;
    source->volume = Settings().EffectVolume;
    source->Play();
    // A muted loop still runs, at volume 0, so that MuteEffect(false) can make it heard midway.
    if (Settings().MuteEffect) source->volume = 0;
    return source;
}

void AudioManager::ChangeBgm(AudioType type) {
    // The source is taken from the pool once and kept for later tracks; only its clip changes.
    if (!bgm && bgmClip) bgm = GameObjectPool::Instance().CreateObject(bgmClip, Owner()).GetOrAdd<AudioSource>();
    if (!bgm) return;
    bgm->clip = GetAudioClipByType(type);
    bgm->loop = true;
    ApplyBgmVolume();
    bgm->Play();
}

void AudioManager::StopBgm() {
    if (!bgm) return;
    bgm->Stop();
    bgm->clip = nullptr;
}

void AudioManager::MuteBgm(bool mute) {
    if (!bgm) return;
    Settings().MuteBgm = mute;
    ApplyBgmVolume();
}

void AudioManager::HoldBgm(bool held) {
    // Kept even without a source, so that a track first started during the hold begins silent.
    isBgmHeld = held;
    if (bgm) ApplyBgmVolume();
}

// Needs a source, so callers check `bgm` first. Either flag alone gives 0: with BgmVolume 0.6,
// ending a hold brings back 0.6, but leaves 0 if the player has muted the music.
void AudioManager::ApplyBgmVolume() { bgm->volume = Settings().MuteBgm || isBgmHeld ? 0 : Settings().BgmVolume; }

Asset<AudioClip> AudioManager::GetAudioClipByType(AudioType type) const {
    if (IsMusic(type)) return Load(type);
    const auto found = clipDic.find(type);
    return found == clipDic.end() ? nullptr : found->second;
}

void AudioManager::ChangeEffectVolume(float volume) {
    Settings().EffectVolume = volume;
    for (const Ref<AudioSource>& source : effects) {
        if (source) source->volume = volume;
    }
}

void AudioManager::ChangeBgmVolume(float volume) {
    Settings().BgmVolume = volume;
    if (bgm) ApplyBgmVolume();
}

void AudioManager::MuteEffect(bool mute) {
    Settings().MuteEffect = mute;
    for (const Ref<AudioSource>& source : effects) {
        if (source) source->volume = mute ? 0 : Settings().EffectVolume;
    }
}

void AudioEvent::Describe(Fields<AudioEvent>& fields) {
    fields.Add("addKnifeAudio", &AudioEvent::addKnifeAudio);
    fields.Add("pitch", &AudioEvent::pitch);
    fields.Callable("PlaySound", &AudioEvent::PlayNamed);
    fields.Callable("PlaySoundBySelf", &AudioEvent::PlaySelfNamed);
    fields.Callable("StopSelfSound", &AudioEvent::StopSelfSound);
}

void AudioEvent::Start() {
    if (!addKnifeAudio) return;
    const Ref<Animator> animator = Owner().GetBelow<Animator>();
    if (!animator) return;
    // The position and the pitch are read when the event fires, not here, so the sound comes from
    // where the object is by then.
    animator->AddEvent("Knife", 0, this, [this] { PlaySound(AudioType::knifeHit); });
}

void AudioEvent::PlaySound(const Asset<AudioClip>& clip) {
    AudioManager::Instance().PlaySound(clip, Owner().Position(), pitch);
}

void AudioEvent::PlaySound(AudioType type) { AudioManager::Instance().PlaySound(type, Owner().Position(), pitch); }

// The object's one source is reused, so a new sound takes the place of the last and StopSelfSound
// can end it. Without stored settings it counts as unmuted, at volume 1, and none are created.
void AudioEvent::PlaySoundBySelf(const Asset<AudioClip>& clip) {
    if (SaveData::Instance().SystemData && SaveData::Instance().SystemData->MuteEffect) return;
    if (!selfAudioSource) selfAudioSource = Owner().GetOrAdd<AudioSource>();
    selfAudioSource->clip = clip;
    selfAudioSource->pitch = pitch;
    selfAudioSource->volume = SaveData::Instance().SystemData ? SaveData::Instance().SystemData->EffectVolume : 1;
    selfAudioSource->Play();
}

void AudioEvent::StopSelfSound() {
    if (selfAudioSource) selfAudioSource->Stop();
}

void AudioEvent::PlaySelfNamed(std::string path) {
    PlaySoundBySelf(AssetManager::LoadAssetsFormResource<AudioClip>(path));
}

// Ids are tried first: "click" parses and plays the loaded clip, while a name that is no id, such
// as "Audio/click", is loaded as a path.
void AudioEvent::PlayNamed(std::string name) {
    if (const std::optional<AudioType> type = ParseEnum<AudioType>(name)) {
        PlaySound(*type);
    } else {
        PlaySound(AssetManager::LoadAssetsFormResource<AudioClip>(name));
    }
}

}  // namespace qm
