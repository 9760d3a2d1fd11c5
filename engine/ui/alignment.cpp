/*
 * Registers the four edge distances of a RectOffset with the type system, along with a reader for
 * the shorter forms in which content may give them.
 */
#include "engine/ui/alignment.hpp"

#include "engine/assets/content_reader.hpp"

namespace Engine {
namespace {

void ReadRectOffset(RectOffset& offset, const ContentNode& node, ContentReader& reader) {
    if (node.IsMap() || node.Size() == 4) return reader.ReadFields(node, offset);
    if (node.IsList() && node.Size() != 2) return reader.Error(node, "expected 1, 2 or 4 numbers");
    const auto both = reader.Read<Vector2>(node);
    // [8, 4] gives left 8, top 4, right 8 and bottom 4.
    offset = {both.x, both.y, both.x, both.y};
}

}  // namespace

void RectOffset::Describe(Type<RectOffset>& type) {
    type.Field("left", &RectOffset::left)
        .Field("top", &RectOffset::top)
        .Field("right", &RectOffset::right)
        .Field("bottom", &RectOffset::bottom)
        .Reader(&ReadRectOffset);
}

}  // namespace Engine
