/*
 * Clips line segments and triangle outlines to an axis-aligned rectangle. Both algorithms share
 * Crossing, which finds where an edge meets the line through one border. ClipLine uses region
 * flags to decide which end to move next, while ClipTriangles passes a whole outline through
 * ClipAgainst once for each border. ClipMesh wraps ClipTriangles for mesh data.
 */
#include "framework/foundation/math/clipping.hpp"

#include "engine/render/mesh_data.hpp"
#include "framework/foundation/serialization/serializable.hpp"

namespace Kavo::Math {
namespace {

using Engine::Rect;
using Engine::Vector2;
using SutherlandHodgman::Side;

// One bit for each border, so a point beyond a corner combines two: above and to the right is 8 |
// 2 = 10.
enum Region : unsigned { INSIDE = 0, LEFT = 1, RIGHT = 2, BOTTOM = 4, TOP = 8 };

unsigned RegionOf(const Rect& rect, Vector2 point) {
    const Region across = point.x < rect.XMin() ? LEFT : point.x > rect.XMax() ? RIGHT : INSIDE;
    const Region up = point.y < rect.YMin() ? BOTTOM : point.y > rect.YMax() ? TOP : INSIDE;
    return across | up;
}

// Expects a region other than INSIDE, since Left is what remains when no other bit is set. At a
// corner the vertical border goes first; the other is left for a later pass.
Side SideToCross(unsigned region) {
    return region & TOP ? Side::Top : region & BOTTOM ? Side::Bottom : region & RIGHT ? Side::Right : Side::Left;
}

bool IsInside(const Rect& rect, Side side, Vector2 point) {
    switch (side) {
        case Side::Left: return point.x >= rect.XMin();
        case Side::Right: return point.x <= rect.XMax();
        case Side::Top: return point.y <= rect.YMax();
        default: return point.y >= rect.YMin();
    }
}

// The ends lie on different sides of the border.
Vector2 Crossing(const Rect& rect, Side side, Vector2 p, Vector2 q) {
    // The divisor is not zero, because ends on different sides of a vertical border differ in x.
    // The same holds for y below.
    if (side == Side::Left || side == Side::Right) {
        const float x = side == Side::Left ? rect.XMin() : rect.XMax();
        return {x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)};
    }
    const float y = side == Side::Top ? rect.YMax() : rect.YMin();
    return {p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y};
}

// A point of the outline with the index of the source vertex whose uv and color it takes.
struct Corner {
    Vector2 position;
    std::size_t vertex;
};

std::vector<Corner> ClipAgainst(const Rect& rect, Side side, const std::vector<Corner>& input) {
    std::vector<Corner> output;
    // Starting from the last corner makes the first edge the one that closes the outline.
    Vector2 start = input.empty() ? Vector2() : input.back().position;
    for (const Corner& end : input) {
        const bool endsInside = IsInside(rect, side, end.position);
        // The crossing goes in before the end, which keeps the outline in order. An edge that
        // enters adds both points, one that leaves adds just the crossing, and one that stays
        // outside adds nothing.
        if (endsInside != IsInside(rect, side, start))
            output.push_back({Crossing(rect, side, start, end.position), end.vertex});
        if (endsInside) output.push_back(end);
        start = end.position;
    }
    return output;
}

}  // namespace

bool CohenSutherland::ClipLine(const Rect& rect, Vector2 p1, Vector2 p2, Vector2& outP1, Vector2& outP2) {
    // Set before p1 and p2 start to move, so a rejected segment comes back as it was given.
    outP1 = p1;
    outP2 = p2;
    // Each end crosses at most two borders. Whatever is still outside after that is rounding at a corner.
    for (int crossings = 0; crossings <= 4; ++crossings) {
        const unsigned first = RegionOf(rect, p1);
        const unsigned second = RegionOf(rect, p2);
        if ((first | second) == INSIDE) break;
        // A shared bit puts both ends beyond the same border, so nothing between them can be
        // inside. In a square from 0 to 10, the segment (-5, 0) to (15, 20) has regions 1 and 10,
        // which share none: p1 moves to (0, 5), then p2 to (5, 10).
        if (first & second) return false;
        (first != INSIDE ? p1 : p2) = Crossing(rect, SideToCross(first != INSIDE ? first : second), p1, p2);
    }
    outP1 = glm::clamp(p1, rect.Min(), rect.Max());
    outP2 = glm::clamp(p2, rect.Min(), rect.Max());
    return true;
}

SutherlandHodgman::Outline SutherlandHodgman::ClipTriangles(const Rect& rect,
                                                            const std::vector<Engine::Vector3>& vertices,
                                                            const std::vector<int>& triangles,
                                                            const std::vector<Vector2>& uvs,
                                                            const std::vector<Engine::Color>& colors) {
    std::vector<Corner> corners;
    // The index becomes unsigned, so at() throws std::out_of_range for a negative one as well as
    // for one past the end.
    for (const std::size_t vertex : triangles) corners.push_back({Vector2(vertices.at(vertex)), vertex});
    // Each pass clips what the previous one left; once the outline is empty it stays empty.
    for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) corners = ClipAgainst(rect, side, corners);

    Outline outline;
    for (const auto& [position, vertex] : corners) {
        outline.vertices.emplace_back(position, 0);
        outline.uvs.push_back(vertex < uvs.size() ? uvs[vertex] : Vector2());
        outline.colors.push_back(vertex < colors.size() ? colors[vertex] : Engine::Color::White);
    }
    // Four corners give 0, 1, 2 and 0, 2, 3; fewer than three give no triangle.
    for (int i = 1; i + 1 < std::ssize(corners); ++i) outline.triangles.insert(outline.triangles.end(), {0, i, i + 1});
    return outline;
}

// All sub-meshes are joined into one outline before clipping, so the result has a single sub-mesh.
Engine::MeshData SutherlandHodgman::ClipMesh(const Rect& rect, const Engine::MeshData& mesh) {
    std::vector<int> triangles;
    for (const auto& subMesh : mesh.subMeshes) triangles.insert(triangles.end(), subMesh.begin(), subMesh.end());
    Outline outline = ClipTriangles(rect, mesh.vertices, triangles, mesh.uvs, mesh.colors);
    return {.vertices = std::move(outline.vertices),
            .colors = std::move(outline.colors),
            .uvs = std::move(outline.uvs),
            .subMeshes = {std::move(outline.triangles)}};
}

void Rect3D::Describe(Engine::Type<Rect3D>& type) {
    Serialization::Serializable(type).Field("rotation", &Rect3D::rotation).Field("rect", &Rect3D::rect);
}

}  // namespace Kavo::Math
