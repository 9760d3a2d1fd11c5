/*
 * Holds a signed length of time as one 64-bit tick count and offers it as clock parts, as
 * fractional totals or as text. The factories for seconds to days share one rounding conversion,
 * and negation and the compound operators go through the two binary operators, so they inherit
 * their limits at the ends of the range.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/scalar.hpp"

namespace Engine {

// A declaration is enough here, because Describe takes the type by reference.
template <class T>
class Type;

// A length of time in ticks of 100 ns. Whatever would overflow gives the smallest or the largest span.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number does not silently become a span of that many ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    static void Describe(Type<TimeSpan>& type);

    // The limits lie about 10.7 million days on either side of zero.
    static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

    // Counts may be fractional or negative: FromMinutes(0.25) gives 150'000'000 ticks.
    static TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
    static TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
    static TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

    // "[-][days.]hh:mm:ss[.fraction]"
    static std::optional<TimeSpan> Parse(std::string_view text);
    std::string ToString() const;

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts, as a clock shows them. All are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // The remainder drops whole days: 36 hours show as 1 day and 12 hours. Division truncates
    // towards zero, so minus 36 hours show as -1 and -12.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    // The totals express the whole span in one unit: for 90 minutes TotalHours() is 1.5, while
    // Hours() is 1 and Minutes() is 30.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    // Compares signed ticks, so minus two hours sort before one hour. Defaulting it also supplies
    // equality.
    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Goes through the subtraction because plain negation of Min() would overflow; here it gives
    // Max().
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    // Multiplies before rounding, so a fraction of the unit survives down to a single tick.
    static TimeSpan Of(double count, std::int64_t unit) {
        return TimeSpan(Math::ToInt<std::int64_t>(Math::Round(count * static_cast<double>(unit))));
    }

    std::int64_t ticks = 0;
};

}  // namespace Engine
