/*
 * Bakes scenery triangles into the byte data of a Detour navigation mesh with the help of Recast.
 * After the grid is sized, Rasterize, FindFloor, Outline and Pack run in that order, as each stage
 * reads what the one before left in the shared Recast objects. A stage that fails or finds nothing
 * to walk on ends the run with empty data. Areas pass through Recast as marks, one above their
 * number, and Pack turns them back for Detour.
 */
#include "engine/navigation/baker.hpp"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>

#include "engine/math/bounds.hpp"
#include "engine/navigation/areas.hpp"
#include "engine/physics/sane.hpp"

namespace Engine {
namespace {

// Larger scenery gets larger cells, which bounds the time and the memory of a bake.
constexpr float MostCellsAcross = 1024;
constexpr float MostCellsHigh = 8000;
constexpr float SmallestCell = 0.05f;
constexpr float LowestCell = 0.02f;
// In cells.
constexpr int SmallestIsland = 16;
constexpr int SmallestRegion = 400;
constexpr int LongestEdge = 64;
constexpr float EdgeTolerance = 1.3f;
constexpr float HeightSampleSpacing = 6;
constexpr float HeightTolerance = 3;

// Where two surfaces coincide Recast keeps the higher mark, and it has 0 for none.
constexpr unsigned char ForbiddenMark = RC_WALKABLE_AREA;
// Area 0 becomes mark 1, because 0 already means unwalkable to Recast. Anything that isn't an area
// gets the forbidden mark, which outranks the areas.
unsigned char MarkOf(int area) { return IsArea(area) ? static_cast<unsigned char>(area + 1) : ForbiddenMark; }
unsigned char AreaOf(unsigned char mark) { return mark - 1; }
unsigned short BitOf(int area) { return IsArea(area) ? static_cast<unsigned short>(1 << area) : 0; }

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Turns triangles into columns of voxels, their free tops into regions, and those into polygons.
class Baker {
public:
    // Keeps a reference to the input, which has to outlive it, and needs at least one triangle to
    // start its bounds from.
    explicit Baker(const BakeInput& input);

    std::vector<unsigned char> Run() { return Rasterize() && FindFloor() && Outline() ? Pack() : Data(); }

private:
    using Data = std::vector<unsigned char>;

    bool Rasterize();
    bool FindFloor();
    bool Outline();
    Data Pack();
    Data PackWithLinks(dtNavMeshCreateParams params) const;

    const BakeInput& input;
    const float radius = Sane::NonNegative(input.settings.agentRadius);
    // How far from the mesh the end of a link may be.
    const float linkReach = 2 * radius + 0.5f;
    Vector3 min, max;
    float cellSize, cellHeight;
    int heightInCells, stepInCells;

    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> floor{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

Baker::Baker(const BakeInput& input) : input(input) {
    Bounds bounds{Sane::Value(input.triangles.front().a)};
    for (const BakeInput::Triangle& triangle : input.triangles) {
        for (const Vector3& corner : {triangle.a, triangle.b, triangle.c}) bounds.Encapsulate(Sane::Value(corner));
    }
    // The room at the sides keeps links that start just off the mesh inside the grid, and the bit
    // of height keeps a flat floor from giving a box with no height.
    bounds.extents += Vector3(linkReach, LowestCell, linkReach);
    min = bounds.Min();
    max = bounds.Max();

    const Vector3 size = bounds.Size();
    // The largest demand wins: a radius of 0.5 asks for cells of about 0.167, but a grid 2048
    // across needs cells of 2 to stay within 1024.
    cellSize = std::max({radius / 3, SmallestCell, size.x / MostCellsAcross, size.z / MostCellsAcross});
    cellHeight = std::max(LowestCell, size.y / MostCellsHigh);
    // Capped before it becomes an int, so that a huge height can't overflow the conversion.
    const auto inCells = [&](float height) { return std::min(Sane::NonNegative(height) / cellHeight, MostCellsHigh); };
    // Rounding up errs towards more headroom. With cells of 0.02, a height of 2 is 100 cells.
    // Recast needs at least 3.
    heightInCells = std::max(Math::CeilToInt(inCells(input.settings.agentHeight)), 3);
    stepInCells = Math::RoundToInt(inCells(input.settings.stepHeight));
}

bool Baker::Rasterize() {
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, cellSize, &width, &depth);
    if (width == 0 || depth == 0) return false;
    if (!rcCreateHeightfield(&context, *solid, width, depth, &min.x, &max.x, cellSize, cellHeight)) return false;
    return std::ranges::all_of(input.triangles, [&](const BakeInput::Triangle& triangle) {
        const Vector3 a = Sane::Value(triangle.a), b = Sane::Value(triangle.b), c = Sane::Value(triangle.c);
        const bool isSteep = Angle(glm::normalize(Cross(b - a, c - a)), Axis::Up) > input.settings.maxSlope;
        // Steep ground loses its area, but a steep triangle that was not walkable anyway keeps the
        // forbidden mark, so it still wins over floor that it coincides with.
        const unsigned char mark = isSteep && IsArea(triangle.area) ? RC_NULL_AREA : MarkOf(triangle.area);
        return rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, mark, *solid, stepInCells);
    });
}

bool Baker::FindFloor() {
    // Goes first, as the two filters after it may take away ground that it has granted. Forbidden
    // spans still carry a mark other than 0 here, so it doesn't turn them into steps.
    rcFilterLowHangingWalkableObstacles(&context, stepInCells, *solid);
    rcFilterLedgeSpans(&context, heightInCells, stepInCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, heightInCells, *solid);
    if (!rcBuildCompactHeightfield(&context, heightInCells, stepInCells, *solid, *floor)) return false;
    // Forbidden ground becomes unwalkable after the filters but before the erosion, which then
    // keeps the agent's radius clear of it too.
    std::replace(floor->areas, floor->areas + floor->spanCount, ForbiddenMark, RC_NULL_AREA);
    return floor->spanCount > 0 && rcErodeWalkableArea(&context, Math::CeilToInt(radius / cellSize), *floor);
}

bool Baker::Outline() {
    // The chain keeps the order that Recast needs: regions grow from the distance field, contours
    // follow the regions, and polygons fill the contours. Without a contour there is no ground
    // left to outline.
    return rcBuildDistanceField(&context, *floor) &&
           rcBuildRegions(&context, *floor, 0, SmallestIsland, SmallestRegion) &&
           rcBuildContours(&context, *floor, EdgeTolerance, LongestEdge, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *floor, HeightSampleSpacing * cellSize,
                                 HeightTolerance * cellHeight, *heights);
}

Baker::Data Baker::Pack() {
    for (int i = 0; i < polygons->npolys; ++i) {
        // The mark is undone first, since BitOf needs the real area: mark 4 becomes area 3, whose
        // flag is 8.
        polygons->areas[i] = AreaOf(polygons->areas[i]);
        polygons->flags[i] = BitOf(polygons->areas[i]);
    }
    // Detour also takes walkableClimb as the vertical reach when it ties link ends to polygons,
    // hence the larger of the two: a step of 0.4 and a link reach of 1.5 give 1.5.
    dtNavMeshCreateParams params{.verts = polygons->verts,
                                 .vertCount = polygons->nverts,
                                 .polys = polygons->polys,
                                 .polyFlags = polygons->flags,
                                 .polyAreas = polygons->areas,
                                 .polyCount = polygons->npolys,
                                 .nvp = polygons->nvp,
                                 .detailMeshes = heights->meshes,
                                 .detailVerts = heights->verts,
                                 .detailVertsCount = heights->nverts,
                                 .detailTris = heights->tris,
                                 .detailTriCount = heights->ntris,
                                 .walkableHeight = heightInCells * cellHeight,
                                 .walkableRadius = radius,
                                 .walkableClimb = std::max(stepInCells * cellHeight, linkReach),
                                 .cs = cellSize,
                                 .ch = cellHeight,
                                 .buildBvTree = true};
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    return PackWithLinks(params);
}

Baker::Data Baker::PackWithLinks(dtNavMeshCreateParams params) const {
    std::vector<float> ends;
    std::vector<unsigned short> bits;
    std::vector<unsigned char> areas, directions;
    std::vector<unsigned> indices;
    for (const BakeInput::Link& link : input.links) {
        const Vector3 start = Sane::Value(link.start), end = Sane::Value(link.end);
        ends.insert(ends.end(), {start.x, start.y, start.z, end.x, end.y, end.z});
        bits.push_back(BitOf(link.area));
        areas.push_back(AreaOf(MarkOf(link.area)));
        directions.push_back(link.isTwoWay ? DT_OFFMESH_CON_BIDIR : 0);
        // The size is read before the push, so the ids run 0, 1, 2 in input order and lead from a
        // link's polygon back to its input.
        indices.push_back(static_cast<unsigned>(indices.size()));
    }
    const std::vector<float> reaches(indices.size(), linkReach);
    // The params only borrow these arrays, which have to live until dtCreateNavMeshData has copied
    // them.
    params.offMeshConVerts = ends.data();
    params.offMeshConRad = reaches.data();
    params.offMeshConFlags = bits.data();
    params.offMeshConAreas = areas.data();
    params.offMeshConDir = directions.data();
    params.offMeshConUserID = indices.data();
    params.offMeshConCount = static_cast<int>(indices.size());

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return {};
    const Owned<void> owned(bytes, dtFree);
    return {bytes, bytes + size};
}

}  // namespace

std::vector<unsigned char> Bake(const BakeInput& input) {
    if (input.triangles.empty()) return {};
    return Baker(input).Run();
}

}  // namespace Engine
