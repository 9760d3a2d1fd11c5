#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/image_mesh.hpp"
#include "engine/ui/layout/layout.hpp"

namespace Engine {

class Sprite;

// A sliced image whose sprite has no border is a simple one.
enum class ImageType { Simple, Sliced, Tiled, Filled };

// Draws a sprite, or plain colour when it has none.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<Image>& type);

    Handle<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Handle<Sprite> value);
    ImageType GetImageType() const { return imageType; }
    // How much of a filled image shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    bool HasBorder() const;

    // Sizes the rectangle like the sprite, and ends any stretching.
    void SetNativeSize();

    Handle<Texture> MainTexture() const override;
    LayoutSizes Measure(LayoutAxis axis) const override;

protected:
    void PopulateMesh(MeshBuilder& builder) override;

private:
    ImageSource Source() const;

    Handle<Sprite> sprite;
    ImageType imageType = ImageType::Sliced;
    FillMethod fillMethod = FillMethod::FromLeft;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Enlarges the borders, the tiles and the native size.
    float spriteScale = 1;
};

// Draws a texture, or a part of it.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    Handle<Texture> GetTexture() const { return texture; }
    void SetTexture(Handle<Texture> value) { texture = value; }
    // Sizes the rectangle like the shown part of the texture, and ends any stretching.
    void SetNativeSize();

    Handle<Texture> MainTexture() const override { return texture; }

protected:
    void PopulateMesh(MeshBuilder& builder) override;

private:
    Handle<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace Engine
