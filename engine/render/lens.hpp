#pragma once

#include "engine/scene/transform.hpp"

// The matrices of things that look along their forward axis. Values that make no picture are nudged until they do.
namespace Engine::Lens {

// Scale plays no part.
Matrix4 WorldToLens(const Transform& transform);
Matrix4 Perspective(float fieldOfView, float aspect, float near, float far);
Matrix4 Orthographic(float halfHeight, float aspect, float near, float far);

}  // namespace Engine::Lens
