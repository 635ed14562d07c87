/*
 * Turns the UseSkill event into a toggle: UseSkill() reads `isOn` and calls TurnOn() or TurnOff(),
 * which broadcast a shader, walk CameraList and set the flag last. Camera effects are added the
 * first time and from then on only enabled or disabled, so both methods must name the same effect
 * types. Enemies are reached through the broadcast alone.
 */
#include "game/combat/NightVision.h"

#include "engine/render/PostEffects.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(NightVision);

namespace {

// Fractions of 255: red is about 0.90, green about 0.47 and blue full, so green is weakened most.
constexpr Color kVioletWhite{230 / 255.f, 119 / 255.f, 1, 1};

void SetUpTube(AnalogTv& tube) {
    tube.scanlineCount = 993;
    tube.noiseIntensity = 0.14f;
    tube.scanlineIntensity = 2.1f;
    tube.distortion = -0.8f;
    tube.cubicDistortion = 0.97f;
    tube.scale = 1.03f;
}

/// A missing effect is added with the look's settings; one already there is switched on as it is.
template <class Effect>
void Enable(Object& camera, void (*setUp)(Effect&)) {
    if (const Ref<Effect> present = camera.Get<Effect>()) {
        present->SetEnabled(true);
        return;
    }
    camera.Add<Effect>(setUp);
}

template <class Effect>
void Disable(Object& camera) {
    if (const Ref<Effect> present = camera.Get<Effect>()) present->SetEnabled(false);
}

}  // namespace

void NightVision::Describe(Fields<NightVision>& fields) {
    fields.Add("CameraList", &NightVision::CameraList);
    fields.Add("GreenColor", &NightVision::GreenColor);
    fields.Add("temp", &NightVision::temp);
}

void NightVision::Awake() {
    EventCenter::AddListener(EventTypeEnum::UseSkill, CallBack<SkillTypeEnum>::Of<&NightVision::UseSkill>(*this));
}

void NightVision::OnDestroy() {
    // Sent whatever `isOn` says, so that no enemy keeps `GreenColor` after the component that
    // would send `temp` is gone.
    EventCenter::Broadcast(EventTypeEnum::SetEnemyNightVision, temp);
    EventCenter::RemoveListener(EventTypeEnum::UseSkill, CallBack<SkillTypeEnum>::Of<&NightVision::UseSkill>(*this));
}

void NightVision::UseSkill(SkillTypeEnum skillType) {
    if (skillType != SkillTypeEnum::NightVision) return;
    if (isOn) {
        TurnOff();
    } else {
        TurnOn();
    }
}

void NightVision::CancelNightVision() {
    if (isOn) TurnOff();
}

void NightVision::TurnOn() {
    AudioManager::Instance().PlaySound(AudioType::nightSee);
    EventCenter::Broadcast(EventTypeEnum::SetEnemyNightVision, GreenColor);
    for (const Ref<Object>& camera : CameraList) {
        if (!camera) continue;
        Enable<AnalogTv>(*camera, &SetUpTube);
        // The unary plus turns the captureless lambda into the plain function pointer that
        // Enable() takes.
        Enable<WhiteBalance>(*camera, +[](WhiteBalance& balance) { balance.white = kVioletWhite; });
    }
    isOn = true;
}

void NightVision::TurnOff() {
    EventCenter::Broadcast(EventTypeEnum::SetEnemyNightVision, temp);
    for (const Ref<Object>& camera : CameraList) {
        if (!camera) continue;
        Disable<AnalogTv>(*camera);
        Disable<WhiteBalance>(*camera);
    }
    isOn = false;
}

}  // namespace qm
