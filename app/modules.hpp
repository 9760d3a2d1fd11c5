#pragma once

#include "engine/core/application.hpp"

namespace Nestwell {

// Registers every layer above the engine, from the ground up.
void RegisterModules(Engine::Application& application);

// Loads the first scene of the content's project file. False when there is none.
bool LoadFirstScene();

}  // namespace Nestwell
