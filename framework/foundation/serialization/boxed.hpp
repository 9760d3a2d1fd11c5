#pragma once

#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::Serialization {

// Lets a bool or an int be the root of a stream.
template <class T>
struct Boxed {
    static_assert(std::same_as<T, bool> || std::same_as<T, int>);

    static void Describe(Engine::Type<Boxed>& type) {
        Serializable(type)
            .Named(std::same_as<T, bool> ? "Kavo.Serialization.BoxedBool" : "Kavo.Serialization.BoxedInt")
            .Field("value", &Boxed::value);
    }

    T value{};
};

}  // namespace Kavo::Serialization
