// What a behaviour tree and a state machine have in common: variables, events, and tasks that may halt their own host.
#pragma once

#include "engine/ai/Task.h"

namespace qm {

class Brain : public Component {
public:
    bool HasVariable(std::string_view name) const { return variables->Has(name); }
    /// Throws unless there is such a variable of this type.
    template <class T>
    T GetVariable(std::string_view name) const {
        return variables->Get<T>(name);
    }
    /// Does nothing and gives false when the variable is not declared. Throws when it has another type.
    bool SetVariable(std::string_view name, Value value) { return variables->Set(name, std::move(value)); }
    bool SetVariable(std::string_view name, Component* value) { return SetVariable(name, Value(Ref(value))); }
    bool SetVariable(std::string_view name, Object* value) { return SetVariable(name, Value(Ref(value))); }

    virtual void SendEvent(std::string_view name) = 0;
    /// Whether the event came between the last tick and this one.
    virtual bool HasEvent(std::string_view /*name*/) const { return false; }

    /// One of its tasks has asked it to stop or to go elsewhere, which it does when that task returns.
    bool IsHalting() const { return halting; }

protected:
    void OnEnable() override;
    virtual void Think() = 0;

    /// Nothing when the task halted its host or threw; it has been ended then.
    std::optional<Status> TickRoot(Task& root);
    /// Ends what runs below `root`: at once, or if called from a task when that returns.
    void Halt(Task& root);
    bool IsInTask() const { return inTask; }

    /// For the field "variables": other first values for this object.
    const Data& Overrides() const { return overrides; }
    void SetOverrides(Data values);

    /// Shared with a tick under way, in case a task replaces them.
    std::shared_ptr<Variables> variables = std::make_shared<Variables>();
    /// The last tick threw.
    bool faulted = false;

private:
    Data overrides;
    bool inTask = false;
    bool halting = false;
};

}  // namespace qm
