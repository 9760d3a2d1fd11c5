#pragma once

#include "engine/math/rect.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

// A rectangle of a texture, with the borders at which an interface image may slice it.
class Sprite : public DataAsset {
public:
    static void Describe(Type<Sprite>& type);

    // Without a rectangle it is the whole texture.
    static Handle<Sprite> Create(Handle<Texture> texture, std::optional<Rect> rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                 float pixelsPerUnit = 1, Vector4 border = {});

    Handle<Texture> GetTexture() const { return texture; }
    // In pixels.
    Rect GetRect() const;
    // Left, bottom, right and top, in pixels.
    Vector4 Border() const { return border; }
    // (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit > 0 ? pixelsPerUnit : 1; }

private:
    Handle<Texture> texture;
    std::optional<Rect> rect;
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 1;
    Vector4 border;
};

}  // namespace Engine
