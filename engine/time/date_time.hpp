#pragma once

#include "engine/time/time_span.hpp"

namespace Engine {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

// A reading of calendar and clock, in ticks of 100 ns since the start of year 1. The kind is a label that arithmetic
// keeps and comparisons ignore. Whatever gives no valid date of the years 1 to 9999 throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    static void Describe(Type<DateTime>& type);

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Local time by the running application's wall clock, which a test can set.
    static DateTime Now();
    // Local time by the operating system.
    static DateTime SystemNow();

    static int DaysInMonth(int year, int month);

    // "yyyy-MM-dd", then optionally a blank or "T" and the time of day.
    static std::optional<DateTime> Parse(std::string_view text);
    // Runs of y, M, d, H, m, s and f stand for the parts, padded to the run's length; all else is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last day.
    DateTime AddMonths(std::int64_t count) const;
    DateTime AddYears(int count) const { return AddMonths(std::int64_t{12} * count); }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks - earlier.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
