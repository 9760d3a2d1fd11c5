/*
 * A 2x2 matrix stored by columns, for rotating and transforming plane vectors. A vector is
 * multiplied as a sum of the columns weighted by its x and y, and the matrix product applies that
 * to each column of the other matrix.
 */
#pragma once

#include <cmath>

#include "engine/math/vector.hpp"

namespace Kavo::Math {

struct Matrix2x2 {
    // Must stay declared before col2, because the rotation constructor computes col2 from the
    // finished col1.
    Engine::Vector2 col1;
    Engine::Vector2 col2;

    Matrix2x2() = default;
    Matrix2x2(Engine::Vector2 col1, Engine::Vector2 col2) : col1(col1), col2(col2) {}
    // A counter-clockwise rotation.
    explicit Matrix2x2(float radians) : col1(std::cos(radians), std::sin(radians)), col2(-col1.y, col1.x) {}

    static Matrix2x2 Identity() { return {{1, 0}, {0, 1}}; }
    static Matrix2x2 Zero() { return {}; }

    // In radians.
    float Angle() const { return std::atan2(col1.y, col1.x); }
    float GetDeterminant() const { return col1.x * col2.y - col2.x * col1.y; }

    // A zero determinant gives entries that are not finite.
    Matrix2x2 Invert() const {
        // Columns (2, 0) and (0, 4) have determinant 8 and invert to (0.5, 0) and (0, 0.25).
        const float k = 1 / GetDeterminant();
        return {{k * col2.y, -k * col1.y}, {-k * col2.x, k * col1.x}};
    }

    Engine::Vector2 Mul(Engine::Vector2 v) const { return col1 * v.x + col2 * v.y; }
    // The product with the transposed matrix.
    Engine::Vector2 MulT(Engine::Vector2 v) const { return {Engine::Dot(v, col1), Engine::Dot(v, col2)}; }
    // The result applies m first and this matrix second.
    Matrix2x2 Mul(const Matrix2x2& m) const { return {Mul(m.col1), Mul(m.col2)}; }
};

}  // namespace Kavo::Math
