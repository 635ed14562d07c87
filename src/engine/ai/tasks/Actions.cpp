// The stock actions.
#include "engine/ai/StateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

class Wait : public Task {
public:
    static void Describe(Fields<Wait>& fields) {
        fields.Require("seconds", &Wait::seconds);
        fields.Add("upTo", &Wait::upTo);
    }

private:
    // The end is fixed once for each start, so a bound variable that changes later does not move
    // it. With 2 seconds, no `upTo` and a start at 10, the first tick at 12 or later succeeds.
    void OnStart() override { end = Time::Now() + (upTo ? Random.Range(seconds.Get(), upTo->Get()) : seconds.Get()); }
    Status OnUpdate() override { return Time::Now() >= end ? Status::Success : Status::Running; }

    Var<float> seconds;
    std::optional<Var<float>> upTo;
    float end = 0;
};

// It does not end by itself; something above it has to interrupt it.
class Idle : public Task {
    Status OnUpdate() override { return Status::Running; }
};

/// Its keys are the names of variables.
class Set : public Task {
    void Read(const FieldList&, const Data& data, const ReadContext& context) override {
        for (const auto& [name, source] : data.Entries()) {
            // Wrapping the key in brackets sends it through the same lookup as a field: the key
            // Health becomes "<Health>", and an unknown name fails at the place of its source.
            // This needs a Variables::Scope to be alive, or there is no variable to point to.
            Value* variable = Variables::BoundBy(Data(Data::Kind::Text, Format("<{}>", name), source.location));
            // The operand starts as a copy of the variable, which fixes the type that the source
            // must have. A source such as "<Other>" is bound, so its value is fetched when the
            // task ticks, not when the file is read.
            assignments.emplace_back(variable, Operand(*variable)).second.Read(source, context);
        }
    }

    Status OnUpdate() override {
        // The assignments run in the order of the entries, so a later one sees what an earlier one
        // wrote: with A: 1 and then B: <A>, B becomes 1.
        for (const auto& [variable, operand] : assignments) *variable = operand.Get();
        return Status::Success;
    }

    std::vector<std::pair<Value*, Operand>> assignments;
};

/// To its own tree or machine.
class SendEvent : public Task {
public:
    static void Describe(Fields<SendEvent>& fields) { fields.Require("event", &SendEvent::event); }

private:
    Status OnUpdate() override {
        Host().SendEvent(event);
        return Status::Success;
    }

    std::string event;
};

class PlayAnimation : public Task {
public:
    static void Describe(Fields<PlayAnimation>& fields) {
        fields.Require("state", &PlayAnimation::state);
        fields.Add("layer", &PlayAnimation::layer);
        fields.Add("wait", &PlayAnimation::wait);
    }

private:
    // The explicit time 0 makes the animator start the state again even if it is already in it.
    // Without a time, Play would leave it running.
    void OnStart() override { Get<Animator>()->Play(state, layer, 0); }

    Status OnUpdate() override {
        const Animator& animator = *Get<Animator>();
        const bool playing = animator.IsInState(state, layer) && animator.NormalizedTime(layer) < 1;
        // Without `wait` the first tick succeeds. With it, the task also succeeds when another
        // state takes over before this one has played through.
        return wait && playing ? Status::Running : Status::Success;
    }

    std::string state;
    int layer = 0;
    bool wait = false;
};

class SetTrigger : public Task {
public:
    static void Describe(Fields<SetTrigger>& fields) { fields.Require("name", &SetTrigger::name); }

private:
    Status OnUpdate() override {
        Get<Animator>()->SetTrigger(name);
        return Status::Success;
    }

    std::string name;
};

/// Sets a machine of the same object going and waits for the outcome. An interruption resets the machine.
class MachineTask : public Task {
protected:
    // Gives whether the machine went along. If not, it is not kept, and the next update fails.
    virtual bool Begin(StateMachine& target) = 0;

    std::string machineName;

private:
    void OnStart() override {
        for (const Ref<StateMachine>& candidate : Owner().GetAll<StateMachine>()) {
            // An empty name accepts the first machine on the object.
            if (!machineName.empty() && candidate->Name() != machineName) continue;
            if (Begin(*candidate)) machine = candidate;
            // Only the first machine that fits is asked. If it refuses, the others are not tried.
            return;
        }
    }

    Status OnUpdate() override { return machine ? machine->Outcome() : Status::Failure; }

    void OnEnd() override {
        // Emptied here so that a later start which finds no machine fails instead of reporting on
        // the old one. A machine still running at this point was cut short and is reset; one that
        // has finished keeps its state.
        const Ref<StateMachine> left = std::exchange(machine, nullptr);
        if (left && left->Outcome() == Status::Running) left->Reset();
    }

    Ref<StateMachine> machine;
};

class RunState : public MachineTask {
public:
    static void Describe(Fields<RunState>& fields) {
        fields.Require("state", &RunState::state);
        fields.Add("machine", &RunState::machineName);
    }

private:
    bool Begin(StateMachine& target) override { return target.Enter(state); }

    std::string state;
};

class RunEvent : public MachineTask {
public:
    static void Describe(Fields<RunEvent>& fields) {
        fields.Require("event", &RunEvent::event);
        fields.Add("machine", &RunEvent::machineName);
    }

private:
    bool Begin(StateMachine& target) override { return target.Follow(event); }

    std::string event;
};

QM_TASK(Wait);
QM_TASK(Idle);
QM_TASK(Set);
QM_TASK(SendEvent);
QM_TASK(PlayAnimation);
QM_TASK(SetTrigger);
QM_TASK(RunState);
QM_TASK(RunEvent);

}  // namespace
}  // namespace qm
