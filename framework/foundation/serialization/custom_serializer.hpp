#pragma once

#include <optional>
#include <string>

#include "framework/foundation/serialization/binary_formatter.hpp"

namespace Kavo::Serialization {

// A graph of records as one line of Base64 text. What cannot be written or read is logged and gives none.
class CustomSerializer {
public:
    static std::optional<std::string> SerializeToString(const GraphRoot& serializableObject);

    // An empty text silently gives none. Throws FormatException for a text that is not Base64.
    static AnyRecord DeserializeFromString(std::string_view text, const Engine::TypeInfo* expected = nullptr);

    // Also throws InvalidCastException for a root that is not a T.
    template <class T>
    static std::shared_ptr<T> DeserializeFromString(std::string_view text) {
        return DeserializeFromString(text, &Engine::TypeOf<T>()).template As<T>();
    }
};

}  // namespace Kavo::Serialization
