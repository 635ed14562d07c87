/*
 * Feeds a script to the commands line by line, from a file read at once or from standard input as
 * it arrives. Each line is run before the next is asked for, so a writer on a pipe can wait for
 * the effect of one command before sending another. The first failure ends the run and becomes an
 * exit code.
 */
#include "drive/Script.h"

#include <ostream>

#include <poll.h>
#include <unistd.h>

#include "drive/Command.h"
#include "engine/core/Files.h"

namespace qm::drive {
namespace {

class Lines {
public:
    explicit Lines(const std::string& path) : isOpen(path == "-"), text(isOpen ? "" : Files::Read(path)) {}

    std::optional<std::string> Next() {
        while (isOpen && (text.find('\n', position) == std::string::npos || IsMoreWaiting())) ReadMore();
        if (position >= text.size()) return std::nullopt;
        // A last line without a break ends at the end of the text. That leaves position one past
        // the size, which is why MayHold clamps it before substr, which would throw.
        const size_t end = std::min(text.find('\n', position), text.size());
        const size_t begin = std::exchange(position, end + 1);
        return std::string(Trim(std::string_view(text).substr(begin, end - begin)));
    }

    /// Whether a later line is this one. While the input is open, any may be.
    bool MayHold(std::string_view wanted) const {
        const auto later = Split(std::string_view(text).substr(std::min(position, text.size())), '\n');
        return isOpen || std::ranges::count(later, wanted, Trim) > 0;
    }

private:
    static bool IsMoreWaiting() {
        constexpr int kMilliseconds = 20;  // lets a pipe's writer finish
        pollfd input{STDIN_FILENO, POLLIN};
        // A closed pipe also counts as waiting; the read that follows then gives 0 and ends the
        // input.
        return poll(&input, 1, kMilliseconds) > 0;
    }

    void ReadMore() {
        char bytes[4096];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        isOpen = count > 0;
        if (isOpen) text.append(bytes, count);
    }

    // Must stay declared before text, whose initializer reads it.
    bool isOpen;
    std::string text;
    size_t position = 0;
};

}  // namespace

int PlayScript(const std::string& path, const DriveOptions& options, std::ostream& output, std::ostream& errors) {
    const std::string name = path == "-" ? "stdin" : path;
    Lines lines(path);
    Driver driver(options, output);
    std::string where;
    try {
        for (int number = 1; const std::optional<std::string> line = lines.Next(); ++number) {
            if (line->empty() || line->starts_with('#')) continue;
            where = Format("{}:{}: {}", name, number, *line);
            driver.measures = lines.MayHold("stats");
            Command::Run(driver, *line);
        }
        where = name + ": at the end";
        driver.Start();
        driver.Quit();
        return 0;
    } catch (const std::exception& error) {
        errors << where << ": " << error.what() << '\n';
        // An exit code that the game has set wins over the plain 1, but a failure never gives 0.
        return App::Current().exitCode != 0 ? App::Current().exitCode : 1;
    }
}

}  // namespace qm::drive
