/*
 * Declares the one call that registers the world's types.
 */
#pragma once

#include "engine/core/application.hpp"

namespace Nestwell {

void RegisterWorld(Engine::Application& application);

}  // namespace Nestwell
