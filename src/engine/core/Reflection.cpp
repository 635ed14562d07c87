/*
 * Turns the compiler's spelling of types and enumeration values into plain names.
 */
#include "engine/core/Reflection.h"

#include <cctype>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace qm {
namespace {

std::string_view WithoutScope(std::string_view name) {
    // Searching back from the first '<' leaves template arguments alone: "qm::Ref<qm::Door>" gives
    // "Ref<qm::Door>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangled buffer comes from malloc, so it must go back through free. On failure it is
    // null, and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return std::string(WithoutScope(name ? name.get() : type.name()));
}

// The text ends in "Values = <Side::Left, Side::Right, (Side)2>]": a value without a name is spelled as a cast.
std::vector<std::string> detail::SplitSpelledValues(std::string_view spelled) {
    const size_t first = spelled.find("= ") + 3;
    std::vector<std::string> names;
    for (const std::string_view value : Split(spelled.substr(first, spelled.size() - first - 2), ',')) {
        // "Side::Left" is cut to "Left" and "(Side)2" to "2". The digit marks a gap, kept as an
        // empty entry so that each index still equals its value.
        const std::string_view name = value.substr(value.find_last_of(":) ") + 1);
        names.emplace_back(std::isdigit(static_cast<unsigned char>(name.front())) ? "" : name);
    }
    return names;
}

}  // namespace qm
