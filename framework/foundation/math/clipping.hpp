#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/rect.hpp"

namespace Engine {
struct MeshData;
}

// Points on the border of the rectangle count as inside.
namespace Kavo::Math {

namespace CohenSutherland {

// Whether a part of the segment lies in the rectangle. The outputs are that part, or else the segment as it was.
bool ClipLine(const Engine::Rect& rect, Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2& outP1,
              Engine::Vector2& outP2);

}  // namespace CohenSutherland

namespace SutherlandHodgman {

enum class Side { Left, Right, Top, Bottom };

struct Outline {
    std::vector<Engine::Vector3> vertices;
    // A fan over the vertices.
    std::vector<int> triangles;
    std::vector<Engine::Vector2> uvs;
    std::vector<Engine::Color> colors;
};

// Clips the corners of the triangles, taken as one closed outline in the xy plane. A crossing takes its attributes from
// the end of its edge; missing attributes are (0, 0) and white.
Outline ClipTriangles(const Engine::Rect& rect, const std::vector<Engine::Vector3>& vertices,
                      const std::vector<int>& triangles, const std::vector<Engine::Vector2>& uvs,
                      const std::vector<Engine::Color>& colors);
Engine::MeshData ClipMesh(const Engine::Rect& rect, const Engine::MeshData& mesh);

}  // namespace SutherlandHodgman

struct Rect3D {
    Engine::Quaternion rotation;
    Engine::Rect rect;

    static void Describe(Engine::Type<Rect3D>& type);

    Rect3D() = default;
    Rect3D(Engine::Rect rect, Engine::Quaternion rotation) : rotation(rotation), rect(rect) {}
};

}  // namespace Kavo::Math
