// Tweens: values that move over time.
//
//     TweenLocalY(lid, 2.f, 0.25f).SetEase(Ease::OutBack).OnComplete(this, [this] { isOpen = true; });
//
// A tween dies with its target and with the owner of any of its callbacks, and goes on while they are inactive.
// It reads its starting value when it first runs, after any delay.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace qm {

class RunningTween;

enum class LoopKind { Restart, Yoyo };
inline constexpr int kForever = -1;

/// What a tween does to its target.
class Motion {
public:
    virtual ~Motion() = default;
    virtual void Begin(bool relative) = 0;
    /// 0 is the start and 1 the end; an ease may go beyond both.
    virtual void Apply(float progress) = 0;
};

/// A handle. Every call on one whose tween has died does nothing.
class Tween {
public:
    Tween() = default;
    /// Throws when there is no target.
    Tween(Ref<Tracked> target, float seconds, std::unique_ptr<Motion> motion);

    /// The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Runs whatever the time scale is.
    Tween Unscaled() const;
    /// The end value is an offset from the start.
    Tween Relative() const;
    /// Stays alive when it is complete, so that it can be restarted.
    Tween Reusable() const;
    Tween OnUpdate(const Tracked* owner, std::function<void()> callback) const;
    Tween OnComplete(const Tracked* owner, std::function<void()> callback) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Plays again from the value that it first started with.
    void Restart() const;
    /// Jumps to the end, with the completion callback. An endless one is left alone.
    void Complete() const;
    /// Leaves the value where it is.
    void Kill() const;

    /// A routine can wait until it is complete or dead.
    Wait operator co_await() const;

protected:
    RunningTween* Living() const;

private:
    friend class Sequence;
    Ref<RunningTween> running;
};

/// Tweens, pauses and calls on one timeline, which then plays, loops and dies as one tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Ref<Tracked> owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendPause(float seconds) const;
    Sequence AppendCall(std::function<void()> callback) const;
};

/// Kills the tweens that have exactly this target.
void KillTweens(Ref<Tracked> target);

/// Moves any value that can be added and scaled. `get` and `set` are only called while the target lives.
template <class T>
Tween TweenProperty(Ref<Tracked> target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    struct Property final : Motion {
        void Begin(bool relative) override {
            from = get();
            if (relative) to = from + to;
        }
        void Apply(float progress) override { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); }

        std::function<T()> get;
        std::function<void(T)> set;
        T from{};
        T to{};
    };
    auto motion = std::make_unique<Property>();
    motion->get = std::move(get);
    motion->set = std::move(set);
    motion->to = to;
    return {target, seconds, std::move(motion)};
}

/// The same for a pair of the target's methods.
template <class Target, class Base, class T>
Tween TweenProperty(Ref<Target> target, T (Base::*get)() const, void (Base::*set)(T), std::type_identity_t<T> to,
                    float seconds) {
    Base* base = &*target;
    return TweenProperty<T>(target, [=] { return (base->*get)(); }, [=](T value) { (base->*set)(value); }, to, seconds);
}

/// Hands `set` a number that goes from one value to the other.
Tween TweenNumber(Ref<Tracked> owner, float from, float to, float seconds, std::function<void(float)> set);

Tween TweenPosition(Ref<Transform> target, Vec3 to, float seconds);
Tween TweenX(Ref<Transform> target, float to, float seconds);
Tween TweenY(Ref<Transform> target, float to, float seconds);
Tween TweenLocalPosition(Ref<Transform> target, Vec3 to, float seconds);
Tween TweenLocalX(Ref<Transform> target, float to, float seconds);
Tween TweenLocalY(Ref<Transform> target, float to, float seconds);
Tween TweenLocalZ(Ref<Transform> target, float to, float seconds);
Tween TweenScale(Ref<Transform> target, Vec3 to, float seconds);
Tween TweenScale(Ref<Transform> target, float to, float seconds);
Tween TweenScaleX(Ref<Transform> target, float to, float seconds);
Tween TweenScaleY(Ref<Transform> target, float to, float seconds);
/// The short way round.
Tween TweenRotation(Ref<Transform> target, Quat to, float seconds);
Tween TweenLocalRotation(Ref<Transform> target, Quat to, float seconds);
/// From the present angles, each in [0, 360), through as many turns as it takes to reach these.
Tween TweenLocalAngles(Ref<Transform> target, Vec3 to, float seconds);
/// From where it is through the points, along straight lines at an even pace.
Tween TweenLocalPath(Ref<Transform> target, std::vector<Vec3> points, float seconds);

/// Swings out by `punch` and back, `vibrato` times a second and ever less, and ends where it began.
/// `elasticity` is how far it swings to the other side, from 0 to 1.
Tween PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace qm
