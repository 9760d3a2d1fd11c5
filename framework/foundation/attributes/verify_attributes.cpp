/*
 * Tests field values against the rules that marks set for them. Check calls Verify, which looks
 * through filled optionals and hands the value to the Examine of the rule; an empty Objection
 * means that the rule is met. A broken rule is reported with the severity of the mark, whereas
 * several rules answer a field of an unsuitable kind with Internal. Check finally reduces the
 * severity to a flag in an Engine::Finding.
 */
#include "framework/foundation/attributes/verify_attributes.hpp"

#include "engine/core/type.hpp"
#include "engine/text/utf8.hpp"
#include "framework/foundation/localization/localizer.hpp"

namespace Kavo::AssetVerifier::Attributes {

using Engine::ValueKind;
using Objection = std::optional<AbstractVerifyFieldAttribute::Message>;

// A view of the field, not a copy, meant to last for one Examine call. The address must hold a
// value of the kind that info states, because the casts below rely on it.
struct AbstractVerifyFieldAttribute::Value {
    const Engine::ValueInfo& info;
    const void* address;

    bool IsNull() const { return Engine::IsNone(info, address); }
    bool IsCollection() const { return info.kind == ValueKind::List || info.kind == ValueKind::Map; }

    const std::string* Text() const {
        return info.kind == ValueKind::String ? static_cast<const std::string*>(address) : nullptr;
    }

    // NaN, which fails every comparison, for anything else.
    float Number() const {
        if (info.kind == ValueKind::Int32) return static_cast<float>(*static_cast<const std::int32_t*>(address));
        return info.kind == ValueKind::Float ? *static_cast<const float*>(address) : NAN;
    }
};

bool AbstractVerifyFieldAttribute::Verify(const Engine::ValueInfo& info, const void* value,
                                          std::vector<Message>& messages) const {
    // The rule applies to the content, and recursion peels nested optionals. An empty optional
    // goes on to Examine as it is; the number rules then refuse it, since Number gives NaN.
    if (info.kind == ValueKind::Optional && info.size(value) > 0)
        return Verify(*info.element, info.at(value, 0), messages);
    const Objection objection = Examine({info, value});
    if (objection) messages.push_back(*objection);
    return !objection;
}

void AbstractVerifyFieldAttribute::Check(const Engine::ValueInfo& info, const void* value,
                                         std::vector<Engine::Finding>& findings) const {
    std::vector<Message> messages;
    if (Verify(info, value, messages)) return;
    // A failed Verify has added one message, so the first exists. Internal has the lowest number
    // but counts as an error, which is why both are compared by name; Info and Warning give false.
    const MessageSeverity severity = messages[0].severity;
    findings.push_back(
        {messages[0].message, severity == MessageSeverity::Error || severity == MessageSeverity::Internal});
}

Objection VerifyNotNullAttribute::Examine(const Value& value) const {
    std::vector<Engine::Finding> findings;
    // The engine's own rule decides and words the message; only the severity comes from this mark.
    Engine::RequiredMark().Check(value.info, value.address, findings);
    return findings.empty() ? Objection() : Failure(findings[0].message);
}

Objection VerifyNotNullOrEmpty::Examine(const Value& value) const {
    // Only null and empty text fail, so an int field passes.
    const bool isEmpty = value.IsNull() || (value.Text() && value.Text()->empty());
    return isEmpty ? Failure("The field string value can not be null or empty.") : Objection();
}

Objection VerifyNotEmptyAttribute::Examine(const Value& value) const {
    // Null is let through here and reported as empty below, not as a wrong kind. What then reaches
    // the size call is a list or a map.
    if (!value.IsNull() && !value.Text() && !value.IsCollection())
        return Message("VerifyNotEmptyAttribute can only be applied to strings or collection types.",
                       MessageSeverity::Internal);
    const bool isEmpty = value.IsNull() || (value.Text() ? value.Text()->empty() : value.info.size(value.address) == 0);
    return isEmpty ? Failure("The field value can not be empty.") : Objection();
}

Objection VerifyContiguousAttribute::Examine(const Value& value) const {
    // Text is accepted without a look at its characters.
    if (value.Text()) return {};
    if (!value.IsCollection())
        return Message("VerifyContiguousAttribute can only be applied to enumerable types.", MessageSeverity::Internal);
    // Stops at the first hole, so a list with two of them gives one message. An empty list passes.
    for (std::size_t i = 0; i < value.info.size(value.address); ++i) {
        if (Engine::IsNone(*value.info.element, value.info.at(value.address, i)))
            return Failure("The list can not contain null elements.");
    }
    return {};
}

Objection VerifyLocalizationAvailableAttribute::Examine(const Value& value) const {
    constexpr int LongestQuote = 40;
    if (value.IsNull()) return Failure("The field can not be null.");
    const std::string* id = value.Text();
    if (!id) return Message("The field is not a string.", MessageSeverity::Internal);
    if (Localization::Localizer::ContainsLocalizedString(*id)) return {};
    // Length and cut both go through Utf8. A key of 45 characters shows its first 40 and "...",
    // while one of exactly 40 appears whole.
    return Failure(fmt::format("The localization key '{}{}' does not exist.",
                               Engine::Utf8::Substring(*id, 0, LongestQuote),
                               Engine::Utf8::Length(*id) > LongestQuote ? "..." : ""));
}

template <Limit Kind>
Objection VerifyNumberAttribute<Kind>::Examine(const Value& value) const {
    // The message names the opposite of the rule: for Greater with limit 0, a value of 0 fails
    // with "less or equal than 0". Conditions must stay in the form that has to hold, because NaN
    // makes them false; a negated test such as !(number <= limit) would let it pass.
    const auto require = [&](bool holds, std::string_view opposite) {
        return holds ? Objection() : Failure(fmt::format("The number value can not be {} than {}", opposite, limit));
    };
    if (Kind == Limit::Greater) return require(value.Number() > limit, "less or equal");
    if (Kind == Limit::GreaterOrEqual) return require(value.Number() >= limit, "less");
    if (Kind == Limit::Less) return require(value.Number() < limit, "greater or equal");
    return require(value.Number() <= limit, "greater");
}

// Examine is defined in this file, so other files can not instantiate it themselves. A further
// Limit needs a line here and a branch above, or it would be treated as LessOrEqual.
template class VerifyNumberAttribute<Limit::Greater>;
template class VerifyNumberAttribute<Limit::GreaterOrEqual>;
template class VerifyNumberAttribute<Limit::Less>;
template class VerifyNumberAttribute<Limit::LessOrEqual>;

}  // namespace Kavo::AssetVerifier::Attributes
