// The base of the tasks that run their children one after another.
#pragma once

#include "engine/ai/Task.h"

namespace qm {

class Series : public Task {
protected:
    /// It goes on to the next child while they end with `proceedOn`.
    explicit Series(Status proceedOn = Status::Success) : proceedOn(proceedOn) {}

    bool TakesChildren() const final { return true; }
    void OnStart() override { current = 0; }
    Status OnUpdate() override { return RunChildren(); }

    Status RunChildren() {
        for (; current < children.size(); ++current) {
            const Status status = children[current]->Tick();
            if (status != proceedOn) return status;
        }
        return proceedOn;
    }
    bool HasOnlyConditions() const { return std::ranges::all_of(children, &Task::IsCondition); }

    const Status proceedOn;
    size_t current = 0;
};

}  // namespace qm
