/*
 * Declares the call that registers the console pages with an application.
 */
#pragma once

#include "engine/core/application.hpp"

namespace Nestwell {

void RegisterConsolePages(Engine::Application& application);

}  // namespace Nestwell
