#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/bounds.hpp"
#include "engine/navigation/nav_mesh.hpp"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// The polygons that agents walk on, and the searches over them. Places and corridors hold only for the mesh that
// made them. Points may be anything.
class BakedMesh {
public:
    using Polygon = std::uint32_t;

    struct Place {
        Polygon polygon = 0;
        Vector3 position;
    };

    struct Corner : Place {
        bool startsLink = false;
    };

    // A run of neighbouring polygons, and the shortest line through it from `start` to `end`.
    struct Corridor {
        explicit Corridor(const Place& place);

        Place Start() const { return {polygons.front(), start}; }
        float Length() const;

        std::vector<Polygon> polygons;
        Vector3 start, end;
        // Both ends included.
        std::vector<Corner> corners;
    };

    // Takes what Bake made.
    explicit BakedMesh(std::vector<unsigned char> baked);
    ~BakedMesh();

    std::optional<Place> Nearest(Vector3 point, float maxDistance, int areaMask = AllAreas) const;
    int AreaBit(const Place& place) const;
    // None when the way is clear.
    std::optional<NavMeshHit> Raycast(const Place& from, Vector3 to, int areaMask) const;
    std::optional<NavMeshHit> ClosestEdge(const Place& from, int areaMask) const;

    // Moves the corridor's end to the point of the mesh that is nearest to the goal, or as near to that as it can.
    NavMeshPathStatus Extend(Corridor& corridor, Vector3 goal, const AreaFilter& filter) const;
    // Moves its start a short way, sliding along edges.
    void Slide(Corridor& corridor, Vector3 offset, int areaMask) const;
    // Moves its start to the far end of a link that lies in it.
    void SkipLink(Corridor& corridor, Polygon link) const;
    // The point that far along it. It is a hit when the corridor ends sooner, or leaves the areas of the mask.
    NavMeshHit Sample(const Corridor& corridor, float distance, int areaMask) const;

    // Links go by their index in the bake's input.
    std::size_t LinkIndex(Polygon link) const;
    void SetLinkOpen(std::size_t index, bool isOpen);

private:
    std::optional<Place> NearestWithin(Vector3 point, float radius, int areaMask) const;
    Place OnPolygon(Polygon polygon, Vector3 point) const;
    std::vector<Corner> PullTight(const Corridor& corridor, int options = 0) const;

    std::vector<unsigned char> data;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    Bounds bounds;
    // Has room for every polygon.
    mutable std::vector<Polygon> found;
};

}  // namespace Engine
