#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/text/culture.hpp"

// Numbers as people read and write them. For logs and files, where no culture has a say, use fmt.
namespace Engine {

using Number = std::variant<std::int64_t, float, double>;
using FormatArgument = std::variant<std::string, std::int64_t, float, double>;

// `format` is empty for the shortest text that reads back as the same number, or a letter and an optional digit count:
//   N grouped   F fixed   C currency   P percent   E exponent   G general   D padded integer   X hexadecimal integer
// or a pattern such as "00", "0.##" or "#,##0.0". Halves round away from zero.
// Throws std::invalid_argument for a format that is unknown or does not suit the number.
std::string FormatNumber(Number number, std::string_view format = {}, const Culture& culture = Culture::Current());

// Fills "{index}", "{index:format}" and "{index,width:format}"; "{{" and "}}" stand for braces.
// Throws std::invalid_argument for a stray brace or an index without an argument.
std::string FormatComposite(std::string_view format, const std::vector<FormatArgument>& arguments,
                            const Culture& culture = Culture::Current());

// "True" or "False".
std::string FormatBool(bool value);

// "(1, 2.5, 3)" in every culture; colours as "#rrggbbaa".
std::string ToString(Vector2 vector);
std::string ToString(Vector3 vector);
std::string ToString(Quaternion rotation);
std::string ToString(Color color);

// All of these allow white space around the value and a sign before a number, and nothing else.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Current());
// Also allows the culture's currency symbol, a trailing sign, and parentheses for a negative amount.
std::optional<double> ParseCurrency(std::string_view text, const Culture& culture = Culture::Current());

}  // namespace Engine
