// The tasks by which the zombies' trees fight: the attack while following the target, an attack without moving, the
// death, and a test of health against a fraction.
#include <cmath>

#include "engine/ai/Task.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/MonsterAgent.h"

namespace qm {
namespace {

/// Claws, bites or spits whenever the attack is ready, and keeps facing and following the target.
class MyAttack : public Task {
public:
    static void Describe(Fields<MyAttack>& fields) {
        fields.Require("agent", &MyAttack::agent);
        fields.Add("target", &MyAttack::target);
        fields.Add("targetLookAt", &MyAttack::targetLookAt);
        fields.Add("isJumping", &MyAttack::isJumping);
    }

private:
    void OnStart() override {
        Ref<Object> now = target.Get() ? target.Get() : Ref(&Owner());
        if (now != targetTransform) targetTransform = now;
        MonsterAgent& body = *agent.Get();
        body.SetTargetTransform(targetLookAt.Get().Get());
        if (NavAgent* nav = body.Agent()) nav->speed = 0;
    }
    Status OnUpdate() override {
        if (isJumping) return Status::Failure;
        MonsterAgent& body = *agent.Get();
        // A target that is gone is no target: nothing to attack.
        if (!targetTransform || !body.TargetTransform()) return Status::Failure;
        body.TryAttack();
        body.UpdatePosition(targetTransform->Position());
        body.UpdateRotation(targetTransform->Position());
        return Status::Running;
    }

    Var<Ref<MonsterAgent>> agent;
    Var<Ref<Object>> target;
    Var<Ref<Object>> targetLookAt;
    Var<bool> isJumping = false;
    Ref<Object> targetTransform;
};
QM_TASK(MyAttack);

/// Attacks from where it stands, through the agent on the target object (by default its own).
class MyTreateSkill : public Task {
public:
    static void Describe(Fields<MyTreateSkill>& fields) {
        fields.Add("target", &MyTreateSkill::target);
        fields.Add("targetLookAt", &MyTreateSkill::targetLookAt);
    }

private:
    void OnStart() override {
        Object& holder = target.Get() ? *target.Get() : Owner();
        body = holder.Get<MonsterAgent>();
        if (body) body->SetTargetTransform(targetLookAt.Get().Get());
    }
    Status OnUpdate() override {
        if (body) body->TryAttack();
        return Status::Running;
    }

    Var<Ref<Object>> target;
    Var<Ref<Object>> targetLookAt;
    Ref<MonsterAgent> body;
};
QM_TASK(MyTreateSkill);

/// Whether the target stands within `range` of the enemy, on the ground plane.
class WithinReach : public Condition {
public:
    static void Describe(Fields<WithinReach>& fields) {
        fields.Require("target", &WithinReach::target);
        fields.Require("range", &WithinReach::range);
    }

private:
    bool Holds() override {
        const Ref<Object> aim = target.Get();
        // Measured as the claws measure it: a zombie on a walkway above the player is not within reach of it.
        return aim && aim->IsActive() && distance(aim->Position(), Owner().Position()) <= range;
    }

    Var<Ref<Object>> target;
    Var<float> range = 2;
};
QM_TASK(WithinReach);

class MyDeath : public Task {
public:
    static void Describe(Fields<MyDeath>& fields) { fields.Require("agent", &MyDeath::agent); }

private:
    Status OnUpdate() override {
        if (agent.Get()) agent.Get()->Death();
        return Status::Running;
    }

    Var<Ref<MonsterAgent>> agent;
};
QM_TASK(MyDeath);

/// Equal but for the rounding of a division.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

enum class Operation { LessThan, LessThanOrEqualTo, EqualTo, NotEqualTo, GreaterThanOrEqualTo, GreaterThan };

class HealthPercent : public Condition {
public:
    static void Describe(Fields<HealthPercent>& fields) {
        fields.Add("operation", &HealthPercent::operation);
        fields.Add("nowHealth", &HealthPercent::nowHealth);
        fields.Add("maxHealth", &HealthPercent::maxHealth);
        fields.Add("percent", &HealthPercent::percent);
    }

private:
    bool Holds() override {
        nowPercent = nowHealth / maxHealth;
        switch (operation) {
            case Operation::LessThan:
                return nowPercent < percent;
            case Operation::LessThanOrEqualTo:
                return nowPercent <= percent;
            case Operation::EqualTo:
                return Approximately(nowPercent, percent);
            case Operation::NotEqualTo:
                return !Approximately(nowPercent, percent);
            case Operation::GreaterThanOrEqualTo:
                return nowPercent >= percent;
            case Operation::GreaterThan:
                return nowPercent > percent;
        }
        return false;
    }

    Operation operation = Operation::LessThan;
    Var<float> nowHealth = 0;
    Var<float> maxHealth = 0;
    Var<float> percent = 0;
    float nowPercent = 0;
};
QM_TASK(HealthPercent);

}  // namespace
}  // namespace qm
