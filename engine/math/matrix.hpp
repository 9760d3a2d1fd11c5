#pragma once

#include "engine/math/quaternion.hpp"

namespace Engine {

// Starts as the identity and is indexed [column][row]. `a * b` applies b first.
using Matrix4 = glm::mat4;

// Scales, then rotates, then moves.
Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);

// All zero for a matrix that has no inverse, so that a zero scale never spreads NaN.
Matrix4 Inverse(const Matrix4& matrix);

// For an affine matrix; ProjectPoint is for one with perspective.
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }
// Leaves out the translation.
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) { return matrix * Vector4(vector, 0); }
Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point);

struct TrsParts {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

// The reverse of Trs. Shear is lost, and a mirror comes out as a negative x scale.
TrsParts Decompose(const Matrix4& matrix);

}  // namespace Engine
