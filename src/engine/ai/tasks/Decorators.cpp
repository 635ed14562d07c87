// The tasks that change how what is below them runs or ends. Several children run as a sequence.
#include "engine/ai/tasks/Series.h"

namespace qm {
namespace {

class Decorator : public Series {
public:
    bool Claims() override { return children.front()->Claims(); }
};

template <Status AfterSuccess, Status AfterFailure>
class Verdict : public Decorator {
public:
    bool IsCondition() const override { return HasOnlyConditions(); }

private:
    Status OnUpdate() override {
        const Status status = RunChildren();
        return status == Status::Running ? status : status == Status::Success ? AfterSuccess : AfterFailure;
    }
};
using Invert = Verdict<Status::Failure, Status::Success>;
using AlwaysSucceed = Verdict<Status::Success, Status::Success>;
using AlwaysFail = Verdict<Status::Failure, Status::Failure>;

/// One round a tick at most, like `Repeat`. It succeeds when a round ends with `Goal`.
template <Status Goal>
class RepeatUntil : public Decorator {
    Status OnUpdate() override {
        const Status status = RunChildren();
        if (status != Status::Running) current = 0;
        return status == Goal ? Status::Success : Status::Running;
    }
};
using UntilSuccess = RepeatUntil<Status::Success>;
using UntilFailure = RepeatUntil<Status::Failure>;

class Repeat : public Decorator {
public:
    static void Describe(Fields<Repeat>& fields) { fields.Add("times", &Repeat::times); }

private:
    void OnStart() override { current = rounds = 0; }

    Status OnUpdate() override {
        const Status status = RunChildren();
        if (status == Status::Running) return status;
        current = 0;
        return times > 0 && ++rounds >= times ? status : Status::Running;
    }

    Var<int> times;  // 0 is for ever
    int rounds = 0;
};

/// Fails for a while after what is below it has run. Failing at once does not count as having run.
class Cooldown : public Decorator {
public:
    static void Describe(Fields<Cooldown>& fields) {
        fields.Require("seconds", &Cooldown::seconds);
        fields.Add("startsCold", &Cooldown::startsCold);
    }

    bool Claims() override { return IsReady() && Decorator::Claims(); }

private:
    void OnAwake() override { lastUsed = startsCold ? Time::Now() : -kInfinity; }

    Status OnUpdate() override {
        if (!used && !IsReady()) return Status::Failure;
        const Status status = RunChildren();
        used = used || status != Status::Failure;
        return status;
    }

    void OnEnd() override {
        if (!std::exchange(used, false)) return;
        lastUsed = Time::Now();
        Rearm();
    }

    bool IsReady() const { return Time::Now() >= lastUsed + seconds; }

    Var<float> seconds;
    bool startsCold = false;
    float lastUsed = 0;
    bool used = false;
};

QM_TASK(Invert);
QM_TASK(AlwaysSucceed);
QM_TASK(AlwaysFail);
QM_TASK(UntilSuccess);
QM_TASK(UntilFailure);
QM_TASK(Repeat);
QM_TASK(Cooldown);

}  // namespace
}  // namespace qm
