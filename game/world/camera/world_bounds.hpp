#pragma once

#include "engine/math/rect.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"
#include "game/world/fwd.hpp"

namespace Nestwell::GameLogic::World {

// The part of the ground that the camera may show.
class WorldBounds final : public Kavo::Singleton::WeakComponentSingleton<WorldBounds> {
public:
    static void Describe(Engine::Type<WorldBounds>& type);

    // The camera takes its x and y as the world's x and z, wherever this object stands.
    const Engine::Rect& LocalBounds() const { return bounds; }
    // The corners in this object's own plane, clockwise from the top left.
    std::array<Engine::Vector3, 4> WorldPoints() const;

private:
    void OnStart() override;

    Engine::Handle<Engine::Transform> uiRoot;
    Engine::Handle<Engine::Transform> objectRoot;
    Engine::Rect bounds;
};

}  // namespace Nestwell::GameLogic::World
