/*
 * Ticks and halts trees of tasks, using inTask and halting to turn a halt asked for by a task into
 * one that is carried out once its calls have unwound.
 */
#include "engine/ai/Brain.h"

#include "engine/scene/Ticker.h"

namespace qm {

void Brain::OnEnable() { Ticker<Brain, Phase::Thinking, &Brain::Think>::Join(*this); }

std::optional<Status> Brain::TickRoot(Task& root) {
    const std::shared_ptr<Variables> keptAlive = variables;
    std::optional<Status> status;
    inTask = true;
    faulted = !Guard("A task", [&] {
        root.Wake(*this);
        status = root.Tick();
    });
    // Tick has returned by now, so the tasks can be ended without pulling one away from under its
    // own call.
    if (halting || faulted) {
        status.reset();
        root.Interrupt(Task::Interruption::Stop);
    }
    inTask = halting = false;
    return status;
}

void Brain::Halt(Task& root) {
    halting = true;
    // Within a task this only leaves halting set, for TickRoot to act on. Otherwise inTask is held
    // during the interrupt, so an end step that halts again returns here.
    if (std::exchange(inTask, true)) return;
    const std::shared_ptr<Variables> keptAlive = variables;
    root.Interrupt(Task::Interruption::Stop);
    inTask = halting = false;
}

void Brain::SetOverrides(Data values) {
    overrides = std::move(values);
    variables->Assign(overrides, {.origin = &Owner()});
}

}  // namespace qm
