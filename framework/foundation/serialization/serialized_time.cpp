/*
 * Converts between calendar fields and engine time. FromDateTime drops anything below a minute,
 * while Ticks checks the fields before it builds a date from them, so bad stored values surface
 * there and not on reading.
 */
#include "framework/foundation/serialization/serialized_time.hpp"

#include "framework/foundation/math/math_utils.hpp"
#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::Serialization {

using Engine::DateTime;
using Math::MathUtils::InRange;

void SerializedTime::Describe(Engine::Type<SerializedTime>& type) {
    Serializable(type)
        .Field("year", &SerializedTime::year)
        .Field("month", &SerializedTime::month)
        .Field("day", &SerializedTime::day)
        .Field("hour", &SerializedTime::hour)
        .Field("minute", &SerializedTime::minute);
}

SerializedTime SerializedTime::FromDateTime(DateTime time) {
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute()};
}

std::int64_t SerializedTime::Ticks() const {
    // The short circuit keeps a bad year or month from reaching DaysInMonth. 29 February 2023
    // fails on the day, as that month has 28.
    if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, DateTime::DaysInMonth(year, month)))
        throw std::out_of_range("BadYearMonthDay");
    if (!InRange(hour, 0, 23) || !InRange(minute, 0, 59)) throw std::out_of_range("BadHourMinuteSecond");
    return DateTime(year, month, day, hour, minute).Ticks();
}

bool SerializedTime::Equals(const SerializedTime& other) const {
    return year == other.year && month == other.month && day == other.day && hour == other.hour &&
           minute == other.minute;
}

}  // namespace Kavo::Serialization
