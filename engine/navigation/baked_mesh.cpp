/*
 * Answers navigation queries on a baked Detour mesh that consists of a single tile. Nearest turns
 * a point into a Place, from which a Corridor starts; Extend, Slide and SkipLink then edit the
 * corridor's polygons and ends, and finish by having PullTight rebuild its corners. The queries
 * write their polygons into the shared `found` buffer, so each result must be used before the next
 * query, and even const methods must not run in parallel.
 */
#include "engine/navigation/baked_mesh.hpp"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <stdexcept>

#include "engine/physics/sane.hpp"

namespace Engine {
namespace {

// The highest node count that Detour's query accepts at init.
constexpr int MostSearchNodes = 65535;
// Most points lie on the mesh or close by, so a small search comes before a large one.
constexpr float Nearby = 2;

// The filter admits a polygon when its flags share a bit with the mask; AllAreas becomes all 16
// bits. A default AreaFilter has costs of 0, which count as 1 here. Lower costs would make
// Detour's distance estimate too high and its paths no longer the cheapest.
dtQueryFilter ToDetour(const AreaFilter& filter) {
    dtQueryFilter native;
    native.setIncludeFlags(static_cast<unsigned short>(filter.mask));
    for (int area = 0; area < AreaCount; ++area) {
        native.setAreaCost(area, std::max(Sane::Value(filter.costs[area]), 1.0f));
    }
    return native;
}

const dtMeshTile& OnlyTile(const dtNavMesh& mesh) { return *mesh.getTile(0); }

template <class T>
int SizeOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

}  // namespace

// Begins with one polygon and one corner, so back() and front() are valid for the methods that
// edit it.
BakedMesh::Corridor::Corridor(const Place& place)
    : polygons{place.polygon}, start(place.position), end(place.position), corners{{place}} {}

float BakedMesh::Corridor::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1].position, corners[i].position);
    return length;
}

BakedMesh::BakedMesh(std::vector<unsigned char> baked)
    : data(std::move(baked)), mesh(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    // With flags of 0 the mesh does not own the bytes and reads them in place, so `data` must stay
    // alive and unmoved while the mesh is in use.
    if (dtStatusFailed(mesh->init(data.data(), SizeOf(data), 0))) throw std::runtime_error("Bad navigation mesh.");
    const dtMeshHeader& header = *OnlyTile(*mesh).header;
    bounds = Bounds::FromMinMax(glm::make_vec3(header.bmin), glm::make_vec3(header.bmax));
    // Room for each polygon of the tile; the extra entry keeps the buffer from being empty.
    found.resize(static_cast<std::size_t>(header.polyCount) + 1);
    query->init(mesh.get(), std::min(SizeOf(found) * 8, MostSearchNodes));
}

BakedMesh::~BakedMesh() = default;

std::optional<BakedMesh::Place> BakedMesh::Nearest(Vector3 point, float maxDistance, int areaMask) const {
    // Written this way round so that NaN is turned away along with negative distances.
    if (!(maxDistance >= 0)) return {};
    point = Sane::Value(point);
    const std::optional<Place> near = NearestWithin(point, std::min(maxDistance, Nearby), areaMask);
    // A hit in the small search is final, because anything it left out is further away than that
    // hit.
    return near || maxDistance <= Nearby ? near : NearestWithin(point, maxDistance, areaMask);
}

std::optional<BakedMesh::Place> BakedMesh::NearestWithin(Vector3 point, float radius, int areaMask) const {
    // Extend passes an infinite radius; bringing the corners to the mesh bounds keeps the box
    // finite.
    const Bounds box = Bounds::FromMinMax(bounds.ClosestPoint(point - radius), bounds.ClosestPoint(point + radius));
    const dtQueryFilter filter = ToDetour({areaMask});
    int count = 0;
    query->queryPolygons(&box.center.x, &box.extents.x, &filter, found.data(), &count, SizeOf(found));

    std::optional<Place> nearest;
    for (const Polygon polygon : std::span(found).first(count)) {
        const Place place = OnPolygon(polygon, point);
        // The box also catches polygons beyond the radius, and this test drops them. The radius
        // then shrinks to the best distance so far, so later polygons must be at least as close.
        if (const float distance = Distance(point, place.position); distance <= radius) {
            radius = distance;
            nearest = place;
        }
    }
    return nearest;
}

BakedMesh::Place BakedMesh::OnPolygon(Polygon polygon, Vector3 point) const {
    // The point itself is the fallback position should Detour refuse the polygon.
    Place place{polygon, point};
    query->closestPointOnPoly(polygon, &point.x, &place.position.x, nullptr);
    return place;
}

// Polygon flags hold an area's bit, not its number. A link closed by SetLinkOpen has 0 and matches
// no mask.
int BakedMesh::AreaBit(const Place& place) const {
    unsigned short bit = 0;
    mesh->getPolyFlags(place.polygon, &bit);
    return bit;
}

std::optional<NavMeshHit> BakedMesh::Raycast(const Place& from, Vector3 to, int areaMask) const {
    to = Sane::Value(to, from.position);
    // Detour casts in the ground plane, so a purely vertical ray has nowhere to go and counts as
    // no hit.
    if (Approximately(ProjectOnPlane(to - from.position, Axis::Up), {})) return {};
    const dtQueryFilter filter = ToDetour({areaMask});
    float share = 0;
    Vector3 normal;
    int count = 0;
    query->raycast(from.polygon, &from.position.x, &to.x, &filter, &share, &normal.x, found.data(), &count,
                   SizeOf(found));
    // Detour reports a huge share when the ray reaches its end without meeting a wall.
    if (share > 1) return {};
    // The share gives x and z, but the height on the straight line may be off the surface, so the
    // point is put on the last polygon visited. A share of 0.25 on an 8 metre ray stops 2 metres
    // along it.
    const Place end = OnPolygon(count > 0 ? found[count - 1] : from.polygon, Lerp(from.position, to, share));
    return NavMeshHit{end.position, normal, Distance(from.position, end.position), AreaBit(end), true};
}

std::optional<NavMeshHit> BakedMesh::ClosestEdge(const Place& from, int areaMask) const {
    const dtQueryFilter filter = ToDetour({areaMask});
    const float anywhere = Magnitude(bounds.Size());
    // The distance starts at the diagonal of the bounds, the search radius, so a result that is no
    // smaller means no edge. The mask describes the area at the starting place, not at the edge.
    NavMeshHit edge{.distance = anywhere, .mask = AreaBit(from), .hit = true};
    query->findDistanceToWall(from.polygon, &from.position.x, anywhere, &filter, &edge.distance, &edge.position.x,
                              &edge.normal.x);
    // On the edge itself the offset that Detour normalises has no length, so its normal cannot be
    // used as it comes.
    edge.normal = Sane::Direction(edge.normal);
    return edge.distance < anywhere ? std::optional(edge) : std::nullopt;
}

// Searches on from the corridor's present end, so repeated calls chain several goals. With no
// target on the mask the corridor stays untouched and the result is Invalid. If the search returns
// no polygons, the old ones remain and only the end moves as near to the goal as the last of them
// allows.
NavMeshPathStatus BakedMesh::Extend(Corridor& corridor, Vector3 goal, const AreaFilter& filter) const {
    const std::optional<Place> target = Nearest(goal, Math::Infinity, filter.mask);
    if (!target) return NavMeshPathStatus::Invalid;
    const dtQueryFilter native = ToDetour(filter);
    std::vector<Polygon>& polygons = corridor.polygons;
    int count = 0;
    query->findPath(polygons.back(), target->polygon, &corridor.end.x, &target->position.x, &native, found.data(),
                    &count, SizeOf(found));

    // The path starts with the corridor's last polygon, which is thus replaced, not doubled.
    // Corridor A B C with a found path C B D ends as A B D.
    for (const Polygon polygon : std::span(found).first(count)) {
        // Coming back to a polygon cuts out the loop.
        polygons.erase(std::ranges::find(polygons, polygon), polygons.end());
        polygons.push_back(polygon);
    }
    // A search that falls short may stop on a link, where nobody can stand.
    if (mesh->getOffMeshConnectionByRef(polygons.back())) polygons.pop_back();
    // Must follow the removal of a trailing link, since the end has to lie on the final polygon,
    // and must precede PullTight, which reads it.
    corridor.end = OnPolygon(polygons.back(), target->position).position;
    corridor.corners = PullTight(corridor);
    return polygons.back() == target->polygon ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
}

// Moves the start along the surface, stopping at walls and at areas outside the mask, and patches
// the front of the corridor to match without a new path search.
void BakedMesh::Slide(Corridor& corridor, Vector3 offset, int areaMask) const {
    const dtQueryFilter filter = ToDetour({areaMask});
    const Vector3 wanted = corridor.start + Sane::Value(offset);
    std::vector<Polygon>& polygons = corridor.polygons;
    Vector3 reached;
    int count = 0;
    query->moveAlongSurface(polygons.front(), &corridor.start.x, &wanted.x, &filter, &reached.x, found.data(), &count,
                            SizeOf(found));
    if (count == 0) return;

    const int oldSize = SizeOf(polygons);
    // The merge works in place and may lengthen the corridor, so room for the visited polygons is
    // added first and the surplus cut off afterwards. Stepping from A to B turns A B C into B C;
    // stepping aside from A to X gives X A B C.
    polygons.resize(oldSize + count);
    polygons.resize(dtMergeCorridorStartMoved(polygons.data(), oldSize, SizeOf(polygons), found.data(), count));
    // The surface move does not follow the height of the ground, so y is taken from the polygon.
    corridor.start = {reached.x, OnPolygon(polygons.front(), reached).position.y, reached.z};
    corridor.corners = PullTight(corridor);
}

// The link must be in the corridor with a polygon before it, because that polygon tells Detour
// which end is the near one. The start jumps to the far end, and everything up to and including
// the link is dropped.
void BakedMesh::SkipLink(Corridor& corridor, Polygon link) const {
    const auto at = std::ranges::find(corridor.polygons, link);
    Vector3 nearEnd;
    mesh->getOffMeshConnectionPolyEndPoints(at[-1], link, &nearEnd.x, &corridor.start.x);
    corridor.polygons.erase(corridor.polygons.begin(), at + 1);
    corridor.corners = PullTight(corridor);
}

NavMeshHit BakedMesh::Sample(const Corridor& corridor, float distance, int areaMask) const {
    // Area crossings become corners too, so each leg lies in one area and the bit of its first
    // corner holds for all of it.
    const std::vector<Corner> corners = PullTight(corridor, DT_STRAIGHTPATH_AREA_CROSSINGS);
    distance = Sane::NonNegative(distance);
    float walked = 0;
    // Needs no bound: PullTight returns at least one corner, and the last one always returns.
    for (std::size_t i = 0;; ++i) {
        const Vector3 here = corners[i].position;
        const int bit = AreaBit(corners[i]);
        // A hit means that the walk was cut short by a forbidden area or by the end of the path.
        if (i + 1 == corners.size() || !(bit & areaMask)) return {here, {}, walked, bit, true};
        const Vector3 next = corners[i + 1].position;
        const float leg = Distance(here, next);
        // With legs of 3 and 4 and a distance of 5, the second leg is entered with 3 walked and
        // the result lies 2 along it. A distance of exactly 7 ends at the last corner as a hit.
        if (walked + leg > distance) return {MoveTowards(here, next, distance - walked), {}, distance, bit, false};
        walked += leg;
    }
}

std::vector<BakedMesh::Corner> BakedMesh::PullTight(const Corridor& corridor, int options) const {
    // Space for both ends and for two points per polygon, since crossings come on top of the
    // turns.
    const std::size_t most = 2 * corridor.polygons.size() + 2;
    std::vector<Vector3> positions(most);
    std::vector<unsigned char> flags(most);
    std::vector<Polygon> entered(most);
    int count = 0;
    query->findStraightPath(&corridor.start.x, &corridor.end.x, corridor.polygons.data(), SizeOf(corridor.polygons),
                            &positions[0].x, flags.data(), entered.data(), &count, SizeOf(positions), options);
    // Callers index the first corner without a check, so the list is never left empty.
    if (count == 0) return {{corridor.Start()}};

    std::vector<Corner> corners;
    for (int i = 0; i < count; ++i) {
        // Detour gives the end point no polygon of its own, so it takes the corridor's last one.
        const Place place{entered[i] ? entered[i] : corridor.polygons.back(), positions[i]};
        corners.push_back({place, (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0});
    }
    return corners;
}

// Only for polygons that are links; for others Detour returns null and there is nothing to read.
std::size_t BakedMesh::LinkIndex(Polygon link) const { return mesh->getOffMeshConnectionByRef(link)->userId; }

// Opens a link by giving it its area's bit and closes it by clearing the flags, so no filter
// admits it. Corridors that already contain the link keep it; only later queries see the change.
void BakedMesh::SetLinkOpen(std::size_t index, bool isOpen) {
    const dtMeshTile& tile = OnlyTile(*mesh);
    for (const dtOffMeshConnection& link : std::span(tile.offMeshCons, tile.header->offMeshConCount)) {
        if (link.userId != index) continue;
        const int area = tile.polys[link.poly].getArea();
        // Area 2 gives bit 4. An area outside 0 to 15 has no bit and stays closed.
        const int bit = isOpen && IsArea(area) ? 1 << area : 0;
        // A polygon's reference is the tile's base with the polygon index in the low bits.
        mesh->setPolyFlags(mesh->getPolyRefBase(&tile) | link.poly, static_cast<unsigned short>(bit));
    }
}

}  // namespace Engine
