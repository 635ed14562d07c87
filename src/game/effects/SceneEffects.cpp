/*
 * Animates scene objects in two ways: tweens and routines that start when a component is enabled
 * or a trigger is crossed, and small steps taken in Update. The components don't call one another;
 * they write to engine state such as an image's colour, a material's texture offset or the main
 * camera's post profile. The timed effects on images and materials set their starting state first,
 * so a new run begins at the same place wherever the last one was cut off. Tweens on a material
 * are tied to that material and are killed through it.
 */
#include "game/effects/SceneEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(ScanLight);
QM_COMPONENT(ScanLightByMat);
QM_COMPONENT(UVOffsetTween);
QM_COMPONENT(LightBehaviorAuto);
QM_COMPONENT(ShadowFollow);
QM_COMPONENT(PostVolumeTrigger);
QM_COMPONENT(Rotate);
QM_COMPONENT(RotateObject);
QM_COMPONENT(Rote);
QM_COMPONENT(ParticleRecyle);

void ScanLight::Describe(Fields<ScanLight>& fields) {
    fields.Add("startPos", &ScanLight::startPos);
    fields.Add("endPos", &ScanLight::endPos);
    fields.Add("low", &ScanLight::low);
    fields.Add("high", &ScanLight::high);
    fields.Add("_moveDuration", &ScanLight::_moveDuration);
    fields.Add("_repeatTime", &ScanLight::_repeatTime);
    fields.Add("myImage", &ScanLight::myImage);
}

void ScanLight::OnEnable() {
    if (!myImage) myImage = Owner().Get<Image>();
    StartRoutine(Effect());
}

void ScanLight::OnDisable() {
    KillTweens();
    StopRoutines();
    if (myImage) myImage->SetColor(low);
}

void ScanLight::KillTweens() {
    Fade1.Kill();
    Fade2.Kill();
    Move.Kill();
}

// With a `_moveDuration` of 1 the light fades in until 0.3 s, holds, fades out from 0.6 to 0.9 s
// and stops moving at 1 s; a `_repeatTime` of 2 then leaves a second's rest. A shorter
// `_repeatTime` than the move cuts the sweep off, which is why each round kills the old tweens
// before it resets anything.
Routine ScanLight::Effect() {
    for (;;) {
        KillTweens();
        if (myImage) {
            myImage->SetColor(low);
            Fade1 = TweenAlpha(myImage, high.a, 0.3f * _moveDuration);
            Fade2 = TweenAlpha(myImage, low.a, 0.3f * _moveDuration).SetDelay(0.6f * _moveDuration);
        }
        Owner().SetLocalPosition(startPos);
        Move = TweenLocalX(Owner(), endPos.x, _moveDuration).SetEase(Ease::Linear);
        co_await Seconds(_repeatTime);
    }
}

// Its own copy of the material, so that the other effects that share the picture keep theirs still. It is taken on the
// first enabling, after the particle system has made its material.
void ScanLightByMat::OnEnable() {
    const Ref<ParticleSystem> particles = Owner().Get<ParticleSystem>();
    if (!_thisMat && particles && particles->SharedMaterial()) _thisMat = particles->OwnMaterial();
    if (!_thisMat) return;
    Material* material = _thisMat.Get();
    // Enabled again within half a second, the last sweep would still be writing the offset against
    // the new one.
    qm::KillTweens(material);
    material->SetTextureOffset(Material::kMainTexture, Vec2(0));
    TweenNumber(material, 0, 1, kSweepSeconds, [material](float t) {
        material->SetTextureOffset(Material::kMainTexture, LerpUnclamped(Vec2(0), kSweepEnd, t));
    });
}

void UVOffsetTween::Describe(Fields<UVOffsetTween>& fields) {
    fields.Add("_mat", &UVOffsetTween::_mat);
    fields.Add("_startOffset", &UVOffsetTween::_startOffset);
    fields.Add("_endOffset", &UVOffsetTween::_endOffset);
    fields.Add("_duration", &UVOffsetTween::_duration);
    fields.Add("_isLoop", &UVOffsetTween::_isLoop);
}

void UVOffsetTween::OnEnable() {
    if (!_mat) return;
    Material* material = _mat.Get();
    material->SetTextureOffset(Material::kMainTexture, _startOffset);
    // Copies, so a change to the fields during a scroll counts only from the next enabling.
    const Vec2 from = _startOffset;
    const Vec2 to = _endOffset;
    scroll = TweenNumber(material, 0, 1, _duration, [material, from, to](float t) {
                 material->SetTextureOffset(Material::kMainTexture, LerpUnclamped(from, to, t));
             }).SetEase(Ease::Linear);
    if (_isLoop) scroll = scroll.SetLoops(-1);
}

void UVOffsetTween::OnDisable() {
    if (_mat) qm::KillTweens(_mat.Get());
}

void LightBehaviorAuto::Describe(Fields<LightBehaviorAuto>& fields) {
    fields.Add("LightCurve", &LightBehaviorAuto::LightCurve);
    fields.Add("GraphScaleX", &LightBehaviorAuto::GraphScaleX);
    fields.Add("GraphScaleY", &LightBehaviorAuto::GraphScaleY);
}

void LightBehaviorAuto::OnEnable() { startTime = Time::Now(); }

void LightBehaviorAuto::Update() {
    // Taken before the restart below, so the frame that ends a cycle still samples the curve at
    // its end, slightly past 1, and the next frame begins near 0. `GraphScaleY` divides: 2 halves
    // the curve's value.
    const float elapsed = Time::Now() - startTime;
    if (elapsed > GraphScaleX) startTime = Time::Now();
    if (GraphScaleX == 0 || GraphScaleY == 0) return;
    if (lightSource) lightSource->intensity = LightCurve.Evaluate(elapsed / GraphScaleX) / GraphScaleY;
}

void ShadowFollow::Describe(Fields<ShadowFollow>& fields) {
    fields.Add("hipsTr", &ShadowFollow::hipsTr);
    fields.Add("groundLayer", &ShadowFollow::groundLayer);
}

void ShadowFollow::Update() {
    if (!hipsTr) return;
    const std::optional<RayHit> hit = Physics::Raycast({hipsTr->Position(), -kUp}, kReach, groundLayer);
    if (!hit) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetPosition(hit->point + kUp * kLift);
}

void PostVolumeTrigger::Describe(Fields<PostVolumeTrigger>& fields) {
    fields.Add("flashDelay", &PostVolumeTrigger::flashDelay);
    fields.Add("profile", &PostVolumeTrigger::profile);
}

Ref<PostEffects> PostVolumeTrigger::CameraEffects() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Owner().Get<PostEffects>() : nullptr;
}

void PostVolumeTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("MainCamera")) return;
    // Noted before the switch starts, since this is the profile that leaving puts back.
    if (const Ref<PostEffects> effects = CameraEffects()) profileRef = effects->profile;
    if (fadingState) StartRoutine(Switch(true));
}

void PostVolumeTrigger::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("MainCamera") && fadingState) StartRoutine(Switch(false));
}

// `fadingState` stays false through the wait, so a crossing in that time starts no second switch.
// Camera and profile are looked up after the wait; if either is missing, the camera keeps the
// profile it has.
Routine PostVolumeTrigger::Switch(bool entering) {
    fadingState = false;
    co_await Seconds(flashDelay);
    const Ref<PostEffects> effects = CameraEffects();
    const Asset<PostProfile>& next = entering ? profile : profileRef;
    if (effects && next) effects->profile = next;
    fadingState = true;
}

void Rotate::Update() {
    // The sum is kept here and written whole, so turns that other code gives the object are
    // overwritten on the next frame.
    angle.y += 100 * Time::Delta();
    Owner().SetAngles(angle);
}

void RotateObject::Update() { Owner().RotateInWorld(kUp, 15 * Time::Delta()); }

void Rote::Describe(Fields<Rote>& fields) {
    fields.Add("z", &Rote::z);
    fields.Add("x", &Rote::x);
    fields.Add("y", &Rote::y);
    fields.Add("speed", &Rote::speed);
}

void Rote::Update() {
    speed = 90;
    // The weights scale the rate: a `y` of 0.5 alone gives 45 degrees a second about the object's
    // own up axis.
    Owner().Rotate(Vec3(x, y, z) * speed * Time::Delta());
}

void ParticleRecyle::Start() {
    // Without a particle system nothing is registered, and this component never returns the
    // object.
    if (const Ref<ParticleSystem> particles = Owner().Get<ParticleSystem>()) {
        particles->stopped.Add(this, [this] { GameObjectPool::Instance().CloseGameObjectImmediately(Owner()); });
    }
}

}  // namespace qm
