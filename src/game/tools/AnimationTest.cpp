/*
 * Drives animators straight from key presses, lets a monster burst and come back, and switches
 * between the children of a parent object. The key tables feed PlayPressed, which looks up each
 * pressed key and hands the state to PlayIfPresent. Explode switches off the monster's visuals and
 * sets a timer; that timer and OnDisable both end in ShowAgain, so either way the visuals are
 * switched on. The buttons take another path: OnButton reads the number from the label and passes
 * it, less one, to ShowOnly.
 */
#include "game/tools/AnimationTest.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Visual.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIEventListener.h"

namespace qm {
namespace {

constexpr float kGoneSeconds = 1;
constexpr float kEffectSeconds = 1;

struct KeyedState {
    Key key;
    std::string_view state;
    int layer;
};

constexpr KeyedState kSoldierKeys[] = {
    {Key::Alpha1, "WalkRight", 1}, {Key::Alpha2, "WalkLeft", 1}, {Key::Alpha3, "Reload", 0}, {Key::Alpha4, "Shoot", 0},
    {Key::Alpha5, "Knife", 0},     {Key::Alpha6, "Back", 0},     {Key::Alpha7, "TakeUp", 0}, {Key::Alpha8, "Reload", 0},
};

constexpr KeyedState kMonsterKeys[] = {
    {Key::Alpha1, "Attack", 0}, {Key::Alpha2, "MissileAttack", 0}, {Key::Alpha3, "JumpAttack", 0},
    {Key::Alpha4, "Jump", 0},   {Key::Alpha5, "Explode", 0},       {Key::Alpha6, "Angry", 0},
    {Key::Alpha7, "Death", 0},
};

// MoveSpeed for each key. It is set on the press and not cleared on release, so W leaves 0.5 in
// force until S or Space is pressed.
constexpr std::pair<Key, float> kMonsterPaces[] = {{Key::W, 0.5f}, {Key::S, 1}, {Key::Space, 0}};

void PlayPressed(Animator& animator, std::span<const KeyedState> keys) {
    // The loop does not stop at a match: two keys pressed in the same frame both play, in table
    // order.
    for (const KeyedState& keyed : keys) {
        if (Input::WasPressed(keyed.key)) PlayIfPresent(animator, keyed.state, keyed.layer);
    }
}

}  // namespace

void PlayIfPresent(Animator& animator, std::string_view state, int layer) {
    if (animator.HasState(state, layer)) {
        animator.Play(state, layer);
    } else {
        Log::Warning("{} has no state {} on layer {}", animator.Owner().Name(), state, layer);
    }
}

void AnimationTest::Describe(Fields<AnimationTest>& fields) { fields.Add("_animator", &AnimationTest::_animator); }

void AnimationTest::Update() {
    if (_animator) PlayPressed(*_animator, kSoldierKeys);
}

void MonsterAnimChangeCtrl::Describe(Fields<MonsterAnimChangeCtrl>& fields) {
    fields.Add("_explodeEffect", &MonsterAnimChangeCtrl::_explodeEffect);
    fields.Add("_explodeAudioClip", &MonsterAnimChangeCtrl::_explodeAudioClip);
    fields.Callable("Explode", &MonsterAnimChangeCtrl::Explode);
}

// The animator is looked up here because Describe does not list it; with none found, Update does
// nothing.
void MonsterAnimChangeCtrl::Start() { anim = Owner().GetBelow<Animator>(); }

void MonsterAnimChangeCtrl::Update() {
    if (!anim) return;
    PlayPressed(*anim, kMonsterKeys);
    // A trigger and not a state, so it bypasses the state check in PlayIfPresent.
    if (Input::WasPressed(Key::Alpha8)) anim->SetTrigger("Hit");
    for (const auto& [key, pace] : kMonsterPaces) {
        if (Input::WasPressed(key)) anim->SetFloat("MoveSpeed", pace);
    }
}

void MonsterAnimChangeCtrl::Explode() {
    if (_explodeEffect) {
        // The blast's own timer, so that it goes even when the monster is put away meanwhile.
        Object& effect = Instantiate(_explodeEffect, {.position = Owner().Position()});
        // The tweened number goes unused: the empty setter makes this a plain one-second clock
        // whose end destroys the effect.
        TweenNumber(&effect, 0, 1, kEffectSeconds, [](float) {}).OnComplete(&effect, [&effect] { effect.Destroy(); });
    }
    if (_explodeAudioClip) AudioManager::Instance().PlaySound(_explodeAudioClip, 1);
    SetShown(false);
    After(kGoneSeconds, [this] { ShowAgain(); });
}

void MonsterAnimChangeCtrl::ShowAgain() { SetShown(true); }

// Hiding its pictures rather than its object keeps its own timers running.
void MonsterAnimChangeCtrl::SetShown(bool shown) {
    // Inactive objects are included because OnDisable calls this too, when the monster itself may
    // already be inactive.
    for (const Ref<Visual>& visual : Owner().GetAllBelow<Visual>(Search::IncludeInactive)) visual->SetEnabled(shown);
}

void UIMonsterChangeCtrl::Describe(Fields<UIMonsterChangeCtrl>& fields) {
    fields.Add("_monsterParent", &UIMonsterChangeCtrl::_monsterParent);
}

void UIMonsterChangeCtrl::ShowOnly(Object& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i == index);
}

void UIMonsterChangeCtrl::Start() {
    _monsterParent = Scene::Find("MonsterParent");
    for (const Ref<Object>& button : Owner().Children())
        UIEventListener::GET(*button).OnClick.Add(this, &UIMonsterChangeCtrl::OnButton);
}

void UIMonsterChangeCtrl::OnButton(Object& button) {
    const Ref<Text> label = button.GetBelow<Text>();
    // A label of " 3 " is trimmed and parsed to 3, which shows child 2. A button without a label
    // or a number is ignored.
    const std::optional<int> number = label ? ParseNumber<int>(Trim(label->GetText())) : std::nullopt;
    if (!number || !_monsterParent) return;
    Log::Info("text_Index:{}", *number - 1);
    ShowOnly(*_monsterParent, *number - 1);
}

QM_COMPONENT(AnimationTest);
QM_COMPONENT(MonsterAnimChangeCtrl);
QM_COMPONENT(UIMonsterChangeCtrl);

}  // namespace qm
