/*
 * Describes the record base and gives a new record its GUID, a step that the constructor for
 * reading skips.
 */
#include "framework/foundation/serialization/serialized_unique.hpp"

#include "engine/text/guid.hpp"

namespace Kavo::Serialization {

void SerializedUnique::Describe(Engine::Type<SerializedUnique>& type) {
    Serializable(type).Field("guid", &SerializedUnique::guid).Property("Guid", &SerializedUnique::Guid);
}

SerializedUnique::SerializedUnique() : guid(Engine::NewGuid()) {}

}  // namespace Kavo::Serialization
