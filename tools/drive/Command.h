// The commands of a script. Defining one as a constant registers it:
//
//     const Command kWait("wait", "SECONDS", [](Driver& driver, Arguments& in) { driver.Pass(in.Seconds()); });
#pragma once

#include <stdexcept>

#include "engine/core/Reflection.h"
#include "engine/core/Strings.h"

namespace qm::drive {

class Driver;

/// Ends the script. The message is given the script's name and line.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) {
    throw std::runtime_error(fmt::format(pattern, std::forward<Args>(args)...));
}

/// What follows a command's name. Each call takes something off the front, and fails if it is not there.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(Trim(text)) {}

    bool IsEmpty() const { return rest.empty(); }
    /// Up to the next blank, or what stands between double quotes.
    std::string Word();
    /// All that is left, without double quotes around it.
    std::string Rest();
    /// All that is left, as it stands.
    std::string_view Raw();
    float Number();
    float Seconds();
    int Count();
    template <Enum E>
    E Choice(std::string_view what) {
        const std::string word = Word();
        std::vector<std::string> names;
        for (const E value : EnumValues<E>()) {
            if (IsSameWord(word, names.emplace_back(EnumName(value)))) return value;
        }
        Fail("there is no {} '{}' (there are: {})", what, word, Join(names, " "));
    }

private:
    static bool IsSameWord(std::string_view a, std::string_view b);

    std::string_view rest;
};

class Command {
public:
    using Action = void (*)(Driver&, Arguments&);
    /// The game starts with the first command that needs it.
    enum class When { Running, BeforeStart };

    /// A name may be several words.
    Command(std::string_view name, std::string_view usage, Action action, When when = When::Running);
    Command(const Command&) = delete;

    static void Run(Driver& driver, std::string_view line);
    /// One line for each.
    static std::string Help();

private:
    static const Command& Find(std::string_view line);

    std::string_view name;
    std::string_view usage;
    Action action;
    When when;
};

}  // namespace qm::drive
