#pragma once

#include <span>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"

namespace Engine {

struct UIVertex {
    Vector3 position;
    Color32 color = Color::White;
    Vector2 uv;

    bool operator==(const UIVertex&) const = default;
};

// The mesh of one graphic, in the space of its rectangle.
struct MeshBuilder {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    void Clear();
    // Four vertices: bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& rect, const Rect& uv, Color32 color);
    // Joins the vertices from `first` to the last into triangles that all share `first`.
    void CloseFan(size_t first);

    // The triangle stream is every triangle's three vertices in order: six for a quad.
    void GetTriangleStream(std::vector<UIVertex>& stream) const;
    void SetTriangleStream(const std::vector<UIVertex>& stream);
};

// The rectangle around the vertices; zero when there are none.
Rect BoundsOf(std::span<const UIVertex> vertices);

}  // namespace Engine
