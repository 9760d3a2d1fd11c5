#pragma once

#include <optional>
#include <vector>

#include "engine/core/type_info.hpp"
#include "engine/math/vector.hpp"
#include "engine/navigation/areas.hpp"

namespace Engine {

// The default is the empty hit.
struct NavMeshHit {
    Vector3 position;
    // At an edge, it points into the mesh.
    Vector3 normal;
    float distance = 0;
    // The bit of the area there.
    int mask = 0;
    bool hit = false;
};

// A partial path ends as near to its goal as it can get.
enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    static void Describe(Type<NavMeshPath>& type);

    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

}  // namespace Engine

namespace Engine::NavMesh {

// The nearest point of the mesh.
std::optional<NavMeshHit> SamplePosition(Vector3 point, float maxDistance, int areaMask = AllAreas);

// For agents that have no cost of their own for the area. It starts as 1; an area that does not exist stays so.
float GetAreaCost(int area);
void SetAreaCost(int area, float cost);

}  // namespace Engine::NavMesh
