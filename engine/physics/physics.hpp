#pragma once

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/scene/layers.hpp"

namespace Engine {

inline constexpr LayerMask DefaultRaycastLayers = ~LayerMask::Of(IgnoreRaycastLayer).bits;

// The global setting is to report them.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct QueryFilter {
    LayerMask layerMask = DefaultRaycastLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;

    bool Accepts(const Collider& collider) const;
};

}  // namespace Engine

// Queries see the enabled colliders as they are now, without waiting for a physics step. A ray or a cast misses a
// collider that it starts inside; lists of hits come nearest first.
namespace Engine::Physics {

Vector3 Gravity();
void SetGravity(Vector3 gravity);

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity, QueryFilter filter = {});
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::Infinity, QueryFilter filter = {});
std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, QueryFilter filter = {});

// For example Cast(Shape::Sphere(radius).At({origin}), direction).
std::optional<RaycastHit> Cast(const Shape& shape, Vector3 direction, float maxDistance = Math::Infinity,
                               QueryFilter filter = {});
std::vector<RaycastHit> CastAll(const Shape& shape, Vector3 direction, float maxDistance = Math::Infinity,
                                QueryFilter filter = {});

std::vector<Handle<Collider>> Overlap(const Shape& shape, QueryFilter filter = {});

}  // namespace Engine::Physics
