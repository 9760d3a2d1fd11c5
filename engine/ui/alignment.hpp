#pragma once

#include "engine/math/rect.hpp"

namespace Engine {

template <class T>
class Type;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0) is the bottom left corner and (1, 1) the top right one.
constexpr Vector2 NormalizedPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

// Also the index of the matching component of a Vector2.
enum LayoutAxis { Horizontal, Vertical };

// Distances inward from the four edges of a rectangle.
// Content gives [left, top, right, bottom], [sides, top and bottom] or one number.
struct RectOffset {
    static void Describe(Type<RectOffset>& type);

    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Vector2(left, bottom), rect.Max() - Vector2(right, top));
    }

    bool operator==(const RectOffset&) const = default;
};

}  // namespace Engine
