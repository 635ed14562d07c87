/*
 * Converts moments between text and a time point, and finds the local date. Parsing reads the date
 * and time, then the fraction, then the offset, each step taking its part off the front of the
 * text so that the next sees only the rest. Parsing, writing and `LocalDate` share `LocalOffset`,
 * so they agree on the zone. The codec at the end stores a moment as that same text.
 */
#include "engine/core/DateTime.h"

#include <cstdio>
#include <ctime>

namespace qm {
namespace {

using namespace std::chrono;

constexpr std::string_view kNever = "0001-01-01T00:00:00";

// The offset from UTC in force at that moment, rounded down to whole minutes because the text form
// has no seconds for it. Zero if the system cannot convert the time.
minutes LocalOffset(WallClock::TimePoint time) {
    const time_t since1970 = floor<seconds>(time).time_since_epoch().count();
    tm local{};
    return localtime_r(&since1970, &local) ? floor<minutes>(seconds(local.tm_gmtoff)) : minutes(0);
}

/// Takes ".1234567" off the front of `text`, if it is there.
microseconds TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    const size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    std::string digits(text.substr(1, end - 1));
    // Pads or cuts to microseconds: "5" becomes 500000 and "1234567" becomes 123456.
    digits.resize(6, '0');
    text.remove_prefix(end);
    return microseconds(ParseNumber<int>(digits).value_or(0));
}

std::optional<minutes> ParseOffset(std::string_view text, WallClock::TimePoint onTheWall) {
    // The offset depends on the moment, and the moment on the offset, so it is looked up twice. If
    // clocks go from +1 to +2 at 01:00 UTC, 01:30 on the wall first gives +2 when taken as UTC;
    // the corrected 23:30 UTC then gives the right +1.
    if (text.empty()) return LocalOffset(onTheWall - LocalOffset(onTheWall));
    if (text == "Z") return minutes(0);
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    const auto wholeHours = ParseNumber<int>(text.substr(1, 2));
    const auto extraMinutes = ParseNumber<int>(text.substr(4, 2));
    if (!wholeHours || !extraMinutes) return std::nullopt;
    // The sign covers hours and minutes alike: "-03:30" is -210.
    return minutes(*wholeHours * 60 + *extraMinutes) * (text[0] == '-' ? -1 : 1);
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Whatever follows is ignored, so an offset cannot shift "never" to another moment.
    if (text.starts_with(kNever)) return DateTime();
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int used = 0;
    // `%n` stores how many characters were used and does not count towards the six.
    if (std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
        return std::nullopt;
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    text.remove_prefix(used);
    // `TakeFraction` also shortens `text`, so the offset must be parsed after this statement.
    const WallClock::TimePoint onTheWall = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + TakeFraction(text);
    const std::optional<minutes> offset = ParseOffset(text, onTheWall);
    return offset ? std::optional(DateTime(onTheWall - *offset)) : std::nullopt;
}

std::string DateTime::ToString() const {
    if (*this <= DateTime()) return std::string(kNever);
    const minutes offset = LocalOffset(time);
    const year_month_day date = LocalDate();
    const hh_mm_ss clock(time + offset - sys_days(date));
    const std::string fraction = clock.subseconds().count() == 0 ? "" : Format(".{:06}", clock.subseconds().count());
    // The sign is written apart from the absolute value, since dividing -210 directly would give
    // -3 and -30, each with its own minus.
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                  clock.minutes().count(), clock.seconds().count(), fraction, offset.count() < 0 ? '-' : '+',
                  abs(offset).count() / 60, abs(offset).count() % 60);
}

DateTime DateTime::Plus(double seconds) const {
    return DateTime(time + round<microseconds>(duration<double>(seconds)));
}

// `floor` rounds down before 1970 as well, where a plain cast would round towards zero and give
// the next day.
year_month_day DateTime::LocalDate() const { return floor<days>(time + LocalOffset(time)); }

void Codec<DateTime>::Read(const Data& data, DateTime& value, const ReadContext&) {
    const std::optional<DateTime> parsed = DateTime::Parse(data.Text());
    if (!parsed) data.Fail("'{}' is not a date and time", data.Text());
    value = *parsed;
}

Data Codec<DateTime>::Write(const DateTime& value) { return Data::From(value.ToString()); }

}  // namespace qm
