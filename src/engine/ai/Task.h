// One node of a behaviour tree, or one action of a state machine. Each object has its own instance of every task,
// so a task keeps its state in plain members. docs/ai.md describes the files.
#pragma once

#include "engine/ai/Variables.h"

namespace qm {

class Brain;
class Task;

enum class Status { Running, Success, Failure };

struct TaskType {
    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, {FieldsOf<T>, []() -> std::unique_ptr<Task> { return std::make_unique<T>(); }});
    }
    static bool Register(std::string_view name, TaskType type);
    /// Null when no such type is registered.
    static const TaskType* Named(std::string_view name);

    const FieldList& (*fields)();
    std::unique_ptr<Task> (*make)();
};

/// Lets trees and machines name a task type. It goes in the type's source file.
#define QM_TASK(Type) [[maybe_unused]] static const bool kRegistered##Type = ::qm::TaskType::Register<Type>(#Type)

class Task : public Tracked {
public:
    /// An `Abort` comes from a watched condition; a `Stop` is anything else that cuts a task short.
    enum class Interruption { Stop, Abort };

    /// Starts the task unless it is running, updates it, and ends it unless it runs on.
    Status Tick();
    /// Ends it, and first what runs below it.
    void Interrupt(Interruption reason);
    bool IsRunning() const { return running; }

    /// It answers at once and changes nothing, so an abort may ask it again.
    virtual bool IsCondition() const { return false; }
    /// Its answer is about this tick alone, like a draw or an event, so a later "no" is no reason to abort.
    virtual bool IsMomentary() const;
    /// Asked while a later sibling runs: whether to take over. After a yes it is ticked at once.
    virtual bool Claims() { return false; }
    /// Lets a branch that failed claim again without waiting for its conditions to lapse.
    virtual void Rearm();

protected:
    /// Once, before the first tick of its tree or machine.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual Status OnUpdate() = 0;
    /// A conditional abort interrupts it; `OnEnd` follows.
    virtual void OnAbort() {}
    /// After success, failure or any interruption.
    virtual void OnEnd() {}

    /// Reads what follows the type's name. A single value goes to the first field.
    virtual void Read(const FieldList& fields, const Data& data, const ReadContext& context);
    virtual bool TakesChildren() const { return false; }

    /// The tree or machine that runs it.
    Brain& Host() const { return *host; }
    Object& Owner() const;
    template <class T>
    Ref<T> Get() const {
        return Owner().Get<T>();
    }
    /// It outlasts an interruption, and ends with the object's deactivation.
    RoutineHandle StartRoutine(Routine routine) const;

    std::vector<std::unique_ptr<Task>> children;

private:
    friend class Brain;
    friend class TaskReader;

    void Wake(Brain& brain);

    Brain* host = nullptr;
    bool running = false;
};

class Condition : public Task {
public:
    bool IsCondition() const final { return true; }

protected:
    virtual bool Holds() = 0;

private:
    Status OnUpdate() final { return Holds() ? Status::Success : Status::Failure; }
};

/// A task that does its work on entry and runs until it calls `Finish`, then or later.
class Action : public Task {
protected:
    virtual void OnEnter() = 0;
    void Finish() { finished = true; }

private:
    void OnStart() final {
        finished = false;
        OnEnter();
    }
    Status OnUpdate() final { return finished ? Status::Success : Status::Running; }

    bool finished = false;
};

}  // namespace qm
