// The names of types and of enumeration values, taken from the compiler so that none is written twice.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace qm {

/// Without namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {

/// Values from 0 up to this have names.
inline constexpr int kNamedEnumValues = 128;

template <auto... Values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}
std::vector<std::string> SplitSpelledValues(std::string_view spelled);

/// Indexed by value; empty where the enumeration has a gap.
template <class E>
const std::vector<std::string>& EnumNames() {
    static const std::vector<std::string> names = []<int... I>(std::integer_sequence<int, I...>) {
        return SplitSpelledValues(Spell<static_cast<E>(I)...>());
    }(std::make_integer_sequence<int, kNamedEnumValues>());
    return names;
}

}  // namespace detail

template <class E>
concept Enum = std::is_enum_v<E>;

/// Empty for a value without a name.
template <Enum E>
std::string EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::EnumNames<E>().size() ? detail::EnumNames<E>()[index] : std::string();
}

/// Every named value, in rising order.
template <Enum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; const std::string& name : detail::EnumNames<E>()) {
        if (!name.empty()) values.push_back(static_cast<E>(i));
        ++i;
    }
    return values;
}

/// The value with exactly this name.
template <Enum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (int i = 0; const std::string& name : detail::EnumNames<E>()) {
        if (!name.empty() && name == text) return static_cast<E>(i);
        ++i;
    }
    return std::nullopt;
}

}  // namespace qm
