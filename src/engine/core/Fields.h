// The one description of a type's fields. Templates, table rows, the save, copies and animated properties all go
// through it:
//
//     static void Describe(Fields<Hatch>& fields) {
//         fields.Require("lid", &Hatch::lid);
//         fields.Add("openSeconds", &Hatch::openSeconds);
//     }
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace qm {

template <class T>
class Fields;

template <class T>
concept Described = requires(Fields<T>& fields) { T::Describe(fields); };

/// While objects are copied: gives an original's copy, or the original itself when it is not among them.
using Relink = std::function<Tracked*(Tracked*)>;

/// One field of a type, with the type erased. Each `record` points at a whole instance of that type.
class Field {
public:
    virtual ~Field() = default;

    virtual void Read(void* record, const Data& data, const ReadContext& context) const = 0;
    virtual Data Write(const void* record) const = 0;
    virtual void Copy(const void* from, void* to, const Relink& relink) const = 0;
    /// Sets a flag, number, vector or colour from the first of four numbers. False for any other type.
    virtual bool SetNumbers(void* record, Vec4 numbers) const = 0;

    std::string name;
    bool required = false;
    /// A `Ref`: one that a template does not mention finds the object that bears its name.
    bool isReference = false;
};

/// An operation that content can call by name, with one argument or none.
struct Operation {
    std::string name;
    std::function<void(void* record, const Data& argument, const ReadContext&)> call;
};

class FieldList {
public:
    const std::string& TypeName() const { return typeName; }
    const std::vector<std::unique_ptr<Field>>& All() const { return fields; }
    /// Null when there is none.
    const Field* Find(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;

    /// Reads a map. Fields are set in the order of the description, whatever the order of the keys.
    void Read(void* record, const Data& data, const ReadContext& context) const;
    Data Write(const void* record) const;
    void Copy(const void* from, void* to, const Relink& relink) const;

protected:
    explicit FieldList(const std::type_info& type) : typeName(qm::TypeName(type)) {}
    Field& Append(std::string_view name, std::unique_ptr<Field> field);
    /// Takes over a base class's fields and operations; `toBase` turns a record into its base.
    void Inherit(const FieldList& base, void* (*toBase)(void*));

    std::vector<Operation> operations;

private:
    void RefuseUnknownKeys(const Data& data) const;

    std::string typeName;
    std::vector<std::unique_ptr<Field>> fields;
};

/// The fields of T, described on first use. A type without a description has none.
template <class T>
const FieldList& FieldsOf() {
    static const Fields<T> fields = [] {
        Fields<T> described;
        if constexpr (Described<T>) T::Describe(described);
        return described;
    }();
    return fields;
}

namespace detail {

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class V>
void RelinkValue(V& value, const Relink& relink) {
    if constexpr (kIsRef<V>) {
        if (value) value = dynamic_cast<decltype(value.Get())>(relink(dynamic_cast<Tracked*>(value.Get())));
    } else if constexpr (Described<V>) {
        FieldsOf<V>().Copy(&value, &value, relink);
    } else if constexpr (requires { RelinkValue(value.begin()->second, relink); }) {
        for (auto& entry : value) RelinkValue(entry.second, relink);
    } else if constexpr (requires {
                             requires std::is_class_v<typename V::value_type>;
                             value.begin();
                         }) {
        for (auto& item : value) RelinkValue(item, relink);
    }
}

template <class V>
std::optional<V> FromNumbers(Vec4 numbers) {
    if constexpr (std::same_as<V, bool>) return numbers.x > 0.5f;
    if constexpr (std::same_as<V, int>) return RoundToInt(numbers.x);
    if constexpr (std::same_as<V, float>) return numbers.x;
    if constexpr (std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4>) return V(numbers);
    if constexpr (std::same_as<V, Color>) return Color::FromVector(numbers);
    return std::nullopt;
}

/// A field of type V in a T. `Set` is a pointer to the data member, or a setter.
template <class T, class V, class Get, class Set>
class TypedField final : public Field {
public:
    TypedField(Get get, Set set) : get(get), set(set) { isReference = kIsRef<V>; }

    void Read(void* record, const Data& data, const ReadContext& context) const override {
        V value = Value(record);
        ReadInto(data, value, context);
        Store(record, std::move(value));
    }
    Data Write(const void* record) const override {
        if constexpr (Writable<V>) return Data::From(Value(record));
        throw std::logic_error("the field " + name + " cannot be written");
    }
    void Copy(const void* from, void* to, const Relink& relink) const override {
        V value = Value(from);
        RelinkValue(value, relink);
        Store(to, std::move(value));
    }
    bool SetNumbers(void* record, Vec4 numbers) const override {
        const std::optional<V> value = FromNumbers<V>(numbers);
        if (value) Store(record, *value);
        return value.has_value();
    }

private:
    V Value(const void* record) const { return std::invoke(get, *static_cast<const T*>(record)); }
    void Store(void* record, V value) const {
        if constexpr (std::is_member_object_pointer_v<Set>) {
            static_cast<T*>(record)->*set = std::move(value);
        } else {
            std::invoke(set, *static_cast<T*>(record), std::move(value));
        }
    }

    Get get;
    Set set;
};

}  // namespace detail

template <class T>
class Fields : public FieldList {
public:
    Fields() : FieldList(typeid(T)) {}

    template <class V, class Owner>
    Field& Add(std::string_view name, V Owner::* member) {
        return Add(name, member, member);
    }
    /// A field behind a getter and a setter: methods, or functions that take the T first.
    template <class Get, class Set>
    Field& Add(std::string_view name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        return Append(name, std::make_unique<detail::TypedField<T, V, Get, Set>>(get, set));
    }
    /// Like `Add`, but content that leaves the field out is an error.
    template <class... Access>
    void Require(std::string_view name, Access... access) {
        Add(name, access...).required = true;
    }
    template <class Base>
    void Include() {
        Inherit(FieldsOf<Base>(), [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); });
    }

    /// Lets content, such as an animation event, call a method by name.
    template <class Owner, class... Params>
        requires(sizeof...(Params) <= 1)
    void Callable(std::string_view name, void (Owner::*method)(Params...)) {
        operations.push_back({std::string(name), [method](void* record, const Data& data, const ReadContext& context) {
                                  (static_cast<T*>(record)->*method)(Argument<Params>(data, context)...);
                              }});
    }

private:
    template <class Param>
    static auto Argument(const Data& data, const ReadContext& context) {
        std::remove_cvref_t<Param> value{};
        ReadInto(data, value, context);
        return value;
    }
};

template <Described T>
struct Codec<T> {
    static void Read(const Data& data, T& record, const ReadContext& context) {
        FieldsOf<T>().Read(&record, data, context);
    }
    static Data Write(const T& record) { return FieldsOf<T>().Write(&record); }
};

}  // namespace qm
