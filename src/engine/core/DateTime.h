// A moment on the wall clock, as it is stored in files.
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/WallClock.h"

namespace qm {

class DateTime {
public:
    /// The earliest date there is, which stands for "never".
    DateTime() = default;
    explicit DateTime(WallClock::TimePoint time) : time(time) {}
    static DateTime Now() { return DateTime(WallClock::Now()); }

    /// ISO 8601. Without "Z" or an offset the time is local.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Local time with its offset; "never" is 0001-01-01T00:00:00.
    std::string ToString() const;

    double SecondsSince(DateTime earlier) const { return std::chrono::duration<double>(time - earlier.time).count(); }
    DateTime Plus(double seconds) const;
    /// The day on the player's calendar.
    std::chrono::year_month_day LocalDate() const;

    auto operator<=>(const DateTime&) const = default;

private:
    WallClock::TimePoint time = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
};

QM_DECLARE_CODEC(DateTime);

}  // namespace qm
