#include "engine/text/utf8.hpp"
#include "framework/actions/families.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/statemachine/declaration.hpp"

// Positions and lengths count UTF-16 code units. An action that is given a range outside its text writes nothing.
namespace Kavo::StateMachine::Actions {
namespace {

namespace Utf8 = Engine::Utf8;
using Text = std::string;

int Length(std::string_view text) { return static_cast<int>(Utf8::ToUtf16(text).size()); }

bool Fits(const std::u16string& units, int start, int count) {
    return start >= 0 && count >= 0 && count <= std::ssize(units) - start;
}

std::optional<Text> Substring(std::string_view text, int start, int length) {
    const std::u16string units = Utf8::ToUtf16(text);
    if (!Fits(units, start, length)) return std::nullopt;
    return Utf8::FromUtf16(units.substr(start, length));
}

std::optional<Text> Splice(std::string_view text, int start, int count, std::string_view replacement) {
    std::u16string units = Utf8::ToUtf16(text);
    if (!Fits(units, start, count)) return std::nullopt;
    return Utf8::FromUtf16(units.replace(start, count, Utf8::ToUtf16(replacement)));
}

std::optional<int> IndexOf(std::string_view text, std::string_view value, int start) {
    if (start < 0) return std::nullopt;
    const std::optional<Text> rest = Substring(text, start, Length(text) - start);
    if (!rest) return std::nullopt;
    const int found = Utf8::IndexOf(*rest, value, Engine::StringComparison::CurrentCulture);
    return found < 0 ? -1 : start + Length(Utf8::Substring(*rest, 0, found));
}

std::optional<Text> Replace(std::string_view text, std::string_view oldString, std::string_view newString) {
    if (oldString.empty()) return std::nullopt;
    return Utf8::Replace(text, oldString, newString);
}

}  // namespace

void RegisterStringActions(Engine::TypeRegistry& types) {
    const Family string(types, "Kavo.StateMachine.Actions.String");
    const In<Text> text("string");
    const In<int> startIndex("startIndex");
    const Out<Text> result("result");

    string.Function("Concat", In<Text>("a"), In<Text>("b"), result, std::plus<Text>());
    string.Function("IndexOf", text, In<Text>("value"), startIndex, Out<int>("result"), IndexOf);
    string.Function("Insert", text, startIndex, In<Text>("value"), result,
                    [](const Text& whole, int start, const Text& value) { return Splice(whole, start, 0, value); });
    string.Function("Length", text, Out<int>("result"), Length);
    string.Function("Remove", text, startIndex, In<int>("count", -1), result,
                    [](const Text& whole, int start, int count) { return Splice(whole, start, count, ""); });
    string.Function("Replace", text, In<Text>("oldString"), In<Text>("newString"), result, Replace);
    string.Function(
        "Split", text, Plain<Text>("seperator"), Out<AnyInstance>("result"),
        [](const Text& whole, const Text& separators) { return AnyInstance::Of(Utf8::Split(whole, separators)); });
    string.Function("Substitude", text, In<Text>("key"), In<Text>("value"), result,
                    [](const Text& whole, const Text& key, const Text& value) {
                        return Extensions::StringExtension::Substitute(whole, key, value);
                    });
    string.Function("Substring", text, startIndex, In<int>("length", -1), result, Substring);
    string.Function("ToLower", text, result,
                    [](const Text& whole) { return Engine::Culture::Current().ToLower(whole); });
    string.Function("ToUpper", text, result,
                    [](const Text& whole) { return Engine::Culture::Current().ToUpper(whole); });
    string.Function("Trim", text, Plain<Text>("chars"), result, Utf8::Trim);
}

}  // namespace Kavo::StateMachine::Actions
