/*
 * Raycasters join a shared list while enabled, and HitsAt gathers what each one on it appends.
 */
#include "engine/pointer/raycaster.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/render/camera.hpp"

namespace Engine {
namespace {

struct EnabledRaycasters : std::vector<Handle<Raycaster>> {};

// A later field counts only when all before it tie. The distance is negated because the sort puts
// the greatest first.
auto Height(const PointerHit& hit) {
    const float cameraDepth = hit.camera ? hit.camera->Depth() : Math::Infinity;
    return std::tuple(hit.isGraphic, cameraDepth, hit.sortingLayer, hit.sortingOrder, hit.depth, -hit.distance);
}

}  // namespace

void Raycaster::Describe(Type<Raycaster>& type) { type.Base<Component>(); }

std::vector<PointerHit> Raycaster::HitsAt(Vector2 screenPoint) {
    std::vector<PointerHit> hits;
    // Loops over a copy, so a Raycast that enables or disables raycasters does not upset the
    // iteration.
    for (const Handle<Raycaster>& raycaster : EnabledRaycasters(Service<EnabledRaycasters>())) {
        if (raycaster) Guarded(raycaster.Get(), [&] { raycaster->Raycast(screenPoint, hits); });
    }
    std::ranges::stable_sort(hits, std::greater<>(), Height);
    return hits;
}

void Raycaster::OnEnable() { Service<EnabledRaycasters>().push_back(this); }
void Raycaster::OnDisable() { std::erase(Service<EnabledRaycasters>(), this); }

}  // namespace Engine
