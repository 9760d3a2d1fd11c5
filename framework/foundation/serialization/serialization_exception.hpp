#pragma once

#include <stdexcept>

namespace Kavo::Serialization {

/// A graph that cannot be written, or bytes that do not hold one.
class SerializationException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Kavo::Serialization
