#pragma once

#include "engine/core/application.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
class RectTransform;
}

namespace Kavo::General {

// The base of nearly every component of the framework and the game.
// The engine answers these questions in constant time, so there is nothing left to cache.
class CachedComponent : public Engine::Component {
public:
    // Tells components that are being destroyed to skip their clean-up.
    static bool IsApplicationShuttingDown() { return Engine::Application::Current().IsQuitting(); }

    // Empty for an object outside the interface.
    Engine::Handle<Engine::RectTransform> GetRectTransform() const;
};

}  // namespace Kavo::General
