/*
 * Declares the call that registers the media types with an application.
 */
#pragma once

#include "engine/core/application.hpp"

namespace Kavo {

void RegisterMedia(Engine::Application& application);

}  // namespace Kavo
