#pragma once

#include "engine/core/type.hpp"

namespace Kavo::Serialization {

// Selects the constructor that reading uses. It leaves the fields at their defaults and does nothing else: no new GUID,
// no subscription. A class without one is read through its default constructor.
struct ForReading {};

// The serializer's two messages, as in `.Message(AfterReading, &Record::OnDeserialized)`. The first comes just before
// the object's fields are written and may change only those. The second comes once the whole graph has been read and
// linked, to an owner after what it owns.
inline constexpr std::string_view BeforeWriting = "OnSerializing";
inline constexpr std::string_view AfterReading = "OnDeserialized";

class SerializedUnique;

class SerializableMark final : public Engine::Mark {
public:
    // Null for a type without the mark.
    static const SerializableMark* Of(const Engine::TypeInfo& type);

    // Null for a class that cannot be made.
    std::shared_ptr<void> (*make)() = nullptr;
};

// Opens the description of a class that may be saved. A subclass needs the mark again.
template <class T>
Engine::Type<T>& Serializable(Engine::Type<T>& type) {
    SerializableMark mark;
    if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, ForReading>) {
        mark.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(ForReading{}); };
    } else if constexpr (std::is_base_of_v<SerializedUnique, T>) {
        static_assert(std::is_abstract_v<T>, "A record needs a public constructor from ForReading.");
    } else if constexpr (std::is_default_constructible_v<T>) {
        mark.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    return type.Marked(mark);
}

}  // namespace Kavo::Serialization
