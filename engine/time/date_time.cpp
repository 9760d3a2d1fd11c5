/*
 * Converts between calendar fields, text and a count of ticks from the first day of year 1. The
 * calendar constructor turns fields into ticks through TicksOf, and Year, Month and Day turn them
 * back through DateOf, so the tick count is the sole state behind every date part. Parse checks
 * its input first and answers a bad date with nullopt, where the constructors throw. Arithmetic
 * ends in a constructor again, which applies the range check to its result.
 */
#include "engine/time/date_time.hpp"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/text/format.hpp"
#include "engine/text/regex.hpp"

namespace Engine {
namespace {

namespace chrono = std::chrono;

// Day zero of the tick count. std::chrono counts from 1970, so conversions in either direction
// have to go through this offset.
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

bool IsWithin(std::int64_t value, int min, int max) { return value >= min && value <= max; }

// The year is taken as 64 bits and compared before it is used in a calendar type.
bool IsMonth(std::int64_t year, int month) { return IsWithin(year, 1, 9999) && IsWithin(month, 1, 12); }

// IsMonth has to come first, because DaysInMonth throws for a month that does not exist.
bool IsDate(int year, int month, int day) {
    return IsMonth(year, month) && IsWithin(day, 1, DateTime::DaysInMonth(year, month));
}

// Midnight on 0001-01-02 is one day after FirstDay and gives 864'000'000'000 ticks. A second of 60
// is refused, so leap seconds have no representation.
std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    if (!IsDate(year, month, day) || !IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) {
        throw std::out_of_range(
            fmt::format("There is no {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
    }
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - FirstDay;
    return days.count() * TimeSpan::TicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

// Ticks are not negative in a DateTime, so the division rounds down to the start of the day.
chrono::year_month_day DateOf(std::int64_t ticks) { return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay); }

// Padding widens but does not cut: "M" gives 12 for December and "MM" gives 03 for March.
std::string FormatRun(const DateTime& time, std::string_view run) {
    const auto padded = [run](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
        case 'y': return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // Takes leading digits of the seven-digit fraction, without rounding: 1'234'567 ticks
        // under "fff" give 123. A run longer than seven still gives seven digits.
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, run.size());
        default: return std::string(run);
    }
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("The date lies outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::SystemNow() {
    using TickCount = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // Nanoseconds since year 1 would not fit in 64 bits, while ticks do, so the clock is reduced
    // to ticks before FirstDay is subtracted.
    const auto now = chrono::floor<TickCount>(chrono::system_clock::now());
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the offset from UTC in seconds, daylight saving included.
    return DateTime((now - FirstDay + chrono::seconds(local.tm_gmtoff)).count(), DateTimeKind::Local);
}

int DateTime::DaysInMonth(int year, int month) {
    if (!IsMonth(year, month)) throw std::out_of_range(fmt::format("There is no month {} of year {}", month, year));
    // The calendar's last day accounts for leap years: February gives 29 in 2024 and 28 in 2023.
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::optional<RegexMatch> match =
        Regex("^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:[ T]([0-9]{1,2}:.+))?$").Match(text);
    if (!match) return std::nullopt;

    const auto part = [&](int group) { return *ParseInt((*match)[group].value); };
    // The pattern wants a digit or two and a colon at the front, so a sign or a day count cannot
    // reach TimeSpan::Parse, and the time of day stays below 24 hours.
    const std::string& clock = (*match)[4].value;
    const std::optional<TimeSpan> timeOfDay = clock.empty() ? TimeSpan() : TimeSpan::Parse(clock);
    // Checked before the constructor runs, so 2024-02-30 gives nullopt and not an exception.
    if (!timeOfDay || !IsDate(part(1), part(2), part(3))) return std::nullopt;
    return DateTime(part(1), part(2), part(3)) + *timeOfDay;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated: "yyyy-MM" splits into "yyyy", "-" and "MM". It holds at
        // least one character, so the loop ends.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += FormatRun(*this, run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

int DateTime::Year() const { return int{DateOf(ticks).year()}; }

int DateTime::Month() const { return static_cast<int>(unsigned{DateOf(ticks).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{DateOf(ticks).day()}); }

DateTime DateTime::AddMonths(std::int64_t count) const {
    // Months are counted from year 0. The clamp spans 10,000 years, enough to push any date out of
    // range, so a huge count ends in the exception and not in an overflow.
    const std::int64_t months = Year() * 12 + Month() - 1 + Math::Clamp(count, -120'000, 120'000);
    const int year = static_cast<int>(months / 12), month = static_cast<int>(months % 12) + 1;
    // January 31, 2024 plus one month gives 24'289 months, hence year 2024, month 2 and day 29.
    // The time of day is added as a span because the calendar constructor takes whole seconds and
    // would lose the fraction.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

}  // namespace Engine
