#pragma once

#include <optional>

#include "engine/core/type_info.hpp"

namespace Kavo::AssetVerifier {

// Internal is for a mark on a field of the wrong kind.
enum class MessageSeverity { Internal = 1, Info, Warning, Error };

// Rules for the values of fields, which the content check applies:
//   type.Field("speed", &Wheel::speed, VerifyGreaterAttribute(0))
namespace Attributes {

class AbstractVerifyFieldAttribute : public Engine::Mark {
public:
    struct Message {
        Message(std::string message, MessageSeverity severity, Engine::Handle<Engine::Object> context = {})
            : severity(severity), message(std::move(message)), context(context) {}

        MessageSeverity severity;
        std::string message;
        Engine::Handle<Engine::Object> context;
    };

    explicit AbstractVerifyFieldAttribute(MessageSeverity serverity = MessageSeverity::Error) : serverity(serverity) {}

    MessageSeverity Serverity() const { return serverity; }
    void SetServerity(MessageSeverity value) { serverity = value; }

    // True when the value meets the rule; otherwise exactly one message is added.
    bool Verify(const Engine::ValueInfo& info, const void* value, std::vector<Message>& messages) const;
    void Check(const Engine::ValueInfo& info, const void* value, std::vector<Engine::Finding>& findings) const final;

protected:
    // What a field holds, seen through an optional.
    struct Value;
    using Objection = std::optional<Message>;

    virtual Objection Examine(const Value& value) const = 0;
    Message Failure(std::string text) const { return {std::move(text), serverity}; }

private:
    MessageSeverity serverity;
};

// The same rule as Engine::Required, with a severity.
class VerifyNotNullAttribute final : public AbstractVerifyFieldAttribute {
    using AbstractVerifyFieldAttribute::AbstractVerifyFieldAttribute;
    Objection Examine(const Value& value) const override;
};

class VerifyNotNullOrEmpty final : public AbstractVerifyFieldAttribute {
    using AbstractVerifyFieldAttribute::AbstractVerifyFieldAttribute;
    Objection Examine(const Value& value) const override;
};

class VerifyNotEmptyAttribute final : public AbstractVerifyFieldAttribute {
    using AbstractVerifyFieldAttribute::AbstractVerifyFieldAttribute;
    Objection Examine(const Value& value) const override;
};

// A list without holes.
class VerifyContiguousAttribute final : public AbstractVerifyFieldAttribute {
    using AbstractVerifyFieldAttribute::AbstractVerifyFieldAttribute;
    Objection Examine(const Value& value) const override;
};

// An id that has a text in the current language.
class VerifyLocalizationAvailableAttribute final : public AbstractVerifyFieldAttribute {
    using AbstractVerifyFieldAttribute::AbstractVerifyFieldAttribute;
    Objection Examine(const Value& value) const override;
};

enum class Limit { Greater, GreaterOrEqual, Less, LessOrEqual };

// For an int or a float; every other value fails.
template <Limit Kind>
class VerifyNumberAttribute final : public AbstractVerifyFieldAttribute {
public:
    explicit VerifyNumberAttribute(float limit, MessageSeverity serverity = MessageSeverity::Error)
        : AbstractVerifyFieldAttribute(serverity), limit(limit) {}

private:
    Objection Examine(const Value& value) const override;

    float limit;
};

using VerifyGreaterAttribute = VerifyNumberAttribute<Limit::Greater>;
using VerifyGreaterOrEqualAttribute = VerifyNumberAttribute<Limit::GreaterOrEqual>;
using VerifyLessAttribute = VerifyNumberAttribute<Limit::Less>;
using VerifyLessOrEqualAttribute = VerifyNumberAttribute<Limit::LessOrEqual>;

}  // namespace Attributes
}  // namespace Kavo::AssetVerifier
