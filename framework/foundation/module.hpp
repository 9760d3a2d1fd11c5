/*
 * Declares the one call that registers the foundation's types with an application.
 */
#pragma once

#include "engine/core/application.hpp"

namespace Kavo {

void RegisterFoundation(Engine::Application& application);

}  // namespace Kavo
