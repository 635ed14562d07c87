/*
 * Runs timed changes, singly or grouped in sequences. Tweener owns the RunningTweens and advances
 * the outer ones once a frame; Tween and Sequence are handles whose calls do nothing once the
 * tween has ended. Time flows down: GoTo turns a moment into a loop and a place within it, and
 * Show passes that to the motion or, in a sequence, to GoTo of its steps. Dead tweens are erased
 * only after the round, so callbacks may end them at any point.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace qm {

class RunningTween : public Tracked {
public:
    struct Step {
        float at = 0;
        Ref<RunningTween> tween;
    };

    // A tween ends with its target, with an owner of its callbacks or, as a step, with its
    // sequence. An owner that is null counts as gone.
    bool IsAlive() const {
        const auto lives = [](const Ref<const Tracked>& owner) { return static_cast<bool>(owner); };
        return !killed && target && std::ranges::all_of(owners, lives) &&
               (!nested || (sequence && sequence->IsAlive()));
    }
    /// With its delay and loops.
    float Length() const { return loops < 0 ? kInfinity : delay + seconds * static_cast<float>(loops); }

    /// Moves it to a moment since it was started.
    void GoTo(double moment) {
        // Fifty frames of 0.02f add up to a hair less than a second.
        constexpr double kSlack = 1e-4;
        elapsed = moment;
        const double time = moment - delay;
        if (time < -kSlack && !begun) return;
        // Begin runs once, when the delay is over. Rewind leaves begun set, so a restart does not
        // run it again.
        if (!std::exchange(begun, true) && motion) motion->Begin(relative);

        const bool atEnd = time > -kSlack && moment >= Length() - kSlack;
        if (atEnd && complete) return;
        // With 2 seconds, 3 loops and a delay of 1, moment 6 gives time 5, loop 2 and within 1. At
        // the end, moment 7, the division would give a fourth loop, so the end of the last one is
        // used instead.
        const int loop = atEnd ? loops - 1 : seconds > 0 ? static_cast<int>(std::max(time, 0.0) / seconds) : 0;
        const float within = atEnd ? seconds : static_cast<float>(time - static_cast<double>(loop) * seconds);
        // A restarting sequence first plays the finished loop to its end, so that late steps and
        // calls are not skipped, and then rewinds its steps. A motion needs neither, as what it
        // shows follows from the moment alone.
        if (std::exchange(lastLoop, loop) < loop && loopKind == LoopKind::Restart && !motion) {
            Show(seconds, true);
            Show(-1, false);
        }
        const bool backward = loopKind == LoopKind::Yoyo && loop % 2 == 1;
        Show(backward ? seconds - within : within, atEnd && !backward);
        // Set before the callbacks and read again after each: one that restarts the tween clears
        // it, which keeps the tween from being killed below.
        complete = atEnd;
        // Called as copies, since a callback may replace itself.
        if (onUpdate && IsAlive()) std::invoke(std::function(onUpdate));
        if (complete && onComplete && IsAlive()) std::invoke(std::function(onComplete));
        if (complete && !reusable && !nested) killed = true;
    }

    void Rewind() {
        if (begun) Show(-1, false);
        elapsed = 0;
        lastLoop = 0;
        complete = false;
    }

    Ref<Tracked> target;
    std::vector<Ref<const Tracked>> owners;
    /// A sequence has steps instead.
    std::unique_ptr<Motion> motion;
    std::vector<Step> steps;
    Ref<RunningTween> sequence;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    float seconds = 0;
    float delay = 0;
    float lastAppendedAt = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool unscaled = false;
    bool relative = false;
    bool reusable = false;
    bool nested = false;

    double elapsed = 0;
    bool paused = false;
    bool complete = false;
    bool killed = false;

private:
    /// Shows a moment within one loop; a negative one lies before everything.
    void Show(float moment, bool atEnd) {
        if (motion) {
            motion->Apply(atEnd ? 1 : Evaluate(ease, seconds > 0 ? moment / seconds : 0));
            return;
        }
        // Steps that lie ahead are undone last first, so that the earliest start value is the one left.
        for (const Step& step : steps | std::views::reverse) {
            // The -1 marks a step as undone. Without it the step would be rewound every frame,
            // writing its start value over the end value of an earlier step on the same target.
            if (step.tween && step.at > moment && step.tween->elapsed >= 0 && step.tween->IsAlive()) {
                step.tween->Rewind();
                step.tween->elapsed = -1;
            }
        }
        // By index and with a copy, since a callback may insert steps on the way.
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step step = steps[i];
            if (step.tween && step.at <= moment && step.tween->IsAlive()) step.tween->GoTo(moment - step.at);
        }
    }

    int lastLoop = 0;
    bool begun = false;
};

namespace {

class Tweener : public System {
public:
    RunningTween& Add() { return *tweens.emplace_back(std::make_unique<RunningTween>()); }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // The count is taken first: tweens added by callbacks wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) Advance(*tweens[i]);
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
    }

    std::vector<std::unique_ptr<RunningTween>> tweens;

private:
    static void Advance(RunningTween& tween) {
        // Steps are moved by their sequence alone, and paused is not looked at there, so pausing a
        // single step does not stop it.
        if (tween.nested || tween.paused || tween.complete || !tween.IsAlive()) return;
        try {
            tween.GoTo(tween.elapsed + (tween.unscaled ? Time::UnscaledDelta() : Time::Delta()));
        } catch (const std::exception& error) {
            tween.killed = true;
            Log::Fault("a tween: {}", error.what());
        }
    }
};

/// Only takes up time.
struct Standstill final : Motion {
    void Begin(bool) override {}
    void Apply(float) override {}
};

}  // namespace

// The tween is in Tweener's list from here on and starts without a call to Play. The target must
// not be empty.
Tween::Tween(Ref<Tracked> target, float seconds, std::unique_ptr<Motion> motion) : running(SystemOf<Tweener>().Add()) {
    running->target = *target;
    running->seconds = std::max(seconds, 0.f);
    running->motion = std::move(motion);
}

RunningTween* Tween::Living() const { return running && running->IsAlive() ? running.Get() : nullptr; }

Tween Tween::SetEase(Ease ease) const {
    if (RunningTween* tween = Living()) tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (RunningTween* tween = Living()) tween->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    if (RunningTween* tween = Living()) {
        tween->loops = count == 0 ? 1 : count;
        tween->loopKind = kind;
    }
    return *this;
}

Tween Tween::Unscaled() const {
    if (RunningTween* tween = Living()) tween->unscaled = true;
    return *this;
}

Tween Tween::Relative() const {
    if (RunningTween* tween = Living()) tween->relative = true;
    return *this;
}

Tween Tween::Reusable() const {
    if (RunningTween* tween = Living()) tween->reusable = true;
    return *this;
}

Tween Tween::OnUpdate(const Tracked* owner, std::function<void()> callback) const {
    if (RunningTween* tween = Living()) {
        // Owners add up: that of a replaced callback still ends the tween when it goes.
        tween->owners.emplace_back(owner);
        tween->onUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> callback) const {
    if (RunningTween* tween = Living()) {
        tween->owners.emplace_back(owner);
        tween->onComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsAlive() const { return Living() != nullptr; }
bool Tween::IsPlaying() const { return IsAlive() && !running->paused && !running->complete; }

void Tween::Pause() const {
    if (RunningTween* tween = Living()) tween->paused = true;
}

void Tween::Play() const {
    if (RunningTween* tween = Living()) tween->paused = false;
}

void Tween::Restart() const {
    if (RunningTween* tween = Living()) tween->Rewind();
    Play();
}

void Tween::Complete() const {
    RunningTween* tween = Living();
    // The callbacks run within this call. An endless tween has no end to go to and is left as it
    // is.
    if (tween && tween->loops > 0) tween->GoTo(tween->Length());
}

void Tween::Kill() const {
    if (RunningTween* tween = Living()) tween->killed = true;
}

Wait Tween::operator co_await() const {
    // A reusable tween stays alive at its end, so complete is asked too. A paused one keeps the
    // waiter waiting.
    return Until([tween = *this] { return !tween.IsAlive() || tween.running->complete; });
}

Sequence::Sequence(Ref<Tracked> owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Append(Tween tween) const {
    // After an Append of 2 seconds and one of 1, lastAppendedAt is 2; a Join of 3 seconds also
    // starts at 2 and makes the sequence 2 + 3 = 5 seconds long.
    if (RunningTween* self = Living()) self->lastAppendedAt = self->seconds;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const { return IsAlive() ? Insert(running->lastAppendedAt, tween) : *this; }

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    RunningTween* self = Living();
    RunningTween* step = tween.Living();
    if (!self || !step) return *this;
    if (step->loops < 0) throw std::logic_error("an endless tween cannot be part of a sequence");
    step->nested = true;
    step->sequence = self;
    // Steps are sorted by start, and those with equal starts keep the order of the calls.
    self->steps.insert(std::ranges::upper_bound(self->steps, atSeconds, {}, &RunningTween::Step::at),
                       {atSeconds, step});
    // The length is read now, so a step's delay and loops must be set before it is inserted.
    self->seconds = std::max(self->seconds, atSeconds + step->Length());
    return *this;
}

Sequence Sequence::AppendPause(float seconds) const {
    return IsAlive() ? Append({running->target, seconds, std::make_unique<Standstill>()}) : *this;
}

Sequence Sequence::AppendCall(std::function<void()> callback) const {
    if (!IsAlive()) return *this;
    // A step of length 0 completes as soon as it is reached, and that runs the callback.
    return Append(Tween(running->target, 0, std::make_unique<Standstill>())
                      .OnComplete(running->target.Get(), std::move(callback)));
}

void KillTweens(Ref<Tracked> target) {
    for (const auto& tween : SystemOf<Tweener>().tweens) {
        // Only marks the tween, so this may be called from a callback while Tweener goes through
        // the list.
        if (tween->target == target) tween->killed = true;
    }
}

}  // namespace qm
