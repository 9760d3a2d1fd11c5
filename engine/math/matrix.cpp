/*
 * Composes, inverts and takes apart transformation matrices.
 */
#include "engine/math/matrix.hpp"

namespace Engine {

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling whole columns applies the scale before the rotation.
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 Inverse(const Matrix4& matrix) {
    // isnormal also refuses NaN, infinity and subnormal determinants: a uniform scale of 1e-13
    // gives about 1e-39 and so the zero matrix.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0);
}

Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point) {
    const Vector4 projected = matrix * Vector4(point, 1);
    return projected.w == 0 ? Vector3() : Vector3(projected) / projected.w;
}

TrsParts Decompose(const Matrix4& matrix) {
    const Vector3 right = matrix[0], up = matrix[1], forward = matrix[2];
    // Negative for a mirror. The rotation is built from `forward` and `up` alone, so x can carry
    // the sign: a y scale of -1 comes back as an x scale of -1 with a half turn about z.
    const float handedness = Math::Sign(Dot(right, Cross(up, forward)));
    return {matrix[3], LookRotation(forward, up), {Magnitude(right) * handedness, Magnitude(up), Magnitude(forward)}};
}

}  // namespace Engine
