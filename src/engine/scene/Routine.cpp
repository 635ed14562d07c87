/*
 * Drives coroutines from the phases of the frame. Starting one hands it to the Scheduler and runs
 * it up to its first wait, which records in the RunningRoutine what to resume and when. Each later
 * phase polls the list and resumes what is due. Stopping only sets a mark, and the Sweep phase
 * frees whatever is over.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace qm {

class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine)
        : owner(owner), epoch(owner.routineEpoch), root(std::move(routine)), waiting(root.frame) {
        root.frame.promise().running = this;
    }

    // Over when stopped, when the owner is gone, or when the owner's epoch has moved on, which
    // ends all its earlier routines at once.
    bool IsOver() const { return stopped || !owner || owner->routineEpoch != epoch; }
    void Stop() { stopped = true; }

    void Suspend(Routine::Frame frame, Wait next) {
        // Fifty frames of 0.02f add up to a hair less than a second.
        constexpr double kSlack = 1e-4;
        waiting = frame;
        wait = std::move(next);
        since = Time::Frame();
        // Now() picks its clock by the kind of wait, so the new wait must be stored first. Waiting
        // 0.25 seconds from 10 gives 10.2499.
        wakeAt = Now() + wait.seconds - kSlack;
    }

    /// Resumes it if its wait ends in this phase.
    void Poll(Phase phase) {
        if (IsOver() || phase != PhaseOfWait()) return;
        bool due = false;
        if (!owner->Guard("routine", [&] { due = IsDue(); })) Stop();
        // The condition is game code and may itself have ended this routine, so that is checked
        // again.
        if (due && !IsOver()) Resume();
    }

    void Resume() {
        // Resumes the innermost routine; one that finishes passes control on to the routine
        // waiting for it.
        waiting.resume();
        if (!root.frame.done()) return;
        Stop();
        // An exception that escaped the routine was kept in its promise, and is thrown again here,
        // inside the owner's guard.
        owner->Guard("routine", [&] { root.await_resume(); });
    }

private:
    double Now() const {
        const World::Clock& clock = World::Current().clock;
        return wait.kind == Wait::Kind::Unscaled ? clock.unscaledNow : clock.now;
    }
    Phase PhaseOfWait() const {
        if (wait.kind == Wait::Kind::EndOfFrame) return Phase::EndOfFrame;
        return wait.kind == Wait::Kind::FixedStep ? Phase::Physics : Phase::Routines;
    }
    bool IsDue() const {
        if (PhaseOfWait() != Phase::Routines) return true;
        // The frame check makes NextFrame wait: with zero seconds its time has already come when
        // it suspends.
        return Time::Frame() > since && (wait.kind == Wait::Kind::Condition ? wait.condition() : Now() >= wakeAt);
    }

    Ref<Component> owner;
    uint32_t epoch;
    Routine root;
    /// The innermost of the routines that wait for each other.
    Routine::Frame waiting;
    Wait wait;
    int since = 0;
    double wakeAt = 0;
    bool stopped = false;
};

namespace {

class Scheduler : public System {
public:
    RunningRoutine& Add(Component& owner, Routine routine) {
        return *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    }

    void Run(Phase phase) override {
        if (phase == Phase::Sweep) {
            // Freed apart from the list, because a routine's locals may start others as they go.
            std::vector<std::unique_ptr<RunningRoutine>> ended;
            for (auto& routine : routines) {
                if (routine->IsOver()) ended.push_back(std::move(routine));
            }
            std::erase(routines, nullptr);
        } else if (phase == Phase::Routines || phase == Phase::EndOfFrame || phase == Phase::Physics) {
            // Resumed routines may add others, which can move the list, hence the index. The count
            // is fixed first, so the new ones are not polled in this pass.
            for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Poll(phase);
        }
    }

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace

// Nested routines share the pointer of the one that awaits them, so a wait at any depth reaches
// the same RunningRoutine.
void Wait::await_suspend(Routine::Frame frame) { frame.promise().running->Suspend(frame, std::move(*this)); }

RoutineHandle::RoutineHandle(Component& owner, Routine routine)
    : running(SystemOf<Scheduler>().Add(owner, std::move(routine))) {
    running->Resume();
}

bool RoutineHandle::IsRunning() const { return running && !running->IsOver(); }

// Destroys nothing, so a routine can stop itself while it runs.
void RoutineHandle::Stop() const {
    if (running) running->Stop();
}

}  // namespace qm
