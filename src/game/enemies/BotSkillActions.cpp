// The bots' skill-machine actions: raising a shield or a stair, healing with a needle and throwing a grenade at the
// target of the fight tree.
#include "engine/ai/BehaviourTree.h"
#include "engine/ai/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/combat/Building.h"
#include "game/combat/ThrownItems.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"
#include "game/framework/AudioManager.h"
#include "game/framework/TransformExtensions.h"

namespace qm {
namespace {

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

/// A bot builds within 3 m below the point 1 m up and 2 m ahead of it.
constexpr float kBuildReach = 3;

class MyBuildSkill : public Action {
public:
    static void Describe(Fields<MyBuildSkill>& fields) {
        fields.Add("gameObject", &MyBuildSkill::gameObject);
        fields.Require("Shield", &MyBuildSkill::Shield);
        fields.Require("Stair", &MyBuildSkill::Stair);
    }

    /// The shield or the stair: a bot with only one of the two builds that one, any other draws evenly.
    static bool BuildsShield(const SportPlayerInfo* info) {
        const bool stair = info && Holds(info->SkillList, 5);
        const bool shield = info && Holds(info->SkillList, 6);
        if (stair == shield) return Random.Value() <= 0.5f;
        return !stair;
    }

private:
    void OnEnter() override {
        const Ref<Object> bot = gameObject.Get() ? gameObject.Get() : Ref<Object>(&Owner());
        if (!bot) return;
        const Ref<MonsterAgent> agent = bot->Get<MonsterAgent>();
        _playerInfo = agent ? agent->playerInfo : nullptr;
        Log::Info("建造。。。。。。。");
        const bool shield = BuildsShield(_playerInfo.get());
        built = BuildInFront(*bot, shield ? Shield : Stair, shield ? SkillTypeEnum::Shield : SkillTypeEnum::Platform,
                             kBuildReach);
        Finish();
    }

    Var<Ref<Object>> gameObject;
    Asset<Template> Shield;
    Asset<Template> Stair;
    Ref<Object> built;
    std::shared_ptr<SportPlayerInfo> _playerInfo;
};
QM_TASK(MyBuildSkill);

class MyNeedleSkill : public Action {
public:
    static void Describe(Fields<MyNeedleSkill>& fields) {
        fields.Add("gameObject", &MyNeedleSkill::gameObject);
        fields.Add("NeedleEffect", &MyNeedleSkill::NeedleEffect);
    }

    /// The needle's value grown or shrunk once for each win or loss in a row, by a share between d and 2d.
    static float StreakScaled(float value, int streak, float difficulty) {
        for (int i = 0; i < std::abs(streak); ++i) {
            const float share = Random.Range(difficulty, 2 * difficulty);
            value += streak > 0 ? value * share : -value * share;
        }
        return value;
    }

private:
    static constexpr float kWithoutRecord = 50;

    void OnEnter() override {
        const Ref<Object> bot = gameObject.Get() ? gameObject.Get() : Ref<Object>(&Owner());
        if (!bot) return;
        Log::Info("加血。。。。。。。");
        const Ref<MonsterAgent> agent = bot->Get<MonsterAgent>();
        const SportPlayerInfo* info = agent ? agent->playerInfo.get() : nullptr;
        float heal = kWithoutRecord;
        if (info) {
            const float value =
                StreakScaled(KindSkillValues(SkillTypeEnum::Needle).damage, SaveData::Instance().StreakCount,
                             GameManager::Instance().MatchDifficultLevel);
            heal = value * info->Health / 100;
        }
        if (const Ref<ZombieHealth> health = bot->Get<ZombieHealth>()) health->AddHealth(heal);
        AudioManager::Instance().PlaySound(AudioType::Needle, bot->Position(), 1);
        if (NeedleEffect) {
            Object& effect = Instantiate(NeedleEffect, {.parent = bot});
            effect.SetLocalPosition(kZero);
            effect.SetAngles({-90, 0, 0});
        }
        Finish();
    }

    Var<Ref<Object>> gameObject;
    Asset<Template> NeedleEffect;
};
QM_TASK(MyNeedleSkill);

class MyThrowSkill : public Action {
public:
    static void Describe(Fields<MyThrowSkill>& fields) {
        fields.Add("gameObject", &MyThrowSkill::gameObject);
        fields.Require("Frag", &MyThrowSkill::Frag);
        fields.Require("Smoke", &MyThrowSkill::Smoke);
        fields.Require("Freeze", &MyThrowSkill::Freeze);
        fields.Require("Fire", &MyThrowSkill::Fire);
        fields.Add("Target", &MyThrowSkill::Target);
    }

    /// Metres a second: the distance to the target, at most 12.
    static float ThrowSpeed(float distance) { return std::clamp(distance, 0.f, kMaxSpeed); }

private:
    static constexpr float kMaxSpeed = 12;
    static constexpr float kHandScale = 1 / 2.628573f;  // the throw point's scale on the soldier's hand
    static constexpr float kWindUp = 0.3f;              // seconds

    void OnEnter() override {
        owner = gameObject.Get() ? gameObject.Get() : Ref<Object>(&Owner());
        if (!owner) return;
        const Ref<MonsterAgent> agent = owner->Get<MonsterAgent>();
        _playerInfo = agent ? agent->playerInfo : nullptr;
        throwIds.clear();
        if (_playerInfo) {
            for (const int id : _playerInfo->SkillList)
                if (id == 1 || id == 3 || id == 5 || id == 7) throwIds.push_back(id);
        } else {
            throwIds = {1};
        }
        const BehaviourTree* tree = agent ? agent->MainTree() : nullptr;
        const Ref<Object> target =
            tree && tree->HasVariable("TargetObj") ? tree->GetVariable<Ref<Object>>("TargetObj") : nullptr;
        Target.Set(target);
        // Nothing to throw at, or nothing to throw: the state stays open for the machine's other ways out.
        if (!target || throwIds.empty()) return;
        const int id = throwIds[static_cast<size_t>(Random.Range(0, static_cast<int>(throwIds.size())))];
        const Ref<Object> hand = TransformExtensions::FindChild_ByTag(*owner, "ThrowPoint");
        item = &Instantiate(TemplateOf(id), {.parent = hand ? hand : owner});
        if (const Ref<GrenadeScript> grenade = item->Get<GrenadeScript>()) {
            if (agent) grenade->_targetLayers = agent->_targetLayers;
            grenade->_isEnemy = true;
            grenade->solidAfter = 0;
            if (_playerInfo) {
                grenade->_damage = _playerInfo->Damage;
                grenade->id = _playerInfo->UID;
            }
        }
        item->SetLocalPosition(kZero);
        item->SetLocalScale(kHandScale);
        if (const Ref<CapsuleCollider> capsule = item->Get<CapsuleCollider>()) capsule->SetTrigger(false);
        // Held in the hand until it leaves it.
        if (const Ref<RigidBody> body = item->Get<RigidBody>()) body->SetKinematic(true);
        owner->Get<MonsterAgent>()->StartRoutine(Throw(item, owner, target));
        Finish();
    }

    const Asset<Template>& TemplateOf(int id) const {
        switch (id) {
            case 3:
                return Smoke;
            case 5:
                return Fire;
            case 7:
                return Freeze;
            default:
                return Frag;
        }
    }

    /// Runs on the bot, past the action's end; a target that is gone by then gets the grenade dropped at the feet.
    static Routine Throw(Ref<Object> thrown, Ref<Object> thrower, Ref<Object> target) {
        co_await Seconds(kWindUp);
        if (!thrown || !thrower) co_return;
        thrown->SetParent(nullptr);
        const Vec3 direction = glm::normalize(thrower->Forward() + kUp);
        const float speed = target ? ThrowSpeed(glm::distance(target->Position(), thrower->Position())) : 0.f;
        Log::Info("投掷速度：{}", speed);
        if (const Ref<RigidBody> body = thrown->Get<RigidBody>()) {
            body->SetKinematic(false);
            body->SetVelocity(body->Velocity() + direction * speed);
        }
    }

    Var<Ref<Object>> gameObject;
    Asset<Template> Frag;
    Asset<Template> Smoke;
    Asset<Template> Freeze;
    Asset<Template> Fire;
    Var<Ref<Object>> Target;
    Ref<Object> owner;
    Ref<Object> item;
    std::shared_ptr<SportPlayerInfo> _playerInfo;
    std::vector<int> throwIds;
};
QM_TASK(MyThrowSkill);

}  // namespace
}  // namespace qm
