// The zombies' skill-machine actions: mending over time, calling up a spider, the exploding zombie's last breath and
// burst, and a sound.
#include "engine/ai/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/combat/Buffs.h"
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

/// Mends 30 % of the zombie's health over a second and a half.
class MyHealSkill : public Action {
public:
    static void Describe(Fields<MyHealSkill>& fields) {
        fields.Add("gameObject", &MyHealSkill::gameObject);
        fields.Add("everyFrame", &MyHealSkill::everyFrame);
    }

private:
    static constexpr float kSeconds = 1.5f;
    static constexpr float kInterval = 0.1f;
    static constexpr float kHealthPercent = 30;

    void OnEnter() override {
        Object& zombie = Target(gameObject, Owner());
        buffLogic = zombie.Get<CustomEntityLogic>();
        if (!buffLogic) throw std::runtime_error(Format("'{}' has no buff list to heal with", zombie.Name()));
        buffLogic->AddBuff(
            std::make_unique<AddHpBuff>(*buffLogic, BuffKind::AddHpBuff, kSeconds, kInterval, kHealthPercent));
        if (!everyFrame) Finish();
    }

    Var<Ref<Object>> gameObject;
    bool everyFrame = false;
    Ref<CustomEntityLogic> buffLogic;
};
QM_TASK(MyHealSkill);

/// Calls one small zombie up out of the ground in a ring round the caller.
class MySummonSkill : public Action {
public:
    static void Describe(Fields<MySummonSkill>& fields) {
        fields.Add("gameObject", &MySummonSkill::gameObject);
        fields.Add("InitPosMin", &MySummonSkill::InitPosMin);
        fields.Add("InitPosMax", &MySummonSkill::InitPosMax);
    }

private:
    static constexpr float kSeconds = 1;
    static constexpr float kInterval = 1.1f;  // longer than the buff, so that it summons only the once on adding

    void OnEnter() override {
        Object& zombie = Target(gameObject, Owner());
        buffLogic = zombie.Get<CustomEntityLogic>();
        if (!buffLogic) throw std::runtime_error(Format("'{}' has no buff list to summon with", zombie.Name()));
        buffLogic->AddBuff(std::make_unique<SummonBuff>(*buffLogic, BuffKind::SummonBuff, kSeconds, kInterval,
                                                        Resources::Require<Template>("Prefabs/Zombie/小蜘蛛"),
                                                        InitPosMin.Get(), InitPosMax.Get()));
        Finish();
    }

    Var<Ref<Object>> gameObject;
    Var<float> InitPosMin = 2;
    Var<float> InitPosMax = 4;
    Ref<CustomEntityLogic> buffLogic;
};
QM_TASK(MySummonSkill);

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
