/*
 * Reads states, actions and transitions from YAML and moves between the states as events arrive.
 * Go notes the target in next and halts the current actions; Settle then makes the target current
 * and ticks it, and the result of that tick may set next again. When a task asks for the move,
 * settling is left to the Think or Settle whose tick is under way.
 */
#include "engine/ai/StateMachine.h"

#include "engine/ai/TaskReader.h"

namespace qm {
namespace {

// States that finish at once may lead in a ring; the rest of the way waits for the next frame.
constexpr int kMostStepsAtOnce = 32;

void AddTransitions(StateMachine::State& state, const Data& holder, const Data& states) {
    const Data* transitions = holder.Find("on");
    if (!transitions) return;
    for (const auto& [event, target] : transitions->Entries()) {
        // Checked while reading, so a transition cannot name a state that the machine lacks.
        if (!states.Find(target.Text())) target.Fail("there is no state '{}'", target.Text());
        state.transitions[event] = target.Text();
    }
}

std::vector<StateMachine::State> ReadStates(const Data& machine, Variables& variables, Object* origin) {
    machine.AllowOnly({"variables", "on", "states"});
    variables.Declare(machine.Get("variables", Data()), {.origin = origin});
    TaskReader reader(variables, origin);
    const Data& sources = machine.At("states");
    if (sources.Entries().empty()) sources.Fail("a machine needs a state");

    std::vector<StateMachine::State> states;
    for (const auto& [name, source] : sources.Entries()) {
        source.AllowOnly({"do", "on"});
        // The reference lasts for this pass only, as the next emplace_back may move the states.
        StateMachine::State& state = states.emplace_back();
        state.name = name;
        if (const Data* actions = source.Find("do")) {
            // The actions become children of one Parallel task, so the state has a single root to
            // tick and halt.
            state.actions = reader.Make("Parallel", Data(Data::Kind::Null, {}, source.location), *actions);
        }
        // The machine's transitions go in first, so a state's own entry for the same event
        // replaces them: if Hit leads to Flee for the machine and to Fight here, this state goes
        // to Fight.
        AddTransitions(state, machine, sources);
        AddTransitions(state, source, sources);
    }
    return states;
}

std::shared_ptr<MachineFile> LoadMachine(const ResourceFile& file) {
    auto machine = std::make_shared<MachineFile>(MachineFile{file.ReadYaml()});
    Variables variables;
    // Run only to check the file: the states are dropped, and each component builds its own from
    // the source.
    ReadStates(machine->source, variables, nullptr);
    return machine;
}

const ResourceFormat kMachines = ResourceFormat::Of<MachineFile>(".machine.yaml", LoadMachine);

}  // namespace

QM_COMPONENT(StateMachine);

void StateMachine::Describe(Fields<StateMachine>& fields) {
    fields.Require("machine", &StateMachine::Machine, &StateMachine::SetMachine);
    fields.Add("variables", &StateMachine::Overrides, &StateMachine::SetOverrides);
    fields.Add("name", &StateMachine::name);
}

void StateMachine::SetMachine(Asset<MachineFile> machine) {
    file = std::move(machine);
    if (file) states = ReadStates(file->source, *variables, &Owner());
}

bool StateMachine::Follow(std::string_view event) {
    const State* target = After(event);
    return target && Enter(target->name);
}

bool StateMachine::Enter(std::string_view state) {
    State* target = Named(state);
    if (!target) throw std::logic_error(Format("the machine has no state '{}'", state));
    if (!IsLive()) return false;
    // Failures add up until the next Enter from outside. One called by a task belongs to the run
    // under way and keeps them.
    if (!IsInTask()) failed = false;
    Go(*target);
    return true;
}

void StateMachine::Reset() {
    if (IsLive() && !states.empty()) Go(states.front());
}

Status StateMachine::Outcome() const {
    if (!current) return Status::Failure;
    // The first state counts as settled even while its actions run; another state does so only
    // when it is done and nothing follows.
    if (next || (!done && current != &states.front())) return Status::Running;
    return failed ? Status::Failure : Status::Success;
}

void StateMachine::OnDisable() {
    next = nullptr;
    const State* left = std::exchange(current, nullptr);
    if (left && left->actions) Halt(*left->actions);
}

void StateMachine::Think() {
    if (!current && !next) Reset();
    // A state that an event entered earlier in this frame has had its tick already.
    if (current && !next && !done && tickedInFrame != Time::Frame()) TickState();
    Settle();
}

StateMachine::State* StateMachine::Named(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? nullptr : &*found;
}

StateMachine::State* StateMachine::After(std::string_view event) {
    if (states.empty()) return nullptr;
    // A pending move counts as made, so a second event in the same tick is looked up in the
    // target's transitions. Before anything has run, the first state answers.
    const State& from = next ? *next : current ? *current : states.front();
    const std::string* target = from.transitions.Find(event);
    return target ? Named(*target) : nullptr;
}

void StateMachine::Go(State& state) {
    // Set before the halt, so an end step that chooses another state overwrites it and wins.
    next = &state;
    if (current && current->actions) Halt(*current->actions);
    if (!IsInTask()) Settle();
}

void StateMachine::Settle() {
    for (int step = 0; next && step < kMostStepsAtOnce; ++step) {
        current = std::exchange(next, nullptr);
        done = false;
        TickState();
    }
}

void StateMachine::TickState() {
    tickedInFrame = Time::Frame();
    faulted = false;
    // A state without actions succeeds on entry and so raises "Finished" at once. A halted tick
    // counts as running and raises nothing; a throw counts as a failure.
    const std::optional<Status> ticked = current->actions ? TickRoot(*current->actions) : Status::Success;
    const Status status = faulted ? Status::Failure : ticked.value_or(Status::Running);
    // The tick may have disabled the machine or chosen another state, and then its result no
    // longer matters.
    if (status == Status::Running || !current || next) return;
    done = true;
    failed = failed || status == Status::Failure;
    next = After(status == Status::Success ? "Finished" : "Failed");
}

}  // namespace qm
