/*
 * Makes callback keys from a counter, each equal only to its copies.
 */
#include "engine/core/callback.hpp"

#include <atomic>

namespace Engine {

CallbackKey CallbackKey::Unique() {
    static constinit std::atomic<std::uintptr_t> made = 0;
    return {&made, {++made, 0}};
}

}  // namespace Engine
