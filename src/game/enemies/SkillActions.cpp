// The zombies' skill-machine actions that stand on the enemy alone: the exploding zombie's last breath and burst, and
// a sound.
#include "engine/ai/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieAttacks.h"
#include "game/enemies/ZombieHealth.h"
#include "game/framework/AudioManager.h"

namespace qm {
namespace {

/// The object the action works on: the one named, or the machine's own.
Object& Target(const Var<Ref<Object>>& gameObject, Object& owner) {
    const Ref<Object> named = gameObject.Get();
    return named ? *named : owner;
}

/// From here on hits change nothing: the zombie is going off.
class MyExplodeSkill : public Action {
public:
    static void Describe(Fields<MyExplodeSkill>& fields) { fields.Add("gameObject", &MyExplodeSkill::gameObject); }

private:
    void OnEnter() override {
        if (auto health = Target(gameObject, Owner()).Get<ZombieHealth>()) health->dead = true;
        Finish();
    }

    Var<Ref<Object>> gameObject;
};
QM_TASK(MyExplodeSkill);

/// Credits the exploding zombie's death and sets off its blast with the zombie's attack damage.
class MyRemoveList : public Action {
public:
    static void Describe(Fields<MyRemoveList>& fields) {
        fields.Add("gameObject", &MyRemoveList::gameObject);
        fields.Require("ExplodeObj", &MyRemoveList::ExplodeObj);
        fields.Add("ExplodePos", &MyRemoveList::ExplodePos);
    }

private:
    void OnEnter() override {
        Object& zombie = Target(gameObject, Owner());
        if (auto health = zombie.Get<ZombieHealth>()) health->AddStageInfo();
        const Ref<Object> at = ExplodePos.Get();
        const Vec3 where = at ? at->Position() : zombie.Position();
        Object& blast = Instantiate(ExplodeObj, {.position = where, .rotation = kNoRotation, .active = false});
        if (auto hurt = blast.Get<ZombieExploseDamage>()) {
            if (auto body = zombie.Get<MonsterAgent>()) hurt->damage = body->_damage;
        }
        blast.SetActive(true);
        Finish();
    }

    Var<Ref<Object>> gameObject;
    Asset<Template> ExplodeObj;
    Var<Ref<Object>> ExplodePos;
};
QM_TASK(MyRemoveList);

/// A one-shot sound; it keeps its state open.
class MyPlaySound : public Action {
public:
    static void Describe(Fields<MyPlaySound>& fields) {
        fields.Require("audioClip", &MyPlaySound::audioClip);
        fields.Add("pitch", &MyPlaySound::pitch);
    }

private:
    void OnEnter() override {
        if (audioClip) AudioManager::Instance().PlaySound(audioClip, pitch);
    }

    Asset<AudioClip> audioClip;
    Var<float> pitch = 1;
};
QM_TASK(MyPlaySound);

}  // namespace
}  // namespace qm
