/*
 * Declares the call that adds this module's types to an application.
 */
#pragma once

#include "engine/core/application.hpp"

namespace Kavo {

void RegisterPlatform(Engine::Application& application);

}  // namespace Kavo
