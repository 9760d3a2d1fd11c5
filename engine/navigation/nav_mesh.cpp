/*
 * Answers position queries and keeps the shared area costs by way of the application's navigation
 * world, which it looks up on each call.
 */
#include "engine/navigation/nav_mesh.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/navigation/navigation_world.hpp"
#include "engine/physics/sane.hpp"

namespace Engine {

void NavMeshPath::Describe(Type<NavMeshPath>& type) { type.Field("corners", &NavMeshPath::corners); }

std::optional<NavMeshHit> NavMesh::SamplePosition(Vector3 point, float maxDistance, int areaMask) {
    const BakedMesh* mesh = Service<NavigationWorld>().Mesh();
    const auto place = mesh ? mesh->Nearest(point, maxDistance, areaMask) : std::nullopt;
    if (!place) return {};
    return NavMeshHit{place->position, {}, Distance(Sane::Value(point), place->position), mesh->AreaBit(*place), true};
}

float NavMesh::GetAreaCost(int area) { return IsArea(area) ? Service<NavigationWorld>().areaCosts[area] : 1; }

void NavMesh::SetAreaCost(int area, float cost) {
    // An equal cost returns early, so that paths go stale only when something has changed. The
    // area is checked before it is used as an index.
    if (!IsArea(area) || GetAreaCost(area) == cost) return;
    NavigationWorld& world = Service<NavigationWorld>();
    world.areaCosts[area] = cost;
    world.MarkPathsStale();
}

}  // namespace Engine
