#pragma once

// Private to the source files of this folder.

#include <box2d/b2_math.h>

#include "engine/math/vector.hpp"

namespace Engine {

inline b2Vec2 ToBox2D(Vector2 vector) { return {vector.x, vector.y}; }
inline Vector2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace Engine
