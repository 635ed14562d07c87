// Routines: coroutines that a component owns and the frame resumes.
//
//     Routine Blink(int times) {
//         for (int i = 0; i < times; ++i) co_await Seconds(0.25f);
//         co_await FadeOut();  // another routine, run as part of this one
//     }
//
// Every wait resumes on a later frame, however short it is. Take parameters by value, and never make a capturing
// lambda a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace qm {

class Component;
class RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Hands control back to the routine that waits for this one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise().running = caller.promise().running;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine can wait for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Scaled, Unscaled, Condition, EndOfFrame, FixedStep };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

    Kind kind = Kind::Scaled;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::Unscaled, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// After this frame is drawn: the one wait that can end within the frame.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
/// The condition is asked once a frame, from the next one on.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// A started routine. It can be stopped or waited for, and is harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Runs it up to its first wait. Game code calls `Component::StartRoutine`.
    RoutineHandle(Component& owner, Routine routine);

    bool IsRunning() const;
    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    Ref<RunningRoutine> running;
};

}  // namespace qm
