/*
 * Describes, creates and measures sprites, each a view of a texture that owns no pixels.
 */
#include "engine/render/sprite.hpp"

#include "engine/core/type.hpp"

namespace Engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.Base<DataAsset>()
        .Field("texture", &Sprite::texture, Required)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}

Handle<Sprite> Sprite::Create(Handle<Texture> texture, std::optional<Rect> rect, Vector2 pivot, float pixelsPerUnit,
                              Vector4 border) {
    const Handle<Sprite> sprite = CreateAsset<Sprite>();
    // The sprite takes over the texture's name as it is at this moment.
    if (texture) sprite->SetName(texture->Name());
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

// The whole texture is worked out at each call and not stored, so the result follows a texture
// whose size changes. Without a texture the size is zero.
Rect Sprite::GetRect() const {
    return rect.value_or(Rect::FromPositionSize({}, texture ? texture->Size() : Vector2()));
}

}  // namespace Engine
