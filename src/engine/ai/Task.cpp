/*
 * Keeps the registry of task types and runs the life of a task: Wake binds it to its host, Tick
 * starts, updates and ends it, and Interrupt cuts it short. The running flag ties these together,
 * so that each start is matched by one end. Both ways of ending stop the children before the
 * parent's own end step.
 */
#include "engine/ai/Task.h"

#include <map>

#include "engine/ai/Brain.h"

namespace qm {
namespace {

std::map<std::string, TaskType, std::less<>>& Types() {
    // Created on first use, because tasks register from static initialisers whose order across
    // source files is not fixed.
    static std::map<std::string, TaskType, std::less<>> types;
    return types;
}

}  // namespace

bool TaskType::Register(std::string_view name, TaskType type) {
    if (!Types().emplace(name, type).second) throw std::logic_error(Format("two tasks are called {}", name));
    return true;
}

const TaskType* TaskType::Named(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

// Once a task has halted its own host nothing more starts: the calls unwind, and the host ends what still runs.
Status Task::Tick() {
    if (host->IsHalting()) return Status::Running;
    if (!std::exchange(running, true)) OnStart();
    // OnStart may itself have halted the host, so this is asked again before the update.
    const Status status = host->IsHalting() ? Status::Running : OnUpdate();
    if (status == Status::Running) return status;
    for (const auto& child : children) child->Interrupt(Interruption::Stop);
    running = false;
    OnEnd();
    return status;
}

void Task::Interrupt(Interruption reason) {
    // Cleared first, so a task that never started, or is already ending, gets no second end step.
    if (!std::exchange(running, false)) return;
    for (const auto& child : children) child->Interrupt(reason);
    if (reason == Interruption::Abort) host->Guard("OnAbort", [this] { OnAbort(); });
    host->Guard("OnEnd", [this] { OnEnd(); });
}

bool Task::IsMomentary() const { return std::ranges::any_of(children, &Task::IsMomentary); }

void Task::Rearm() {
    for (const auto& child : children) child->Rearm();
}

void Task::Read(const FieldList& fields, const Data& data, const ReadContext& context) {
    Data given = data;
    if (data.IsScalar() && !fields.All().empty()) {
        // A single value is wrapped under the first field's name: a bare 2 for a type whose first
        // field is seconds reads as seconds: 2.
        given = Data(Data::Kind::Map, {}, data.location);
        given.Set(fields.All().front()->name, data);
    }
    fields.Read(dynamic_cast<void*>(this), given, context);
}

Object& Task::Owner() const { return host->Owner(); }

RoutineHandle Task::StartRoutine(Routine routine) const { return host->StartRoutine(std::move(routine)); }

void Task::Wake(Brain& brain) {
    // TickRoot calls this on every tick, but only the first finds no host and goes on. Children
    // wake before their parent.
    if (std::exchange(host, &brain)) return;
    for (const auto& child : children) child->Wake(brain);
    OnAwake();
}

}  // namespace qm
