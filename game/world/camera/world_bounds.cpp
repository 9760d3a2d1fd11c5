/*
 * Turns the bounds rectangle into four world points through this object's transform, and fills in
 * objectRoot on start when it has none.
 */
#include "game/world/camera/world_bounds.hpp"

namespace Nestwell::GameLogic::World {

void WorldBounds::Describe(Engine::Type<WorldBounds>& type) {
    type.Base<CachedComponent>()
        .Field("uiRoot", &WorldBounds::uiRoot)
        .Field("objectRoot", &WorldBounds::objectRoot)
        .Field("bounds", &WorldBounds::bounds);
}

std::array<Engine::Vector3, 4> WorldBounds::WorldPoints() const {
    // x and y are fractions of the rectangle: (0, 1) is its left edge at full height.
    const auto corner = [this](float x, float y) { return GetTransform().TransformPoint({bounds.PointAt({x, y}), 0}); };
    return {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
}

void WorldBounds::OnStart() {
    if (!objectRoot) objectRoot = GetTransform();
}

}  // namespace Nestwell::GameLogic::World
