// Developers' viewers of the game's characters and zombies: a row of numbered buttons shows one model at a time, and
// the number keys play its animations. A state that the shown model's animator lacks is logged and skipped.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace qm {

/// A soldier's actions by key, 1 to 8, on the layer that each belongs to.
class AnimationTest : public Component {
public:
    static void Describe(Fields<AnimationTest>& fields);

    Ref<Animator> _animator;

private:
    void Update() override;
};

/// A zombie's actions by key: 1 to 7 play them, 8 flinches, W walks, S runs and Space stands still.
class MonsterAnimChangeCtrl : public Component {
public:
    static void Describe(Fields<MonsterAnimChangeCtrl>& fields);

    /// The burst: its effect and sound where the monster stands, which vanishes for a second. Content calls it.
    void Explode();

    Asset<Template> _explodeEffect;
    Asset<AudioClip> _explodeAudioClip;
    Ref<Animator> anim;

private:
    void Start() override;
    void Update() override;
    /// A monster put away while it was gone comes back whole.
    void OnDisable() override { ShowAgain(); }
    void ShowAgain();
    void SetShown(bool shown);
};

/// Gives each of its children, numbered buttons, a click that shows the child of "MonsterParent" with that number,
/// counting from 1, and hides the others.
class UIMonsterChangeCtrl : public Component {
public:
    static void Describe(Fields<UIMonsterChangeCtrl>& fields);
    /// Shows child `index` of the parent alone; an index out of range hides them all.
    static void ShowOnly(Object& parent, int index);

    Ref<Object> _monsterParent;

private:
    void Start() override;
    void OnButton(Object& button);
};

/// Plays a state if the animator has it on that layer, and otherwise says so.
void PlayIfPresent(Animator& animator, std::string_view state, int layer);

}  // namespace qm
