/*
 * Sends each line to standard error and then to the living listeners, one line at a time under a
 * shared lock. `Write` does not consult the switches: the header's templates ask `IsEnabled`
 * first, and faults skip that question.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace qm::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::atomic<bool> isForced = false;

struct Output {
    Output() { logger.set_pattern("%T.%e %l: %v"); }

    // Recursive, so that a handler may itself write a line; a plain mutex would deadlock on the
    // same thread.
    std::recursive_mutex lock;
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<const Listener::Handler*> handlers;
};

// Built on first use, so that a listener or a line from another file's static initialisation finds
// it ready.
Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void SetEnabled(bool enabled) { isEnabled = enabled; }
void SetForced(bool forced) { isForced = forced; }
bool IsEnabled() { return isEnabled || isForced; }

void Write(LogLevel level, std::string_view line) {
    // Indexed by `LogLevel`, so both must keep the same order.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::critical};
    Output& output = TheOutput();
    const std::scoped_lock guard(output.lock);
    output.logger.log(kLevels[static_cast<int>(level)], line);
    for (const Listener::Handler* handler : output.handlers) (*handler)(level, line);
}

Listener::Listener(Handler handler) : handler(std::move(handler)) {
    const std::scoped_lock guard(TheOutput().lock);
    TheOutput().handlers.push_back(&this->handler);
}

Listener::~Listener() {
    const std::scoped_lock guard(TheOutput().lock);
    std::erase(TheOutput().handlers, &handler);
}

}  // namespace qm::Log
