/*
 * Draws a sprite or a plain texture into the graphic's rectangle. For Image, Source converts the
 * sprite from pixels into units and texture coordinates, and both Measure and PopulateMesh work
 * from that. The image type then picks the function that adds the quads.
 */
#include "engine/ui/image.hpp"

#include "engine/core/type.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/layout/layout.hpp"

namespace Engine {
namespace {

void SetFixedSize(RectTransform& rect, Vector2 size) {
    // With both anchors at one point, the size delta is the whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
    // A layout that controls the size has the last word.
    Layout::MarkForRebuild(rect.GetSceneObject());
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::imageType)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("spriteScale", &Image::spriteScale);
}

void Image::SetSprite(Handle<Sprite> value) {
    // A new sprite can change the preferred size, so layout is marked as well; a fill amount
    // affects only the vertices.
    if (Change(sprite, value)) SetAllDirty();
}

void Image::SetFillAmount(float value) {
    if (Change(fillAmount, Math::Clamp01(value))) SetVerticesDirty();
}

bool Image::HasBorder() const { return sprite && sprite->Border() != Vector4(); }

void Image::SetNativeSize() {
    if (MainTexture()) SetFixedSize(GetRectTransform(), Source().size);
}

Handle<Texture> Image::MainTexture() const { return sprite ? sprite->GetTexture() : nullptr; }

LayoutSizes Image::Measure(LayoutAxis axis) const {
    if (!MainTexture()) return {};
    const ImageSource source = Source();
    // Tiled and bordered sliced images fit any size, so they ask only for room for their borders.
    const bool adapts = imageType == ImageType::Tiled || (imageType == ImageType::Sliced && HasBorder());
    return {.preferred = adapts ? source.border.Total()[axis] : source.size[axis]};
}

ImageSource Image::Source() const {
    const Handle<Texture> texture = MainTexture();
    if (!texture) return {.color = GetColor()};
    const Rect pixels = sprite->GetRect();
    // At scale 1 and 100 pixels per unit, a sprite 64 pixels wide measures 0.64.
    const float unitsPerPixel = spriteScale / sprite->PixelsPerUnit();
    const Vector4 border = imageType == ImageType::Simple ? Vector4() : sprite->Border() * unitsPerPixel;
    return {Rect::FromMinMax(pixels.Min() / texture->Size(), pixels.Max() / texture->Size()),
            pixels.Size() * unitsPerPixel,
            {.left = border.x, .top = border.w, .right = border.z, .bottom = border.y},
            GetColor()};
}

void Image::PopulateMesh(MeshBuilder& builder) {
    const ImageSource source = Source();
    if (source.size.x <= 0 || source.size.y <= 0) return;
    Rect rect = GetRectTransform().GetRect();
    // Measure does not see this fitting; it only shrinks what is drawn.
    if (preserveAspect && sprite) rect = FitAspect(rect, source.size, GetRectTransform().Pivot());

    if (imageType == ImageType::Filled) return AddFilledImage(builder, source, rect, fillMethod, fillAmount);
    if (imageType == ImageType::Tiled && sprite) return AddTiledImage(builder, source, rect);
    // Simple images end up here as well, with the border that Source set to zero.
    AddSlicedImage(builder, source, rect);
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::SetNativeSize() {
    // Counts only the part shown: half of a texture 256 wide gives 128.
    if (texture) SetFixedSize(GetRectTransform(), texture->Size() * uvRect.Size());
}

void RawImage::PopulateMesh(MeshBuilder& builder) { builder.AddQuad(GetRectTransform().GetRect(), uvRect, GetColor()); }

}  // namespace Engine
