// Named states whose actions run side by side, and events that lead from one state to the next.
// A state raises "Finished" when all its actions have succeeded, and "Failed" when one fails.
#pragma once

#include "engine/ai/Brain.h"
#include "engine/scene/Resources.h"

namespace qm {

/// A ".machine.yaml" file, checked when it is loaded.
struct MachineFile {
    Data source;
};

class StateMachine : public Brain {
public:
    static void Describe(Fields<StateMachine>& fields);

    const std::string& Name() const { return name; }
    /// Empty while it is not running.
    std::string_view CurrentState() const { return current ? std::string_view(current->name) : ""; }

    // These act at once; from one of the machine's own actions, when that returns.
    void SendEvent(std::string_view event) override { Follow(event); }
    /// False when the event leads nowhere from here, or the machine is not live.
    bool Follow(std::string_view event);
    /// Throws when there is no such state. False when the machine is not live.
    bool Enter(std::string_view state);
    /// Back to the first state.
    void Reset();

    /// Of what the last `Follow` or `Enter` set off: running until the machine is back in its first state or done in
    /// one that leads nowhere, and a failure if a state failed on the way.
    Status Outcome() const;

    using Transitions = OrderedMap<std::string, std::string>;
    struct State {
        std::string name;
        /// Null when it has no actions.
        std::unique_ptr<Task> actions;
        Transitions transitions;
    };

private:
    void OnDisable() override;
    void Think() override;

    const Asset<MachineFile>& Machine() const { return file; }
    void SetMachine(Asset<MachineFile> machine);
    State* Named(std::string_view state);
    State* After(std::string_view event);
    void Go(State& state);
    void Settle();
    void TickState();

    Asset<MachineFile> file;
    std::string name;

    std::vector<State> states;
    State* current = nullptr;
    State* next = nullptr;
    int tickedInFrame = -1;
    bool done = false;
    bool failed = false;
};

}  // namespace qm
