// The demo car's gearbox and its sounds: it shifts up and down by speed, sets the engine's pitch by the revs, and plays
// the start, horn, gear-shift and crash sounds. It sits on the object of the car that it serves.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/demos/CarController.h"

namespace qm {

class AudioController : public Component {
public:
    static void Describe(Fields<AudioController>& fields);

    /// Starts the engine again from the top; the car answers once it has run for a second.
    void EnableAudio();
    void DisableAudio();
    void StartHorn(bool on);

    Asset<AudioClip> engineSound;
    Asset<AudioClip> startEngineSound;
    Asset<AudioClip> hornSound;
    std::vector<Asset<AudioClip>> collisionSounds;
    /// A crash into something with the tag of an entry plays the sound of the same entry.
    std::vector<std::string> collisionTags;
    /// Plays any one of `collisionSounds` instead.
    bool playRandom = false;
    Ref<AudioSource> gearSource;
    Ref<AudioSource> collisionSource;
    Ref<AudioSource> hornSource;
    Ref<AudioSource> engineSource;
    Asset<AudioClip> gearShiftClip;
    float gearVolume = 1;
    float crashVolume = 1;
    /// Metres a second: slower crashes are silent.
    float crashVelocity = 10;
    float pitchMultiplier = 1;
    float PitchMin = 0.7f;
    float PitchMax = 1.4f;
    /// Miles an hour at which the last gear ends.
    float nextGearSpeed = 300;
    int numberOfGears = 20;
    /// Seconds.
    float GearShiftDelay = 0.3f;
    int currentGear = 0;
    float GearFactor = 0;
    float Revs = 0;
    // Copied from the car in each frame.
    bool isRevering = false;
    bool isGrounded = false;
    float currentSpeed = 0;
    float engineRPM = 0;
    Ref<CarController> carController;
    /// Lets the engine's revolutions raise the pitch.
    bool useRPMSound = false;
    float maxRPM = 7000;
    /// Where the pitch heads while the car is in the air.
    float onFlyPitch = 2;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void Awake() override;
    void Update() override;

private:
    AudioSource& AddSource(bool loops, float volume, Asset<AudioClip> clip);
    Routine StartEngine();
    Routine ChangeGears();
    Routine Shift(int step, float engineVolume, Wait wait);
    float SpeedShare() const;
    void SetPitch();
    void PlayCrash(const Collider& other);
    static void PlayOnce(AudioSource& source, const Asset<AudioClip>& clip);

    RoutineHandle engineStart;
    static constexpr float kGearCheckSeconds = 0.01f;
};

}  // namespace qm
