#pragma once

#include "engine/navigation/baked_mesh.hpp"
#include "engine/navigation/scenery.hpp"

namespace Engine {

class NavMeshAgent;

// Holds the one navigation mesh and moves the agents. It bakes nothing before an agent or a query needs the mesh.
class NavigationWorld : public Tracked {
public:
    NavigationWorld();

    void Add(Handle<NavMeshSource> source);
    void Remove(Handle<NavMeshSource> source);

    // Null when there is nowhere to stand.
    const BakedMesh* Mesh();
    // Differs for each mesh, and is never 0.
    unsigned MeshVersion() const { return meshVersion; }

    Handle<OffMeshLink> LinkAt(BakedMesh::Polygon polygon) const { return links[mesh->LinkIndex(polygon)]; }
    void RefreshLinks();
    void MarkPathsStale();

    std::array<float, AreaCount> areaCosts;
    // The enabled ones.
    std::vector<Handle<NavMeshAgent>> agents;
    std::vector<Handle<NavMeshObstacle>> obstacles;

private:
    void Rebake();
    void Step();

    std::vector<Handle<NavMeshSource>> sources;
    // In the order of the last bake.
    std::vector<Handle<OffMeshLink>> links;
    std::unique_ptr<BakedMesh> mesh;
    unsigned meshVersion = 1;
    unsigned bakedVersion = 1;
    Avoidance avoidance;
};

}  // namespace Engine
