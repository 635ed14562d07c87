/*
 * Shows a hit's damage as a pooled text that follows the hit's world point on the canvas while it
 * rises and fades. Show takes a number from the pool and Place sets it up; from then on LateUpdate
 * moves it each frame until its time is over and it is switched off.
 */
#include "game/battle/DamageNumber.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(DamageNumber);

namespace {

constexpr Color kPlainColor{0.933f, 0.953f, 0.984f, 1};  // text
constexpr Color kHeadColor{1, 0.714f, 0.153f, 1};        // action
constexpr float kHeadScale = 1.4f;

}  // namespace

void DamageNumber::Describe(Fields<DamageNumber>& fields) {
    fields.Add("label", &DamageNumber::label);
    fields.Add("rise", &DamageNumber::rise);
    fields.Add("seconds", &DamageNumber::seconds);
}

void DamageNumber::Show(Vec3 worldPoint, float damage, bool isHead, float scale) {
    const Ref<Object> canvas = Scene::Find("UICanvas");
    if (!canvas) return;
    // Loaded at the first hit and kept for the later ones.
    static const Asset<Template> source = Resources::Load<Template>(kTemplate);
    Object& number = GameObjectPool::Instance().CreateObject(source, *canvas);
    if (const Ref<DamageNumber> shown = number.Get<DamageNumber>()) shown->Place(worldPoint, damage, isHead, scale);
}

// A number from the pool still has its old age.
void DamageNumber::OnEnable() { age = 0; }

void DamageNumber::Place(Vec3 worldPoint, float damage, bool isHead, float scale) {
    anchor = worldPoint;
    age = 0;
    Owner().SetLocalScale(isHead ? scale * kHeadScale : scale);
    if (!label) return;
    // Rounded up, so a hit of 0.2 reads -1, not 0.
    label->SetText(Format("-{}", static_cast<int>(std::ceil(damage))));
    label->SetColor(isHead ? kHeadColor : kPlainColor);
    // Placed at once, so that a reused number is not drawn at its old spot.
    LateUpdate();
}

void DamageNumber::LateUpdate() {
    age += Time::Delta();
    if (age >= seconds) {
        Owner().SetActive(false);
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    const Ref<Rect> rect = Owner().Get<Rect>();
    const Ref<Canvas> canvas = Owner().GetAbove<Canvas>();
    if (!camera || !rect || !canvas) return;
    const Vec3 screen = camera->WorldToScreenPoint(anchor);
    // Behind the camera there is nothing to show.
    if (screen.z <= 0) {
        if (label) label->SetAlpha(0);
        return;
    }
    const float share = age / seconds;
    // Anchored to the corner, so the position counts from there. Dividing by the scale factor
    // turns pixels into canvas units.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(Vec2(screen) / canvas->ScaleFactor() + Vec2(0, rise * share));
    // The square holds the text clear early on: halfway through, alpha is still 0.75. It also
    // brings back a number that was behind the camera.
    if (label) label->SetAlpha(1 - share * share);
}

}  // namespace qm
