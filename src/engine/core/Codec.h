// How each type of value is read from `Data` and written back.
//
// To support a new type, specialise `Codec` with `static void Read(const Data&, T&, const ReadContext&)` and, if it is
// ever written, `static Data Write(const T&)`. A record only needs a description: see Fields.h.
#pragma once

#include <array>
#include <concepts>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Data.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reflection.h"

namespace qm {

class Tracked;

struct ReadContext {
    /// Stored files may come from another version: unknown keys are skipped, and null leaves a value as it is.
    bool lenient = false;
    /// The scene object that paths to other objects start from.
    Tracked* origin = nullptr;
};

template <class T>
struct Codec;

template <class T>
concept Writable = requires(const T& value) { Codec<T>::Write(value); };

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

/// Reads over what `value` already holds.
template <class T>
void ReadInto(const Data& data, T& value, const ReadContext& context = {}) {
    if (context.lenient && data.IsNull() && !kIsOptional<T>) return;
    Codec<T>::Read(data, value, context);
}

template <class T>
T Data::As() const {
    T value{};
    ReadInto(*this, value);
    return value;
}

template <class T>
Data Data::From(const T& value) {
    return Codec<T>::Write(value);
}

/// Declares the codec of a type whose two functions are defined in a source file.
#define QM_DECLARE_CODEC(Type)                                               \
    template <>                                                              \
    struct Codec<Type> {                                                     \
        static void Read(const Data& data, Type& value, const ReadContext&); \
        static Data Write(const Type& value);                                \
    }

QM_DECLARE_CODEC(bool);
QM_DECLARE_CODEC(int);
// Times in seconds since 1970 and the like.
QM_DECLARE_CODEC(int64_t);
QM_DECLARE_CODEC(float);
QM_DECLARE_CODEC(std::string);
QM_DECLARE_CODEC(Data);
// A list of numbers, or one number for all.
QM_DECLARE_CODEC(Vec2);
QM_DECLARE_CODEC(Vec3);
QM_DECLARE_CODEC(Vec4);
QM_DECLARE_CODEC(IVec2);
// Three Euler angles; four numbers are taken as x, y, z and w.
QM_DECLARE_CODEC(Quat);
// What `ParseColor` reads, or a list of three or four channels.
QM_DECLARE_CODEC(Color);

namespace detail {
int ReadEnum(const Data& data, const std::vector<std::string>& names);
}

/// Read by name or number, written as a number.
template <Enum E>
struct Codec<E> {
    static void Read(const Data& data, E& value, const ReadContext&) {
        value = static_cast<E>(detail::ReadEnum(data, detail::EnumNames<E>()));
    }
    static Data Write(E value) { return Data::From(static_cast<int>(value)); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, const ReadContext& context) {
        value.reset();
        if (!data.IsNull()) ReadInto(data, value.emplace(T()), context);
    }
    static Data Write(const std::optional<T>& value)
        requires Writable<T>
    {
        return value ? Data::From(*value) : Data();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& list, const ReadContext& context) {
        list.clear();
        for (const Data& item : data.Items()) {
            T value{};
            ReadInto(item, value, context);
            list.push_back(std::move(value));
        }
    }
    static Data Write(const std::vector<T>& list)
        requires Writable<T>
    {
        Data data(Data::Kind::List);
        for (const T& value : list) data.Items().push_back(Data::From(value));
        return data;
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Data& data, std::array<T, N>& list, const ReadContext& context) {
        if (data.Items().size() != N) data.Fail("expected a list of {}", N);
        for (size_t i = 0; i < N; ++i) ReadInto(data.Items()[i], list[i], context);
    }
};

/// Keys are written as text: a number by its digits, an enumeration value by its name.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(const Data& data, OrderedMap<Key, Value>& map, const ReadContext& context) {
        map.clear();
        for (const auto& [key, value] : data.Entries()) {
            ReadInto(value, map[Data(Data::Kind::Text, key, value.location).template As<Key>()], context);
        }
    }
    static Data Write(const OrderedMap<Key, Value>& map)
        requires Writable<Value>
    {
        Data data(Data::Kind::Map);
        for (const auto& [key, value] : map) data.Set(KeyText(key), Data::From(value));
        return data;
    }

private:
    static std::string KeyText(const Key& key) {
        if constexpr (Enum<Key>) {
            if (std::string name = EnumName(key); !name.empty()) return name;
        }
        return Data::From(key).Text();
    }
};

}  // namespace qm
