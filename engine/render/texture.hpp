#pragma once

#include <functional>
#include <span>

#include "engine/core/data_asset.hpp"
#include "engine/render/graphics_device.hpp"
#include "engine/render/picture.hpp"

namespace Engine {

enum class TextureFormat {
    RGBA32,
    Alpha8,  // One byte a pixel, drawn as white with that alpha.
};

inline constexpr int CubeFaceCount = 6;

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

// Pixels that shaders can read. Rows run from the bottom up, as texture coordinates do.
class Texture : public DataAsset {
public:
    static void Describe(Type<Texture>& type);

    // Blank and without mipmaps, for pixels that change.
    static Handle<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    static Handle<Texture> Create(const Picture& picture, bool mipmaps = true);
    // Asks for its pixels only when they are needed, and keeps none once the device has them. If asking throws, the
    // error is logged and the texture is blank.
    static Handle<Texture> Create(PictureSize size, std::function<Picture()> source, bool mipmaps);
    static Handle<Texture> White();

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {width, height}; }
    bool IsCube() const { return isCube; }

    // Replaces a rectangle, which must lie inside, with bytes in the texture's format.
    void SetPixels(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes);
    virtual Picture ReadPixels();

    // For the renderer: brings the device's copy up to date and binds it to the active unit. A texture that asks for
    // its pixels and is drawn only small leaves its largest level out of the device's copy until it is drawn larger.
    void Bind(bool isSmall = false);
    // A texture that asks for its pixels gives back its device's copy once it has not been drawn for a while, so that
    // what the device holds follows what is shown rather than all that has ever been.
    static void ReleaseIdleCopies();
    bool IsOnDevice() const { return deviceTexture.Exists(); }
    bool IsWholeOnDevice() const { return IsOnDevice() && levelsLeftOut == 0; }
    // No shader may read it meanwhile.
    bool IsBeingDrawn() const { return isBeingDrawn; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    int anisoLevel = 1;

protected:
    // Gives the bound texture its storage and contents.
    virtual void Upload();
    // How many of the largest mipmaps are left out.
    virtual int FirstLevel() const;
    void Resize(int newWidth, int newHeight);
    // OpenGL's names for where the texture is bound, and for where one of its faces is.
    unsigned BindingPoint() const;
    unsigned FacePoint(int face) const;

    bool isCube = false;
    bool hasMipmaps = false;
    bool isBeingDrawn = false;
    DeviceObject deviceTexture{DeviceObject::Kind::Texture};

private:
    struct Sampling {
        FilterMode filter;
        WrapMode wrap;
        int anisotropy;
        int firstLevel;

        bool operator==(const Sampling&) const = default;
    };

    bool CanLeaveOutLevels() const;
    int BytesPerPixel() const { return format == TextureFormat::Alpha8 ? 1 : 4; }
    std::size_t ByteCount() const { return static_cast<std::size_t>(width) * height * BytesPerPixel(); }
    Picture FromSource() const;
    void Hold(const Picture& picture);
    Sampling WantedSampling() const;
    void Apply(const Sampling& sampling);

    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::RGBA32;
    std::vector<std::uint8_t> pixels = {255, 255, 255, 255};
    // Stands in for the pixels until they are changed.
    std::function<Picture()> source;
    bool isStale = true;
    // Of the device's copy, which is the picture halved that many times.
    int levelsLeftOut = 0;
    double lastBound = 0;
    std::optional<Sampling> appliedSampling;
};

}  // namespace Engine
