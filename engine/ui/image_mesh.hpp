#pragma once

#include "engine/ui/alignment.hpp"
#include "engine/ui/mesh_builder.hpp"

namespace Engine {

// The radial fills begin at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// A sprite as the mesh sees it. The size and the border are in canvas units.
struct ImageSource {
    Rect uv{0, 0, 1, 1};
    Vector2 size{1};
    RectOffset border;
    Color32 color = Color::White;
};

// The corners keep their size, shrinking only when the rectangle is too small for them; the rest stretches.
void AddSlicedImage(MeshBuilder& mesh, const ImageSource& source, const Rect& rect);
// As sliced, but the edges and the middle repeat from the bottom left.
void AddTiledImage(MeshBuilder& mesh, const ImageSource& source, const Rect& rect);
// The first `amount` of the image. The straight fills keep its border.
void AddFilledImage(MeshBuilder& mesh, const ImageSource& source, const Rect& rect, FillMethod method, float amount);

// The largest rectangle of the shape of `size` inside `rect`, placed by the pivot.
Rect FitAspect(const Rect& rect, Vector2 size, Vector2 pivot);

}  // namespace Engine
