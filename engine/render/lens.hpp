#pragma once

#include "engine/scene/transform.hpp"

// The matrices of things that look along their forward axis. Values that make no picture are nudged until they do.
namespace Engine::Lens {

// Scale plays no part.
Matrix4 WorldToLens(const Transform& transform);
Matrix4 Perspective(float fieldOfView, float aspect, float near, float far);
Matrix4 Orthographic(float halfHeight, float aspect, float near, float far);
// The same picture with its near plane moved into `plane`, which is in the lens's space and faces away from it.
Matrix4 Oblique(const Matrix4& projection, Vector4 plane);

}  // namespace Engine::Lens
