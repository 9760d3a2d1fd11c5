/*
 * Picks the serialization mark out of a type's mixed marks by dynamic cast, the first match
 * winning.
 */
#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::Serialization {

const SerializableMark* SerializableMark::Of(const Engine::TypeInfo& type) {
    for (const auto& mark : type.marks) {
        if (const auto* found = dynamic_cast<const SerializableMark*>(mark.get())) return found;
    }
    return nullptr;
}

}  // namespace Kavo::Serialization
