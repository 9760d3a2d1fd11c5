/*
 * Passes record graphs through BinaryFormatter and Base64, and turns the formatter's failures into
 * log entries and an empty result.
 */
#include "framework/foundation/serialization/custom_serializer.hpp"

#include "engine/core/log.hpp"

namespace Kavo::Serialization {
namespace {

void LogWithCause(const SerializationException& error) {
    Engine::Log::Exception(error);
    // Throws the nested cause when the error carries one and does nothing otherwise, hence the
    // Guarded call around it.
    Engine::Guarded(nullptr, [&] { std::rethrow_if_nested(error); });
}

}  // namespace

std::optional<std::string> CustomSerializer::SerializeToString(const GraphRoot& serializableObject) {
    if (!serializableObject.instance.address) {
        Engine::Log::Error("SerializeToString: serializableObject is null!");
        return std::nullopt;
    }
    try {
        return Engine::ToBase64(BinaryFormatter::Serialize(serializableObject));
    } catch (const SerializationException& error) {
        LogWithCause(error);
        return std::nullopt;
    }
}

AnyRecord CustomSerializer::DeserializeFromString(std::string_view text, const Engine::TypeInfo* expected) {
    if (text.empty()) return {};
    const std::optional<Engine::Bytes> bytes = Engine::FromBase64(text);
    // Thrown outside the try block, so it reaches the caller, whereas a stream that cannot be read
    // is logged below and gives an empty record.
    if (!bytes) throw FormatException("its text is not Base64, the form in which records are stored");
    try {
        return BinaryFormatter::Deserialize(*bytes, expected);
    } catch (const SerializationException& error) {
        LogWithCause(error);
        return {};
    }
}

}  // namespace Kavo::Serialization
