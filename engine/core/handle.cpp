/*
 * Words the error for following a handle without an object, telling a destroyed one from one never
 * assigned.
 */
#include "engine/core/handle.hpp"

#include <fmt/format.h>

#include "engine/core/type_info.hpp"

namespace Engine {

void AnyHandle::ThrowMissing(const std::type_info& type) const {
    throw MissingObjectError(
        fmt::format("The {} {}.", FullNameOf(type), IsSet() ? "has been destroyed" : "has not been assigned"));
}

}  // namespace Engine
