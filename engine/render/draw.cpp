#include "engine/render/draw.hpp"

#include <algorithm>

namespace Engine {
namespace {

bool IsOpaque(const Draw& draw) { return draw.state.blend == BlendMode::Opaque; }

// Small things tend to stand in front of large ones, and the ground lies behind everything, so this order lets the
// depth test save most of the shading. It also brings copies of one mesh together, to be drawn in one call.
auto OpaqueOrder(const Draw& draw) {
    return std::tuple(SqrMagnitude(draw.mesh->GetBounds().extents), draw.mesh->GetIdentity().slot, draw.subMesh,
                      draw.material->GetIdentity().slot, draw.sortKey.depth);
}

auto BlendedOrder(const Draw& draw) { return std::tuple(draw.sortKey.layer, draw.sortKey.order, -draw.sortKey.depth); }

}  // namespace

// Found from the two planes that meet in the point's line, so a slanted near plane makes no difference.
Vector3 View::Unproject(Vector3 viewportPoint) const {
    const float depth = viewportPoint.z;
    const Matrix4 rows = glm::transpose(projection);
    const Vector4 upright = rows[0] - rows[3] * (viewportPoint.x * 2 - 1);
    const Vector4 level = rows[1] - rows[3] * (viewportPoint.y * 2 - 1);
    const Vector2 rest(upright.z * depth + upright.w, level.z * depth + level.w);
    return {glm::inverse(glm::mat2(upright.x, level.x, upright.y, level.y)) * -rest, depth};
}

Ray View::RayThrough(Vector2 viewportPoint, float startDepth) const {
    const Vector3 start = Unproject({viewportPoint, startDepth});
    const Vector3 along = Unproject({viewportPoint, startDepth + 1}) - start;
    return {MultiplyPoint(cameraToWorld, start), MultiplyVector(cameraToWorld, along)};
}

float View::ScaleAt(Vector3 point) const {
    const float distance = IsOrthographic() ? 1 : Distance(Eye(), point);
    return std::abs(projection[1][1]) / 2 / std::max(distance, NegligibleLength);
}

void ReplaceShader(std::vector<Draw>& draws, Shader& shader) {
    const BlendMode blend = shader.Source().state.blend;
    std::erase_if(draws, [&](const Draw& draw) { return IsOpaque(draw) != (blend == BlendMode::Opaque); });
    for (Draw& draw : draws) {
        draw.replacement = &shader;
        draw.state.blend = blend;
    }
}

std::size_t SortDraws(std::vector<Draw>& draws) {
    const auto blended = std::stable_partition(draws.begin(), draws.end(), IsOpaque);
    std::ranges::stable_sort(draws.begin(), blended, {}, OpaqueOrder);
    std::ranges::stable_sort(blended, draws.end(), {}, BlendedOrder);
    return blended - draws.begin();
}

}  // namespace Engine
