/*
 * Holds a calendar time as five plain integers and does its arithmetic through the engine's date
 * type. Each Add method and span operator turns the fields into a DateTime, which checks them,
 * applies the change and cuts the result back to whole minutes. Comparison goes through the same
 * check by way of Ticks, while Equals and the hash read the fields as they are.
 */
#pragma once

#include "engine/core/object.hpp"
#include "engine/time/date_time.hpp"

namespace Kavo::Serialization {

// A date and time to the minute. The fields are stored unchecked; whatever needs them to form a date, the comparison
// operators included, throws std::out_of_range when they do not.
class SerializedTime {
public:
    static constexpr auto TicksPerMillisecond = Engine::TimeSpan::TicksPerMillisecond;
    static constexpr auto TicksPerSecond = Engine::TimeSpan::TicksPerSecond;
    static constexpr auto TicksPerMinute = Engine::TimeSpan::TicksPerMinute;
    static constexpr auto TicksPerHour = Engine::TimeSpan::TicksPerHour;
    static constexpr auto TicksPerDay = Engine::TimeSpan::TicksPerDay;

    static void Describe(Engine::Type<SerializedTime>& type);

    // All zeros form no date, since year, month and day start at 1, so Ticks throws until they are
    // set.
    SerializedTime() = default;
    SerializedTime(int year, int month, int day, int hour, int minute)
        : year(year), month(month), day(day), hour(hour), minute(minute) {}

    static SerializedTime FromDateTime(Engine::DateTime time);
    Engine::DateTime ToDateTime() const { return Engine::DateTime(Ticks()); }

    int Year() const { return year; }
    int Month() const { return month; }
    int Day() const { return day; }
    int Minute() const { return minute; }
    std::int64_t Ticks() const;

    SerializedTime AddYears(int count) const { return FromDateTime(ToDateTime().AddYears(count)); }
    SerializedTime AddMonths(int count) const { return FromDateTime(ToDateTime().AddMonths(count)); }
    SerializedTime AddDays(double count) const { return FromDateTime(ToDateTime().AddDays(count)); }
    SerializedTime AddMinutes(double count) const { return FromDateTime(ToDateTime().AddMinutes(count)); }
    // 10:00 plus 30 seconds gives 10:00 again, so adding such short spans one at a time does not
    // advance the time.
    SerializedTime operator+(Engine::TimeSpan span) const { return FromDateTime(ToDateTime() + span); }
    SerializedTime operator-(Engine::TimeSpan span) const { return FromDateTime(ToDateTime() - span); }

    bool operator==(const SerializedTime& other) const { return Ticks() == other.Ticks(); }
    auto operator<=>(const SerializedTime& other) const { return Ticks() <=> other.Ticks(); }
    // Field by field, so it never throws.
    bool Equals(const SerializedTime& other) const;
    // The year is left out, so the same minute of two years collides. Month 3, day 5, 8:10 gives 3
    // ^ 20 ^ 2 ^ 5 = 16.
    int GetHashCode() const { return month ^ (day << 2) ^ (hour >> 2) ^ (minute >> 1); }

private:
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

}  // namespace Kavo::Serialization
