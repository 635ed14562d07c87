/*
 * Turns a line of a script into a call of the command it names. Commands enter themselves in a
 * shared table when they are constructed; Run looks one up, starts the game or insists that it has
 * not started yet, and hands the rest of the line to the action as Arguments. The action takes its
 * arguments off the front in turn, and anything it leaves over is an error. Failures of all kinds
 * are exceptions thrown by Fail.
 */
#include "drive/Command.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "drive/Driver.h"

namespace qm::drive {
namespace {

// A static inside the function, so that the table exists when the first command registers,
// whichever source file's constants are initialised first. The keys are views, so a command's name
// must live as long as the table.
std::map<std::string_view, const Command*>& Known() {
    static std::map<std::string_view, const Command*> known;
    return known;
}

}  // namespace

std::string Arguments::Word() {
    if (rest.empty()) Fail("an argument is missing");
    const bool quoted = rest.starts_with('"');
    // From `"a b" c` this takes `a b` and leaves `c`. Without an opening quote the end is capped
    // at the text's size, so only an unclosed quote can give npos.
    const size_t end = quoted ? rest.find('"', 1) : std::min(rest.find_first_of(" \t"), rest.size());
    if (end == std::string_view::npos) Fail("a quote is not closed");
    std::string word(quoted ? rest.substr(1, end - 1) : rest.substr(0, end));
    rest = Trim(rest.substr(quoted ? end + 1 : end));
    return word;
}

std::string Arguments::Rest() {
    const std::string_view all = Raw();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = all.size() > 1 && all.starts_with('"') && all.ends_with('"');
    return std::string(quoted ? all.substr(1, all.size() - 2) : all);
}

std::string_view Arguments::Raw() {
    if (rest.empty()) Fail("an argument is missing");
    return std::exchange(rest, {});
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number || !std::isfinite(*number)) Fail("'{}' is no number", word);
    return *number;
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0) Fail("time cannot run backwards");
    return seconds;
}

int Arguments::Count() {
    const std::string word = Word();
    const int count = ParseNumber<int>(word).value_or(-1);
    if (count < 0) Fail("'{}' is no count", word);
    return count;
}

bool Arguments::IsSameWord(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because std::tolower is undefined for negative values.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

Command::Command(std::string_view name, std::string_view usage, Action action, When when)
    : name(name), usage(usage), action(action), when(when) {
    Known()[name] = this;
}

// From the back, so that a longer name is tried before another that begins it: "click at" before "click".
const Command& Command::Find(std::string_view line) {
    for (const auto& [name, command] : std::views::reverse(Known())) {
        // The name must be followed by a blank or by nothing, so "clicks" does not match "click".
        if (line.starts_with(name) && Trim(line.substr(name.size(), 1)).empty()) return *command;
    }
    Fail("there is no such command; --help lists them");
}

void Command::Run(Driver& driver, std::string_view line) {
    const Command& command = Find(line);
    if (command.when == When::Running) {
        driver.Start();
    } else if (driver.IsStarted()) {
        Fail("this must come before the game starts");
    }
    if (App::Current().wantsQuit) Fail("the game has quit");
    Arguments arguments(line.substr(command.name.size()));
    command.action(driver, arguments);
    // Checked after the action, so a line with too many arguments has already taken effect when it
    // fails.
    if (!arguments.IsEmpty()) Fail("there is more than the command takes: {} {}", command.name, command.usage);
    driver.CheckFaults();
}

std::string Command::Help() {
    std::string help = "Commands, one a line:";
    for (const auto& [name, command] : Known()) help += Format("\n  {}", Trim(Format("{} {}", name, command->usage)));
    return help;
}

}  // namespace qm::drive
