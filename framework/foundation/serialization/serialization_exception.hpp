#pragma once

#include <stdexcept>

namespace Kavo::Serialization {

// A graph that cannot be written, or bytes that do not hold one.
class SerializationException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A text that is not Base64.
class FormatException : public std::invalid_argument {
public:
    using invalid_argument::invalid_argument;
};

// A stored root of another class than was asked for.
class InvalidCastException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Kavo::Serialization
