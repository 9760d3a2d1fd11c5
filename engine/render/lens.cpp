/*
 * Builds view and projection matrices for a left-handed lens whose depth runs from -w to w, a
 * range that Oblique relies on.
 */
#include "engine/render/lens.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Lens {
namespace {

constexpr float Least = 0.001f;

}  // namespace

Matrix4 WorldToLens(const Transform& transform) {
    // glm::translate multiplies on the right, so a point is first moved by the position and then
    // turned.
    return glm::translate(glm::mat4_cast(Inverse(transform.Rotation())), -transform.Position());
}

Matrix4 Perspective(float fieldOfView, float aspect, float near, float far) {
    near = std::max(near, Least);
    return glm::perspectiveLH_NO(Math::Clamp(fieldOfView, Least, 179) * Math::DegToRad, std::max(aspect, Least), near,
                                 std::max(far, near + Least));
}

Matrix4 Orthographic(float halfHeight, float aspect, float near, float far) {
    const Vector2 half = glm::max(Vector2(halfHeight * aspect, halfHeight), Least);
    // Unlike in Perspective, `near` may be zero or negative here.
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, std::max(far, near + Least));
}

Matrix4 Oblique(const Matrix4& projection, Vector4 plane) {
    const Vector4 farCorner = Inverse(projection) * Vector4(glm::sign(Vector2(plane)), 1, 1);
    const float reach = Dot(plane, farCorner);
    if (reach == 0) return projection;
    Matrix4 rows = glm::transpose(projection);
    // Depth becomes -w on the plane, which is the near limit, and stays w at the far corner, where
    // it works out as 2 - 1 = 1.
    rows[2] = plane * (2 / reach) - rows[3];
    return glm::transpose(rows);
}

}  // namespace Engine::Lens
