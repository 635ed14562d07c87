// The tasks of a zombie's tree: run to the target, then stand and claw at it.
#include "engine/ai/Task.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Time.h"

namespace qm::proving {
namespace {

/// The animator's blend follows how fast the agent really goes, so a zombie held up in a jam walks on the spot.
void ShowPace(Object& owner) {
    owner.GetBelow<Animator>()->SetFloat("Speed", length(owner.Get<NavAgent>()->Velocity()));
}

/// Runs the agent to the target, sent anew each tick, and succeeds once it is within reach.
class Chase : public Task {
public:
    static void Describe(Fields<Chase>& fields) {
        fields.Require("target", &Chase::target);
        fields.Add("reach", &Chase::reach);
        fields.Add("speed", &Chase::speed);
    }

private:
    void OnStart() override { Get<NavAgent>()->speed = speed; }
    Status OnUpdate() override {
        const Vec3 goal = target->Position();
        Get<NavAgent>()->SetDestination(goal);
        ShowPace(Owner());
        return distance(Flat(goal), Flat(Owner().Position())) <= reach ? Status::Success : Status::Running;
    }

    Var<Ref<Object>> target;
    Var<float> reach = 1.5f;
    Var<float> speed = 3.5f;
};
QM_TASK(Chase);

/// Stands as an obstacle that others plan around, faces the target and attacks it, until it is out of reach.
class Maul : public Task {
public:
    static void Describe(Fields<Maul>& fields) {
        fields.Require("target", &Maul::target);
        fields.Add("reach", &Maul::reach);
        fields.Add("turnSpeed", &Maul::turnSpeed);
    }

private:
    void OnStart() override { Stand(true); }
    void OnEnd() override { Stand(false); }
    Status OnUpdate() override {
        const Vec3 way = Flat(target->Position() - Owner().Position());
        if (length(way) > reach) return Status::Success;
        if (way != kZero) {
            Owner().SetRotation(
                RotateTowards(Owner().Rotation(), LookRotation(Normalized(way)), turnSpeed * Time::Delta()));
        }
        return Status::Running;
    }
    void Stand(bool stands) const {
        Get<NavAgent>()->SetEnabled(!stands);
        Get<NavObstacle>()->SetEnabled(stands);
        Owner().GetBelow<Animator>()->SetBool("Near", stands);
        if (stands) Owner().GetBelow<Animator>()->SetFloat("Speed", 0);
    }

    Var<Ref<Object>> target;
    Var<float> reach = 2.5f;
    /// Degrees a second.
    Var<float> turnSpeed = 360;
};
QM_TASK(Maul);

}  // namespace
}  // namespace qm::proving
