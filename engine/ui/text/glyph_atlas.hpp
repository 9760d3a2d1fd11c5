#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/math/rect.hpp"

namespace Engine {

class FontFace;
class Texture;

// One texture of glyphs, each rasterised at the size at which it appears on the screen.
class GlyphAtlas {
public:
    struct Key {
        const FontFace* face = nullptr;
        uint32_t glyph = 0;
        float pixelSize = 0;
        // The fraction of a pixel by which the pen is right of a pixel's edge.
        float shift = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        // In pixels from the pen. Empty for a glyph that draws nothing.
        Rect quad;
        Rect uv;
    };

    GlyphAtlas() { StartAfresh(); }

    // When the atlas is full it starts afresh on a new texture, and every entry given out before is void.
    Entry Get(const Key& key);
    Handle<Texture> GetTexture() const { return texture; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    void StartAfresh();
    std::optional<glm::ivec2> Allocate(glm::ivec2 cell);

    Handle<Texture> texture;
    int size = 0;
    std::vector<Shelf> shelves;
    std::map<Key, Entry> entries;
};

}  // namespace Engine
