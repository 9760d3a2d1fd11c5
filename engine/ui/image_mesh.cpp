/*
 * Appends a sprite to a mesh as quads or as a triangle fan. Sliced, tiled and straight filled
 * images share one path: each axis is cut into strips that pair a stretch of the rectangle with
 * one of the sprite, and the crossings of rows and columns become quads. Radial fills instead fan
 * out from the centre and take no account of borders.
 */
#include "engine/ui/image_mesh.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Keeps a tiny tile on a large rectangle from making an enormous mesh.
constexpr float MaxTilesPerAxis = 100;

// A stretch of one axis of the rectangle, and the part of the sprite (0 to 1) that covers it.
struct Strip {
    float from, to;
    float sourceFrom, sourceTo;

    // From 0 to 100 with source 0 to 1, cut to 25 to 200, it becomes 25 to 100 with source 0.25 to
    // 1. This counts on the interpolation stopping at its ends, as the range may reach past the
    // strip. A strip wholly outside gets `to` below `from`, for AddGrid to drop as empty.
    Strip Within(float min, float max) const {
        const auto sourceAt = [this](float at) {
            return Math::Lerp(sourceFrom, sourceTo, Math::InverseLerp(from, to, at));
        };
        return {std::max(from, min), std::min(to, max), sourceAt(min), sourceAt(max)};
    }
};

std::vector<Strip> CutAxis(const ImageSource& source, const Rect& rect, LayoutAxis axis, bool repeat) {
    const Vector2 lowBorder(source.border.left, source.border.bottom);
    const Vector2 highBorder(source.border.right, source.border.top);
    // One factor for both axes, so that a round corner stays round.
    const Vector2 room = glm::max(rect.Size(), 0.0f) / glm::max(source.border.Total(), NegligibleLength);
    const float shrink = std::min({1.0f, room.x, room.y});

    const Strip low{rect.Min()[axis], rect.Min()[axis] + lowBorder[axis] * shrink, 0,
                    lowBorder[axis] / source.size[axis]};
    const Strip high{rect.Max()[axis] - highBorder[axis] * shrink, rect.Max()[axis],
                     1 - highBorder[axis] / source.size[axis], 1};
    const float length = high.from - low.to;
    const float naturalLength = (source.size[axis] - source.border.Total()[axis]) * shrink;

    std::vector<Strip> strips{low};
    const auto addMiddle = [&](float from, float to) {
        strips.push_back(Strip{from, to, low.sourceTo, high.sourceFrom}.Within(low.to, high.from));
    };
    if (repeat && naturalLength > 0) {
        // A tile of 100 along a length of 250 takes three strips, and Within cuts the last to 50
        // with half its source.
        const float tile = std::max(naturalLength, length / MaxTilesPerAxis);
        for (int i = 0; i < Math::CeilToInt(length / tile); ++i) addMiddle(low.to + tile * i, low.to + tile * (i + 1));
    } else {
        // Between borders the middle is cropped, not squeezed: a smaller mipmap would blur it against the corners.
        const float excess = source.border.Total()[axis] > 0 ? std::max(naturalLength - length, 0.0f) / 2 : 0;
        // A natural length of 80 in a room of 50 gives an excess of 15 at each end, so the clip
        // leaves 15/80 to 65/80 of the middle.
        addMiddle(low.to - excess, high.from + excess);
    }
    strips.push_back(high);
    return strips;
}

// The cuts come from the whole `rect` and `shown` clips them afterwards, so a partly filled image
// keeps its borders where the full one has them.
void AddGrid(MeshBuilder& mesh, const ImageSource& source, const Rect& rect, const Rect& shown, bool repeat) {
    const std::vector<Strip> columns = CutAxis(source, rect, Horizontal, repeat);
    for (const Strip& row : CutAxis(source, rect, Vertical, repeat)) {
        const Strip y = row.Within(shown.YMin(), shown.YMax());
        for (const Strip& column : columns) {
            const Strip x = column.Within(shown.XMin(), shown.XMax());
            const Rect cell = Rect::FromMinMax({x.from, y.from}, {x.to, y.to});
            if (cell.IsEmpty()) continue;
            const Rect uv = Rect::FromMinMax(source.uv.PointAt({x.sourceFrom, y.sourceFrom}),
                                             source.uv.PointAt({x.sourceTo, y.sourceTo}));
            mesh.AddQuad(cell, uv, source.color);
        }
    }
}

// Half a turn gives the centre, the top, the corners at 0.125 and 0.375, and the bottom. Without
// the corner points the fan would cut straight across them. A handedness of -1 mirrors the points.
void AddSector(MeshBuilder& mesh, const ImageSource& source, const Rect& rect, float turns, float handedness) {
    const auto addPoint = [&](Vector2 fromCenter) {
        const Vector2 point = (fromCenter + 1.0f) / 2.0f;
        mesh.vertices.push_back({Vector3(rect.PointAt(point), 0), source.color, source.uv.PointAt(point)});
    };
    const auto addEdgePoint = [&](float turn) {
        const Vector2 direction(handedness * std::sin(turn * 2 * Math::Pi), std::cos(turn * 2 * Math::Pi));
        // Dividing by the larger component pushes the point out from the circle to the square: an
        // eighth of a turn lands on (1, 1).
        addPoint(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    const size_t first = mesh.vertices.size();
    addPoint({0, 0});
    addEdgePoint(0);
    for (float corner = 0.125f; corner < turns; corner += 0.25f) addEdgePoint(corner);
    addEdgePoint(turns);
    mesh.CloseFan(first);
}

}  // namespace

void AddSlicedImage(MeshBuilder& mesh, const ImageSource& source, const Rect& rect) {
    AddGrid(mesh, source, rect, rect, false);
}

void AddTiledImage(MeshBuilder& mesh, const ImageSource& source, const Rect& rect) {
    AddGrid(mesh, source, rect, rect, true);
}

void AddFilledImage(MeshBuilder& mesh, const ImageSource& source, const Rect& rect, FillMethod method, float amount) {
    // Written this way round, the test also turns away NaN.
    if (!(amount > 0)) return;
    const auto addPart = [&](Vector2 min, Vector2 max) {
        AddGrid(mesh, source, rect, Rect::FromMinMax(rect.PointAt(min), rect.PointAt(max)), false);
    };
    switch (method) {
        case FillMethod::FromLeft: return addPart({0, 0}, {amount, 1});
        case FillMethod::FromRight: return addPart({1 - amount, 0}, {1, 1});
        case FillMethod::FromBottom: return addPart({0, 0}, {1, amount});
        case FillMethod::FromTop: return addPart({0, 1 - amount}, {1, 1});
        // More than a whole turn would draw over itself. The straight fills need no clamp, as
        // their strips end with the rectangle.
        case FillMethod::Clockwise: return AddSector(mesh, source, rect, Math::Clamp01(amount), 1);
        case FillMethod::CounterClockwise: return AddSector(mesh, source, rect, Math::Clamp01(amount), -1);
    }
}

Rect FitAspect(const Rect& rect, Vector2 size, Vector2 pivot) {
    if (size.x <= 0 || size.y <= 0) return rect;
    // A square size in a 200 by 100 rectangle becomes 100 by 100, and a centred pivot leaves 50 on
    // each side.
    const Vector2 fitted = size * std::min(rect.width / size.x, rect.height / size.y);
    return Rect::FromPositionSize(rect.Min() + (rect.Size() - fitted) * pivot, fitted);
}

}  // namespace Engine
