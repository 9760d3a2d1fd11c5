/*
 * Reads and writes spans as text and adds and subtracts them without wrapping around. Both text
 * directions treat the sign as belonging to the whole span, so its parts are handled as
 * magnitudes.
 */
#include "engine/time/time_span.hpp"

#include <fmt/format.h>

#include "engine/text/format.hpp"
#include "engine/text/regex.hpp"

namespace Engine {

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // Seven digits of days stay below the 64-bit limit: 9'999'999 days are about 8.64e18 ticks.
    // With two fields, as in "1:30", they are hours and minutes.
    const Regex form(
        R"(^(-)?(?:([0-9]{1,7})\.)?([01]?[0-9]|2[0-3]):([0-5][0-9])(?::([0-5][0-9])(?:\.([0-9]{1,7}))?)?$)");
    const std::optional<RegexMatch> match = form.Match(text);
    if (!match) return std::nullopt;

    const auto part = [&](int group) { return ParseInt((*match)[group].value).value_or(0); };
    // Zeros on the right turn the digits into ticks: "5" becomes 5'000'000, half a second, and a
    // missing fraction becomes 0.
    const int fraction = *ParseInt(fmt::format("{:0<7}", (*match)[6].value));
    const TimeSpan length(part(2) * TicksPerDay + part(3) * TicksPerHour + part(4) * TicksPerMinute +
                          part(5) * TicksPerSecond + fraction);
    return text.starts_with('-') ? -length : length;
}

std::string TimeSpan::ToString() const {
    // Minus 36 hours gives "-1.12:00:00". Each part is made positive by itself, since the smallest
    // tick count has no positive counterpart.
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = ticks % TicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum can overflow only when both signs agree, so one of them tells the direction.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) return other.ticks > 0 ? Max() : Min();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    // Subtracting a negative span can overflow only upwards, a positive one only downwards.
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) return other.ticks < 0 ? Max() : Min();
    return TimeSpan(difference);
}

}  // namespace Engine
