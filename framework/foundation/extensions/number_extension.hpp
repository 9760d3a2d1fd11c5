#pragma once

#include <string>
#include <string_view>

#include "engine/time/time_span.hpp"

// An empty culture name means the current culture; an unknown one throws std::invalid_argument.
namespace Kavo::Extensions {

namespace FloatExtension {

inline Engine::TimeSpan ToTimeSpan(float seconds) { return Engine::TimeSpan::FromSeconds(seconds); }
std::string ToStringCultureCurrency(float value, std::string_view cultureInfo = {});
// Grouped, with `digits` decimals.
std::string ToStringCulture(float value, int digits = 0, std::string_view cultureInfo = {});
// 0.5 is fifty percent.
std::string ToStringPercentage(float value);
// Zero counts as positive.
inline bool HaveSameSign(float first, float second) { return Engine::Math::Sign(first) == Engine::Math::Sign(second); }

}  // namespace FloatExtension

namespace IntExtension {

// Grouped. A culture without a region gives way to en-US.
std::string IntToStringCulture(int value, std::string_view cultureInfo = {});
// Wraps around beyond n = 46.
int Fibonacci(int n);

// For a positive `b`, the result lies in 0..b-1.
constexpr int Mod(int value, int b) {
    const int remainder = value % b;
    return remainder < 0 ? remainder + b : remainder;
}

}  // namespace IntExtension

namespace TimeSpanExtension {

// "01:15.50": minutes, seconds and hundredths.
std::string ToTimeString(Engine::TimeSpan span);
// "26:02:03": hours, minutes and seconds.
std::string ToDayTimeString(Engine::TimeSpan span);
// "2 D", "1:02:03" or "00:59", by the length of the span.
std::string ToDynamicTimeString(Engine::TimeSpan span, std::string_view dayString = "D");

}  // namespace TimeSpanExtension
}  // namespace Kavo::Extensions
