#pragma once

#include "engine/core/object.hpp"
#include "engine/text/format.hpp"

namespace Kavo::StateMachine::Parameters {

// A parameter's value as people read it. A missing object is the empty text.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Engine::FormatBool(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Engine::FormatNumber(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (Engine::IsHandle<T>) {
        return value ? value->ToString() : "";
    } else {
        return Engine::ToString(value);
    }
}

}  // namespace Kavo::StateMachine::Parameters
