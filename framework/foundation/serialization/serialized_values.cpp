/*
 * Lists the components of each value type for the serializer. StoredFieldsOf takes its member
 * names from the names given here, so changing one changes the stored form even if the C++ member
 * keeps its name.
 */
#include "framework/foundation/serialization/serialized_values.hpp"

#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::Serialization {

void SerializedVector2::Describe(Engine::Type<SerializedVector2>& type) {
    Serializable(type).Field("x", &SerializedVector2::x).Field("y", &SerializedVector2::y);
}

void SerializedVector3::Describe(Engine::Type<SerializedVector3>& type) {
    Serializable(type)
        .Field("x", &SerializedVector3::x)
        .Field("y", &SerializedVector3::y)
        .Field("z", &SerializedVector3::z);
}

void SerializedQuaternion::Describe(Engine::Type<SerializedQuaternion>& type) {
    Serializable(type)
        .Field("x", &SerializedQuaternion::x)
        .Field("y", &SerializedQuaternion::y)
        .Field("z", &SerializedQuaternion::z)
        .Field("w", &SerializedQuaternion::w);
}

void SerializedColor::Describe(Engine::Type<SerializedColor>& type) {
    // Registered as a, r, g, b, the order of the struct and not that of the engine's color.
    Serializable(type)
        .Field("a", &SerializedColor::a)
        .Field("r", &SerializedColor::r)
        .Field("g", &SerializedColor::g)
        .Field("b", &SerializedColor::b);
}

}  // namespace Kavo::Serialization
