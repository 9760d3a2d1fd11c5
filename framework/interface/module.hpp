/*
 * Declares the call that registers the interface's component types with an application.
 */
#pragma once

#include "engine/core/application.hpp"

namespace Kavo {

void RegisterInterface(Engine::Application& application);

}  // namespace Kavo
