/*
 * Runs the car's gearbox and the sounds that go with it. Each frame copies the car's readings in,
 * hands the gear back and works out pitch and revs, while a routine started in `Awake` decides on
 * gear shifts beside it. Both meet in `currentGear`, which the routine changes and the frame
 * update reads. Four audio sources made in `Awake` carry the sounds; the gear source also plays
 * the engine's start, so a new sound there replaces the one before.
 */
#include "game/demos/AudioController.h"

#include "engine/physics/Collider.h"

namespace qm {

QM_COMPONENT(AudioController);

namespace {

constexpr float kEngineStartSeconds = 1;
/// How fast the gear factor and the airborne pitch catch up, a second.
constexpr float kFollowRate = 5;
// The engine's volume during a shift down and up: the revs drop harder on the way up.
constexpr float kDownshiftVolume = 0.7f;
constexpr float kUpshiftVolume = 0.3f;

}  // namespace

void AudioController::Describe(Fields<AudioController>& fields) {
    fields.Add("engineSound", &AudioController::engineSound);
    fields.Add("startEngineSound", &AudioController::startEngineSound);
    fields.Add("hornSound", &AudioController::hornSound);
    fields.Add("collisionSounds", &AudioController::collisionSounds);
    fields.Add("collisionTags", &AudioController::collisionTags);
    fields.Add("playRandom", &AudioController::playRandom);
    fields.Add("gearShiftClip", &AudioController::gearShiftClip);
    fields.Add("gearVolume", &AudioController::gearVolume);
    fields.Add("crashVolume", &AudioController::crashVolume);
    fields.Add("crashVelocity", &AudioController::crashVelocity);
    fields.Add("pitchMultiplier", &AudioController::pitchMultiplier);
    fields.Add("PitchMin", &AudioController::PitchMin);
    fields.Add("PitchMax", &AudioController::PitchMax);
    fields.Add("nextGearSpeed", &AudioController::nextGearSpeed);
    fields.Add("numberOfGears", &AudioController::numberOfGears);
    fields.Add("GearShiftDelay", &AudioController::GearShiftDelay);
    fields.Add("currentGear", &AudioController::currentGear);
    fields.Add("GearFactor", &AudioController::GearFactor);
    fields.Add("Revs", &AudioController::Revs);
    fields.Add("isRevering", &AudioController::isRevering);
    fields.Add("isGrounded", &AudioController::isGrounded);
    fields.Add("currentSpeed", &AudioController::currentSpeed);
    fields.Add("useRPMSound", &AudioController::useRPMSound);
    fields.Add("maxRPM", &AudioController::maxRPM);
    fields.Add("engineRPM", &AudioController::engineRPM);
    fields.Add("onFlyPitch", &AudioController::onFlyPitch);
    fields.Callable("EnableAudio", &AudioController::EnableAudio);
    fields.Callable("DisableAudio", &AudioController::DisableAudio);
    fields.Callable("StartHorn", &AudioController::StartHorn);
}

// Tags that the scene gives are kept; without any, every sound answers to "Default".
void AudioController::Awake() {
    if (collisionTags.empty()) collisionTags.assign(collisionSounds.size(), "Default");
    carController = Owner().Get<CarController>();
    engineSource = AddSource(true, 1, engineSound);
    hornSource = AddSource(true, gearVolume, hornSound);
    gearSource = AddSource(false, gearVolume, nullptr);
    collisionSource = AddSource(false, crashVolume, nullptr);
    StartRoutine(ChangeGears());
}

// The clip and settings are filled in by the callback passed to `Add`. A spatial blend of 1 makes
// the sound fully positional, so it fades with distance from the listener.
AudioSource& AudioController::AddSource(bool loops, float volume, Asset<AudioClip> clip) {
    return Owner().Add<AudioSource>([&](AudioSource& source) {
        source.loop = loops;
        source.volume = volume;
        source.clip = std::move(clip);
        source.spatialBlend = 1;
    });
}

void AudioController::EnableAudio() {
    // Ends a start still in its waiting second, so that two of them can't overlap and hand control
    // back early.
    engineStart.Stop();
    engineStart = StartRoutine(StartEngine());
}

void AudioController::DisableAudio() {
    if (engineSource) engineSource->Stop();
}

void AudioController::StartHorn(bool on) {
    // Asking for the state the horn is already in does nothing, so repeated calls while it is held
    // don't restart the sound.
    if (!hornSource || on == hornSource->IsPlaying()) return;
    on ? hornSource->Play() : hornSource->Stop();
}

Routine AudioController::StartEngine() {
    // The car ignores its input until the start sound has had its second. Control comes back at
    // the end of this routine, after the engine loop has begun.
    if (carController) carController->canControl = false;
    if (gearSource) PlayOnce(*gearSource, startEngineSound);
    co_await Seconds(kEngineStartSeconds);
    if (engineSource) engineSource->Play();
    if (carController) carController->canControl = true;
}

void AudioController::Update() {
    if (carController) {
        engineRPM = carController->engineRPM;
        isRevering = carController->isReversing;
        isGrounded = carController->isGrounded;
        currentSpeed = carController->currentSpeed;
        // The gear flows the other way from the readings above: it is decided here, and the car
        // picks its torque by it.
        carController->currentGear = currentGear;
    }
    // Runs before the revs are renewed below, so the pitch follows the revs of the frame before.
    SetPitch();
    const float gears = static_cast<float>(numberOfGears);
    const float gear = static_cast<float>(currentGear);
    // Where the speed lies within the current gear's band. With 20 gears and 300 mph, gear 4 spans
    // shares 0.2 to 0.25, or 60 to 75 mph, so 67.5 mph gives 0.5.
    const float revsInGear = InverseLerp(gear / gears, (gear + 1) / gears, SpeedShare());
    GearFactor = Lerp(GearFactor, revsInGear, kFollowRate * Time::Delta());
    // Higher gears idle at higher revs. In gear 4 of 20, `low` is 0.8 and the floor is 1 - 0.64 =
    // 0.36; a gear factor of 0.5 then gives revs of 0.68.
    const float low = 1 - gear / gears;
    Revs = GearFactor + (1 - GearFactor) * (1 - low * low);
}

void AudioController::SetPitch() {
    if (!engineSource) return;
    // With the default range of 0.7 to 1.4, revs of 0.68 give a pitch of about 1.18.
    const float pitch = std::min(PitchMax, PitchMin + (PitchMax - PitchMin) * Revs);
    if (!isGrounded) {
        // In the air the pitch glides from wherever it is, and the revs have no say until a wheel
        // touches the ground again.
        engineSource->pitch = Lerp(engineSource->pitch, onFlyPitch, kFollowRate * Time::Delta());
    } else if (useRPMSound) {
        engineSource->pitch = pitch + std::abs(engineRPM / maxRPM) + 0.3f;
    } else {
        engineSource->pitch = pitch * pitchMultiplier;
    }
}

/// How far along the gearbox the speed is, from 0 to 1 at `nextGearSpeed`.
float AudioController::SpeedShare() const { return std::abs(currentSpeed / nextGearSpeed); }

Routine AudioController::ChangeGears() {
    for (;;) {
        co_await Seconds(kGearCheckSeconds);
        // The gear is held in the air.
        if (!isGrounded) continue;
        if (isRevering) {
            currentGear = 0;
            continue;
        }
        const float gears = static_cast<float>(numberOfGears);
        const float share = SpeedShare();
        // Shifts happen at the edges of the current gear's band: gear 4 of 20 goes down below 60
        // mph and up above 75 mph. Waiting for the shift to end keeps a second one from starting
        // during it, so a big change of speed is worked off one gear at a time.
        if (currentGear >= 1 && share < static_cast<float>(currentGear) / gears) {
            co_await StartRoutine(Shift(-1, kDownshiftVolume, NextFrame()));
        } else if (share > static_cast<float>(currentGear + 1) / gears && currentGear < numberOfGears - 1) {
            co_await StartRoutine(Shift(1, kUpshiftVolume, Seconds(GearShiftDelay)));
        }
    }
}

// The engine dips and the car lurches while the clutch is out.
Routine AudioController::Shift(int step, float engineVolume, Wait wait) {
    if (engineSource) {
        engineSource->volume = engineVolume;
        // Just a momentary drop, since the next `SetPitch` writes the pitch again. The lowered
        // volume lasts for the whole wait.
        engineSource->pitch = 0;
    }
    if (carController) carController->isChangingGear = true;
    if (gearSource) PlayOnce(*gearSource, gearShiftClip);
    co_await wait;
    if (engineSource) engineSource->volume = 1;
    if (carController) carController->isChangingGear = false;
    // The gear changes last, so torque and revs go by the old gear while the shift is under way.
    currentGear += step;
}

void AudioController::OnCollisionEnter(const Collision& collision) {
    // A crash at exactly `crashVelocity` is still silent, and while one crash sounds, further ones
    // are dropped rather than cutting it off.
    if (length(collision.relativeVelocity) <= crashVelocity || !collisionSource || collisionSource->IsPlaying()) return;
    PlayCrash(collision.other);
}

void AudioController::PlayCrash(const Collider& other) {
    if (playRandom) {
        if (!collisionSounds.empty()) PlayOnce(*collisionSource, Random.Pick(collisionSounds));
        return;
    }
    // The lists may differ in length; entries without a partner are ignored. All matches share one
    // source, so if several tags fit, the last match is the one heard.
    for (size_t i = 0; i < std::min(collisionTags.size(), collisionSounds.size()); ++i) {
        if (other.HasTag(collisionTags[i])) PlayOnce(*collisionSource, collisionSounds[i]);
    }
}

void AudioController::PlayOnce(AudioSource& source, const Asset<AudioClip>& clip) {
    source.clip = clip;
    source.Play();
}

}  // namespace qm
