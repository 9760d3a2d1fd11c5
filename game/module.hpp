#pragma once

#include "engine/core/application.hpp"

namespace Nestwell {

// The model, the world and the services.
void RegisterGame(Engine::Application& application);

}  // namespace Nestwell
