// The tasks that choose among their children.
#include "engine/ai/tasks/Series.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

// Self asks the conditions before the running child again. LowerPriority lets the task claim
// control while a later sibling runs. Both does the two together.
enum class Abort { None, Self, LowerPriority, Both };

/// A series that can keep asking its conditions while something else runs.
class WatchfulSeries : public Series {
public:
    static void Describe(Fields<WatchfulSeries>& fields) { fields.Add("abort", &WatchfulSeries::abort); }

    bool IsCondition() const override { return HasOnlyConditions(); }

protected:
    using Series::Series;

    // A claim has asked the children before `resumeAt` already, and a draw must not be made twice.
    void OnStart() override {
        // Taken and cleared in one step, so that an index left by a claim serves one start and the
        // next begins at 0 again.
        current = std::exchange(resumeAt, 0);
        justStarted = true;
    }

    Status OnUpdate() override {
        // On the first tick the children before `current` are not asked again, because a claim has
        // only just done so. Later ticks look back at them before going on.
        if (std::exchange(justStarted, false)) return RunChildren();
        for (size_t i = 0; i < current; ++i) {
            if (const std::optional<Status> verdict = Reconsider(i)) return *verdict;
        }
        return RunChildren();
    }

    /// Looks again at a child that lies before the running one; gives a status if that ends this task.
    virtual std::optional<Status> Reconsider(size_t index) {
        Task& child = *children[index];
        if ((abort != Abort::Self && abort != Abort::Both) || !child.IsCondition()) return std::nullopt;
        // In a sequence, a passing event or a draw that let it through once would soon say no and
        // cut the running child off. A selector does ask again, for there a fresh success is a
        // reason to switch.
        if (child.IsMomentary() && proceedOn == Status::Success) return std::nullopt;
        const Status status = child.Tick();
        // Same answer as when the child was passed, so nothing has changed. In a sequence of an If
        // and a Wait, an If that now fails gets past this line: the Wait is interrupted and the
        // sequence fails.
        if (status == proceedOn) return std::nullopt;
        children[current]->Interrupt(Interruption::Abort);
        return status;
    }

    bool WatchesLower() const { return abort == Abort::LowerPriority || abort == Abort::Both; }

    size_t resumeAt = 0;

private:
    Abort abort = Abort::None;
    bool justStarted = false;
};

/// Its guard is the conditions that it begins with.
class Sequence : public WatchfulSeries {
public:
    Sequence() : WatchfulSeries(Status::Success) {}
    static void Describe(Fields<Sequence>& fields) { fields.Include<WatchfulSeries>(); }

    // Holds if each condition of the guard succeeds now; an empty guard counts as held. One that
    // fails also clears `spent`, so the branch may claim again once the guard holds anew.
    bool Claims() override {
        if (!WatchesLower()) return false;
        for (size_t i = 0; i < guardLength; ++i) {
            if (children[i]->Tick() == Status::Success) continue;
            spent = false;
            return false;
        }
        // Set only when the claim stands. Otherwise an ordinary start would skip the guard.
        if (!spent) resumeAt = guardLength;
        return !spent;
    }

    void Rearm() override { spent = false; }

private:
    void OnAwake() override {
        // Stops at the first child that is not a condition. With If, If, Wait, If the guard has
        // length 2, and the last If is not part of it.
        for (; guardLength < children.size() && children[guardLength]->IsCondition(); ++guardLength) {
            guardIsMomentary = guardIsMomentary || children[guardLength]->IsMomentary();
        }
    }

    Status OnUpdate() override {
        const Status status = WatchfulSeries::OnUpdate();
        // Failing inside the guard does not count, hence the test of `current`. A momentary guard
        // is left out because its next success is a new occasion. `lapsed` covers a guard that
        // gave way while a later child ran, where `current` alone would look like a failure past
        // the guard.
        spent = status == Status::Failure && current >= guardLength && !guardIsMomentary && !lapsed;
        lapsed = false;
        return status;
    }

    std::optional<Status> Reconsider(size_t index) override {
        const std::optional<Status> verdict = WatchfulSeries::Reconsider(index);
        lapsed = verdict && index < guardLength;
        return verdict;
    }

    size_t guardLength = 0;
    bool guardIsMomentary = false;
    bool lapsed = false;
    /// It failed although its guard held. Claiming again before the guard has lapsed would starve the branches below.
    bool spent = false;
};

class Selector : public WatchfulSeries {
public:
    Selector() : WatchfulSeries(Status::Failure) {}
    static void Describe(Fields<Selector>& fields) { fields.Include<WatchfulSeries>(); }

    // Passes on claims from deeper down even when its own `abort` is None. Its own conditions
    // count only if it watches lower branches. The first child that claims is where OnStart will
    // resume.
    bool Claims() override {
        for (size_t i = 0; i < children.size(); ++i) {
            Task& child = *children[i];
            if (child.Claims() || (WatchesLower() && child.IsCondition() && child.Tick() == Status::Success)) {
                resumeAt = i;
                return true;
            }
        }
        return false;
    }

private:
    std::optional<Status> Reconsider(size_t index) override {
        if (!children[index]->Claims()) return WatchfulSeries::Reconsider(index);
        // `current` moves to the claimant while the old index picks the child to interrupt: with 2
        // running and 0 claiming, child 2 is stopped before child 0 is ticked.
        children[std::exchange(current, index)]->Interrupt(Interruption::Abort);
        return RunChildren();
    }
};

template <Status ProceedOn>
class Shuffled : public Series {
public:
    Shuffled() : Series(ProceedOn) {}

private:
    void OnStart() override {
        Series::OnStart();
        for (int left = static_cast<int>(children.size()); left > 1; --left) {
            // Each pass settles the last of the places still open: with three children, index 2
            // and then index 1. It reorders `children` itself, and only at a start, so `current`
            // stays valid while a child runs.
            std::swap(children[left - 1], children[Random.Range(0, left)]);
        }
    }
};
using RandomSequence = Shuffled<Status::Success>;
using RandomSelector = Shuffled<Status::Failure>;

/// Ticks all its children until each has ended with `Needed`, or one ends otherwise.
template <Status Needed>
class Together : public Task {
    bool TakesChildren() const override { return true; }
    void OnStart() override { ended.assign(children.size(), false); }

    Status OnUpdate() override {
        Status result = Needed;
        for (size_t i = 0; i < children.size(); ++i) {
            // A child that has ended is not ticked again and counts as `Needed` until the next
            // start.
            const Status status = ended[i] ? Needed : children[i]->Tick();
            ended[i] = status == Needed;
            if (status == Status::Running) {
                // Noted rather than returned, so that the children after it still get their tick.
                result = status;
            } else if (status != Needed) {
                // Ends the whole at once; the children after this one are not ticked any more.
                return status;
            }
        }
        return result;
    }

    std::vector<bool> ended;
};
using Parallel = Together<Status::Success>;
using ParallelSelector = Together<Status::Failure>;

}  // namespace

QM_TASK(Sequence);
QM_TASK(Selector);
QM_TASK(RandomSequence);
QM_TASK(RandomSelector);
QM_TASK(Parallel);
QM_TASK(ParallelSelector);

}  // namespace qm
