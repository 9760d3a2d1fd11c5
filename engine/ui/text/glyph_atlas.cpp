/*
 * Packs glyph bitmaps into one texture and remembers where each lies. A new key is rasterised,
 * given a cell on a shelf of its height and uploaded; a known one is answered from the map. When
 * no cell is left, texture, shelves and entries are replaced together, since the old coordinates
 * mean nothing on the new texture.
 */
#include "engine/ui/text/glyph_atlas.hpp"

#include <algorithm>

#include "engine/render/texture.hpp"
#include "engine/ui/text/font_library.hpp"

namespace Engine {
namespace {

constexpr int InitialSize = 1024;
constexpr int MaxSize = 4096;
// A clear rim, drawn with the glyph, so that its edge fades out when the text is turned or scaled.
constexpr int Rim = 1;
// Rounding heights up lets glyphs of similar height share a shelf: 13 and 16 both go on one of 16.
constexpr int ShelfHeightStep = 8;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Get(const Key& key) {
    if (const auto known = entries.find(key); known != entries.end()) return known->second;

    const GlyphBitmap bitmap = key.face->Rasterize(key.glyph, key.pixelSize, key.shift);
    // Spaces and failed glyphs are remembered as empty, so they are not rasterised again.
    if (bitmap.coverage.empty()) return entries[key] = {};

    const glm::ivec2 cell = bitmap.size + 2 * Rim;
    std::optional<glm::ivec2> corner = Allocate(cell);
    if (!corner) {
        StartAfresh();
        corner = Allocate(cell);
    }
    // Even an empty atlas cannot hold a cell this large, so the glyph draws nothing.
    if (!corner) return entries[key] = {};

    texture->SetPixels(corner->x + Rim, corner->y + Rim, bitmap.size.x, bitmap.size.y, bitmap.coverage);
    const float texel = 1.0f / size;
    return entries[key] = {Rect::FromPositionSize(bitmap.bearing - Rim, cell),
                           Rect::FromPositionSize(Vector2(*corner) * texel, Vector2(cell) * texel)};
}

void GlyphAtlas::StartAfresh() {
    Destroy(texture);
    // From 0 this gives 1024, then 2048, then 4096, where it stays.
    size = std::clamp(size * 2, InitialSize, MaxSize);
    texture = Texture::Create(size, size, TextureFormat::Alpha8);
    shelves.clear();
    entries.clear();
}

std::optional<glm::ivec2> GlyphAtlas::Allocate(glm::ivec2 cell) {
    const int height = (cell.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& candidate) {
        return candidate.height == height && candidate.usedWidth + cell.x <= size;
    });
    if (shelf == shelves.end()) {
        // New shelves go on top of the last; a shelf's height never changes.
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > size || cell.x > size) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {y, height});
    }
    const glm::ivec2 corner(shelf->usedWidth, shelf->y);
    shelf->usedWidth += cell.x;
    return corner;
}

}  // namespace Engine
