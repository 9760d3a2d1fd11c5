/*
 * Turns numbers and time spans into text, mostly through the engine's format strings, and computes
 * Fibonacci numbers. The time formats differ in the unit that may grow without being carried over:
 * minutes, hours or days.
 */
#include "framework/foundation/extensions/number_extension.hpp"

#include <fmt/format.h>

#include <utility>

#include "engine/text/format.hpp"

namespace Kavo::Extensions {

using Engine::Culture;
using Engine::FormatComposite;
using Engine::FormatNumber;

std::string FloatExtension::ToStringCultureCurrency(float value, std::string_view cultureInfo) {
    return FormatNumber(value, "C", Culture::Named(cultureInfo));
}

std::string FloatExtension::ToStringCulture(float value, int digits, std::string_view cultureInfo) {
    // Two digits give the format "N2".
    return FormatNumber(value, fmt::format("N{}", digits), Culture::Named(cultureInfo));
}

std::string FloatExtension::ToStringPercentage(float value) { return FormatNumber(value, "P0"); }

std::string IntExtension::IntToStringCulture(int value, std::string_view cultureInfo) {
    const Culture culture = Culture::Named(cultureInfo);
    return FormatNumber(value, "N0", culture.IsNeutral() ? Culture::Named("en-US") : culture);
}

int IntExtension::Fibonacci(int n) {
    // Unsigned, because next is one step ahead and overflows before the result does, and signed
    // overflow would be undefined.
    std::uint32_t current = 0;
    std::uint32_t next = 1;
    // The sum is taken before exchange hands over the old next: for n = 3 current goes 1, 1, 2.
    // With n at 0 or below the loop does not run and the result is 0.
    for (int i = 0; i < n; ++i) current = std::exchange(next, current + next);
    return static_cast<int>(current);
}

std::string TimeSpanExtension::ToTimeString(Engine::TimeSpan span) {
    // Without floor the format could round the minutes up: 119 seconds are 1.98 minutes and must
    // show as 01. Hours run on into the minutes, so an hour and a half begins with 90.
    return FormatComposite("{0:00}:{1:00}.{2:00}",
                           {std::floor(span.TotalMinutes()), span.Seconds(), span.Milliseconds() / 10});
}

std::string TimeSpanExtension::ToDayTimeString(Engine::TimeSpan span) {
    return FormatComposite("{0:00}:{1:00}:{2:00}", {std::floor(span.TotalHours()), span.Minutes(), span.Seconds()});
}

std::string TimeSpanExtension::ToDynamicTimeString(Engine::TimeSpan span, std::string_view dayString) {
    // A started day counts as a whole one: a day and an hour give "2 D", exactly one day gives "1
    // D".
    if (span.Days() > 0) return fmt::format("{} {}", Engine::Math::CeilToInt(span.TotalDays()), dayString);
    if (span.Hours() > 0) return FormatComposite("{0}:{1:00}:{2:00}", {span.Hours(), span.Minutes(), span.Seconds()});
    return FormatComposite("{0:00}:{1:00}", {span.Minutes(), span.Seconds()});
}

}  // namespace Kavo::Extensions
