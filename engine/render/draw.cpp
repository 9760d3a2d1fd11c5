#include "engine/render/draw.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Small things tend to stand in front of large ones, and the ground lies behind everything, so this order lets the
// depth test save most of the shading. It also brings copies of one mesh together, to be drawn in one call.
auto OpaqueOrder(const Draw& draw) {
    return std::tuple(SqrMagnitude(draw.mesh->GetBounds().extents), draw.mesh->GetIdentity().slot, draw.subMesh,
                      draw.material->GetIdentity().slot, draw.sortKey.depth);
}

auto BlendedOrder(const Draw& draw) { return std::tuple(draw.sortKey.layer, draw.sortKey.order, -draw.sortKey.depth); }

}  // namespace

float View::ScaleAt(Vector3 point) const {
    const float distance = IsOrthographic() ? 1 : Distance(Eye(), point);
    return std::abs(projection[1][1]) / 2 / std::max(distance, NegligibleLength);
}

std::size_t SortDraws(std::vector<Draw>& draws) {
    const auto isOpaque = [](const Draw& draw) { return draw.state.blend == BlendMode::Opaque; };
    const auto blended = std::stable_partition(draws.begin(), draws.end(), isOpaque);
    std::ranges::stable_sort(draws.begin(), blended, {}, OpaqueOrder);
    std::ranges::stable_sort(blended, draws.end(), {}, BlendedOrder);
    return blended - draws.begin();
}

}  // namespace Engine
