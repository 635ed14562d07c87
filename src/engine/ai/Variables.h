// The named, typed values that a behaviour tree or a state machine shares with its tasks and with the game.
#pragma once

#include <variant>

#include "engine/scene/Object.h"

namespace qm {

using ObjectList = std::vector<Ref<Object>>;
/// Content calls these flag, int, float, text, vector, object, component and objects.
using Value = std::variant<bool, int, float, std::string, Vec3, Ref<Object>, Ref<Component>, ObjectList>;

namespace detail {

template <class T>
struct Storage {
    using Type = T;
};
template <std::derived_from<Component> T>
struct Storage<Ref<T>> {
    using Type = Ref<Component>;
};
/// The alternative of `Value` that holds a T.
template <class T>
using Stored = Storage<T>::Type;

template <class T>
T FromValue(const Value& value) {
    if constexpr (std::same_as<T, Stored<T>>) {
        return std::get<T>(value);
    } else {
        return dynamic_cast<decltype(T().Get())>(std::get<Stored<T>>(value).Get());
    }
}

}  // namespace detail

class Variables {
public:
    bool Has(std::string_view name) const { return values.Contains(name); }
    /// Throws unless there is such a variable of this type.
    template <class T>
    T Get(std::string_view name) const {
        return detail::FromValue<T>(Typed(name, detail::Stored<T>()));
    }
    /// Does nothing and gives false when there is no such variable. Throws when it has another type.
    bool Set(std::string_view name, Value value);

    /// Adds what a file declares. A name may be declared again with the same type; its first value stands.
    void Declare(const Data& declarations, const ReadContext& context);
    /// Gives declared variables other values.
    void Assign(const Data& assignments, const ReadContext& context);
    /// Fails at `blame` when there is none.
    Value& Named(std::string_view name, const Data& blame);

    /// While one lives, the fields that are read bind to these variables.
    class Scope {
    public:
        explicit Scope(Variables& variables) : outer(std::exchange(inScope, &variables)) {}
        ~Scope() { inScope = outer; }
        Scope(const Scope&) = delete;

    private:
        Variables* outer;
    };
    /// The variable that "<name>" stands for; null when `data` is anything else.
    static Value* BoundBy(const Data& data);

private:
    const Value& Typed(std::string_view name, const Value& like) const;

    static inline Variables* inScope = nullptr;
    OrderedMap<std::string, Value> values;
};

/// A constant, or the variable that "<name>" stands for.
class Operand {
public:
    explicit Operand(Value constant = {}) : constant(std::move(constant)) {}

    /// What is read must have the type that it has now.
    void Read(const Data& data, const ReadContext& context);
    const Value& Get() const { return variable ? *variable : constant; }
    void Set(Value value) { (variable ? *variable : constant) = std::move(value); }

private:
    Value constant;
    Value* variable = nullptr;
};

/// A task's field that content sets to a constant or binds to a variable. `Set` writes to whichever it is.
template <class T>
class Var {
public:
    Var(T initial = {}) : operand(detail::Stored<T>(std::move(initial))) {}

    T Get() const { return detail::FromValue<T>(operand.Get()); }
    void Set(T value) { operand.Set(detail::Stored<T>(std::move(value))); }
    operator T() const { return Get(); }
    T operator->() const
        requires detail::kIsRef<T>
    {
        return Get();
    }

private:
    friend struct Codec<Var>;
    Operand operand;
};

template <class T>
struct Codec<Var<T>> {
    static void Read(const Data& data, Var<T>& var, const ReadContext& context) { var.operand.Read(data, context); }
};

}  // namespace qm
