#pragma once

#include "engine/math/ray.hpp"

namespace Nestwell::Camera {

// Where the ray's line meets the ground, even behind its origin.
inline Engine::Vector3 GroundPoint(const Engine::Ray& ray) { return ray.GetPoint(Engine::Plane().DistanceAlong(ray)); }

}  // namespace Nestwell::Camera
