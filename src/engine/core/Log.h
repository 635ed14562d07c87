// The log, which the game may switch off, and faults, which nothing can silence.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Strings.h"

namespace qm {

enum class LogLevel { Info, Warning, Error, Fault };

namespace Log {

void SetEnabled(bool enabled);
/// While forced, the log stays on whatever `SetEnabled` is told.
void SetForced(bool forced);
bool IsEnabled();
void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    if (IsEnabled()) Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    if (IsEnabled()) Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    if (IsEnabled()) Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}
/// Something is broken, such as a hook that threw or a resource that is missing. It always reaches standard error,
/// and it fails a test or a scripted run.
template <class... Args>
void Fault(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Fault, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Hears every line that is written, for as long as it lives.
class Listener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler handler;
};

}  // namespace Log
}  // namespace qm
