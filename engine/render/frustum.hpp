#pragma once

#include <array>

#include "engine/math/bounds.hpp"

namespace Engine {

// The space that a view-projection matrix maps onto the screen.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        const Matrix4 rows = glm::transpose(viewProjection);
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    // Errs towards true near the frustum's edges.
    bool Touches(const Bounds& box) const {
        for (const Vector4& plane : planes) {
            const Vector3 normal(plane);
            if (Dot(normal, box.center) + plane.w + Dot(glm::abs(normal), box.extents) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> planes;
};

}  // namespace Engine
