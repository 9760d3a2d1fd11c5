/*
 * Holds pixels in memory, or a source that makes them on demand, and keeps a copy on the device.
 * Changes only mark that copy stale; Bind uploads it when it is next used and then applies
 * whatever sampling differs from the last. A texture with a source keeps no decoded pixels, so
 * each upload decodes it anew. ReleaseIdleCopies frees the device copies of such textures after a
 * time without use, and the next Bind brings them back.
 */
#include "engine/render/texture.hpp"

#include <GLES3/gl3.h>
// This one needs the types of the one above.
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <bit>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/notices.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type.hpp"
#include "engine/render/quality_settings.hpp"

namespace Engine {
namespace {

// The least anisotropy when the quality level forces it.
constexpr int ForcedAnisotropy = 8;
// Long enough that a dialog opened again soon, or a guest walking back into view, is not decoded again.
constexpr double IdleSeconds = 30;
constexpr double SweepSeconds = 10;

struct WhiteTexture {
    Handle<Texture> texture = CreateAsset<Texture>();
};

// The textures with a source that have a copy on the device. Bind enters them and
// ReleaseIdleCopies takes them out.
struct DecodedOnDevice {
    std::vector<Handle<Texture>> textures;
    double nextSweep = 0;
};

struct Level {
    int width;
    int height;
    std::vector<Color32> pixels;
};

// Each pixel is the mean of the two by two that it covers, as a device's own mipmaps are. Made here because a software
// renderer takes many times as long, most of it to compile the shader with which it draws them.
Level HalfOf(std::span<const Color32> pixels, int width, int height) {
    // Sides are rounded down but never below 1: 5 by 3 becomes 2 by 1.
    Level half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    const auto at = [&](int x, int y) -> const Color32& {
        // The clamp matters once a side has shrunk to 1: in a picture of 4 by 1 the second row
        // asked for is the first one again.
        return pixels[std::min(y, height - 1) * width + std::min(x, width - 1)];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color32 corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                       at(2 * x + 1, 2 * y + 1)};
            const auto mean = [&corners](std::uint8_t Color32::*channel) {
                // Starts at half the divisor so that the division rounds to nearest: 10, 10, 11
                // and 11 add up to 44 and give 11, not 10. Four times 255 still gives 255.
                int sum = 2;
                for (const Color32& corner : corners) sum += corner.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.pixels[y * half.width + x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b),
                                               mean(&Color32::a)};
        }
    }
    return half;
}

void UploadMipmaps(std::span<const Color32> pixels, int width, int height) {
    // Empty pixels mean that the level is the caller's own picture, which saves a copy of it.
    Level level{width, height, {}};
    // Goes on until both sides are 1, as a complete chain requires: 8 by 2 is followed by 4 by 1,
    // 2 by 1 and 1 by 1.
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = HalfOf(level.pixels.empty() ? pixels : level.pixels, level.width, level.height);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
}

// A texture without mipmaps must not get a filter that reads them, because the device would treat
// it as incomplete.
GLint MinifyingFilter(FilterMode filter, bool mipmaps) {
    if (filter == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!mipmaps) return GL_LINEAR;
    return filter == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

}  // namespace

void Texture::Describe(Type<Texture>& type) {
    type.Base<DataAsset>()
        .Field("filterMode", &Texture::filterMode)
        .Field("wrapMode", &Texture::wrapMode)
        .Field("anisoLevel", &Texture::anisoLevel);
}

Handle<Texture> Texture::Create(int width, int height, TextureFormat format) {
    const Handle<Texture> texture = CreateAsset<Texture>();
    texture->format = format;
    texture->Resize(width, height);
    texture->pixels.assign(texture->ByteCount(), 0);
    return texture;
}

Handle<Texture> Texture::Create(const Picture& picture, bool mipmaps) {
    const Handle<Texture> texture = Create(picture.Width(), picture.Height());
    texture->Hold(picture);
    texture->hasMipmaps = mipmaps;
    return texture;
}

// Nothing is decoded yet. The size is given separately so that it is known before the source is
// first called.
Handle<Texture> Texture::Create(PictureSize size, std::function<Picture()> source, bool mipmaps) {
    const Handle<Texture> texture = CreateAsset<Texture>();
    texture->Resize(size.width, size.height);
    texture->source = std::move(source);
    texture->hasMipmaps = mipmaps;
    return texture;
}

Handle<Texture> Texture::White() { return Service<WhiteTexture>().texture; }

// Sides are at least 1, so a size of 0 by 0 gives a single pixel. The pixels are not touched here.
void Texture::Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    isStale = true;
}

// Never lets a standard exception out: on failure the caller gets a picture of the texture's size.
// A PlayerError brings its own words for the player, while other errors are logged and told in
// general terms.
Picture Texture::FromSource() const {
    try {
        return source();
    } catch (const PlayerError& refusal) {
        Notices::Tell(LogLevel::Error, refusal.words);
        return {width, height};
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The picture \"{}\" cannot be made: {}", Name(), error.what()));
        Notices::Tell(LogLevel::Error,
                      {fmt::format("The picture \"{}\" cannot be shown: it is damaged.", Name()),
                       fmt::format("Das Bild „{}“ kann nicht gezeigt werden: Es ist beschädigt.", Name())});
        return {width, height};
    }
}

void Texture::Hold(const Picture& picture) {
    // Must come before SetPixels, which calls Hold again as long as there is a source.
    source = nullptr;
    pixels.resize(ByteCount());
    const std::span<const Color32> colors = picture.Pixels();
    SetPixels(0, 0, picture.Width(), picture.Height(),
              {reinterpret_cast<const std::uint8_t*>(colors.data()), colors.size_bytes()});
}

void Texture::SetPixels(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes) {
    // Part of a picture can only be changed once the whole is in memory. From then on the texture
    // lives from its pixels and is no longer decoded.
    if (source) Hold(FromSource());
    const std::size_t rowSize = static_cast<std::size_t>(columns) * BytesPerPixel();
    // Negative values are ruled out first, so the later tests can rely on them. Comparing columns
    // with width - x avoids a sum that could overflow.
    if (std::min({x, y, columns, rows}) < 0 || columns > width - x || rows > height - y ||
        bytes.size() < rowSize * rows || pixels.size() != ByteCount()) {
        throw std::out_of_range("The pixels do not fit the texture.");
    }
    for (int row = 0; row < rows; ++row) {
        std::copy_n(bytes.data() + row * rowSize, rowSize, pixels.data() + ((y + row) * width + x) * BytesPerPixel());
    }
    isStale = true;
}

Picture Texture::ReadPixels() {
    // Decodes at each call and keeps nothing.
    if (source) return FromSource();
    Picture picture(width, height);
    const std::uint8_t* byte = pixels.data();
    for (Color32& color : picture.Pixels()) {
        // A texture of alpha alone reads as white with that alpha, just as Upload makes it look to
        // a shader.
        color = format == TextureFormat::Alpha8 ? Color32(255, 255, 255, *byte)
                                                : Color32(byte[0], byte[1], byte[2], byte[3]);
        byte += BytesPerPixel();
    }
    return picture;
}

unsigned Texture::BindingPoint() const { return isCube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }

// GL numbers the six faces in a row, starting from positive X.
unsigned Texture::FacePoint(int face) const { return isCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D; }

// Binds to the texture unit that is active. When isSmall is set, a new copy may go without its
// largest level, which saves memory on the device.
void Texture::Bind(bool isSmall) {
    const bool isNew = !deviceTexture.Exists();
    const int unseenLevels = isSmall && CanLeaveOutLevels() ? 1 : 0;
    // The copy lacks a level that is now needed, so it has to be made again.
    if (!isNew && unseenLevels < levelsLeftOut) isStale = true;
    // An existing copy only ever gains detail. First bound small, it leaves out 1 level; bound
    // large, it is uploaded whole; bound small again, it stays whole and costs no further upload.
    levelsLeftOut = isNew ? unseenLevels : std::min(levelsLeftOut, unseenLevels);
    glBindTexture(BindingPoint(), deviceTexture.Name());
    // The exchange stands first so that the flag is cleared for a new copy too. The other way
    // round, the next Bind would upload it a second time.
    if (std::exchange(isStale, false) || isNew) {
        Upload();
        // Upload sets the base level back to 0, so the sampling must be applied again even if it
        // has not changed.
        appliedSampling.reset();
    }
    // Entered only with a new copy, which makes one entry for each copy: a sweep that releases the
    // copy also removes the entry.
    if (isNew && source) Service<DecodedOnDevice>().textures.emplace_back(this);
    if (const Sampling wanted = WantedSampling(); wanted != appliedSampling) Apply(wanted);
    lastBound = Time::PreciseUnscaled();
}

// Only a picture that can be decoded again can be made whole later.
bool Texture::CanLeaveOutLevels() const {
    // Upload halves pictures only in its branch for RGBA32, which is why other formats are
    // excluded.
    return source && hasMipmaps && !isCube && format == TextureFormat::RGBA32 && std::min(width, height) > 1;
}

void Texture::ReleaseIdleCopies() {
    DecodedOnDevice& decoded = Service<DecodedOnDevice>();
    const double now = Time::PreciseUnscaled();
    // Sweeps are at least 10 seconds apart, so a copy can outlive its 30 idle seconds by the time
    // to the next sweep.
    if (now < decoded.nextSweep) return;
    decoded.nextSweep = now + SweepSeconds;
    std::erase_if(decoded.textures, [now](const Handle<Texture>& texture) {
        // A texture that has lost its source is no longer watched. Its device copy stays, since it
        // now counts as an ordinary texture.
        if (!texture || !texture->source) return true;
        if (now - texture->lastBound < IdleSeconds) return false;
        // Only the device copy goes. The next Bind finds none, decodes the source and enters the
        // texture again.
        texture->deviceTexture.Release();
        return true;
    });
    // The allocator keeps the pages of what the device and the frames since the last sweep have freed, in pieces that
    // it seldom reuses, until it is asked to give them back.
    malloc_trim(0);
}

void Texture::Upload() {
    // Apply may have raised the base level, and glGenerateMipmap would start from there instead of
    // from the level uploaded here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    if (format == TextureFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        // The single channel arrives as red. The swizzle hands it to shaders as alpha and sets the
        // colours to one.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        // Has to outlive colors, which only points into it.
        const Picture decoded = source ? FromSource() : Picture();
        const std::span<const Color32> colors =
            source ? decoded.Pixels()
                   : std::span(reinterpret_cast<const Color32*>(pixels.data()), pixels.size() / sizeof(Color32));
        Level level{width, height, {}};
        // With one level left out, a picture of 1024 by 512 is sent as 512 by 256, and that
        // becomes level 0 on the device.
        for (int left = 0; left < levelsLeftOut; ++left) {
            level = HalfOf(level.pixels.empty() ? colors : level.pixels, level.width, level.height);
        }
        const std::span<const Color32> largest = level.pixels.empty() ? colors : level.pixels;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     largest.data());
        if (hasMipmaps) UploadMipmaps(largest, level.width, level.height);
    }
}

Texture::Sampling Texture::WantedSampling() const {
    // Without mipmaps there is only level 0, so the quality level's texture limit cannot apply.
    if (!hasMipmaps) return {filterMode, wrapMode, 1, 0};
    // Software renderers speckle a cube that is filtered anisotropically.
    if (isCube && GraphicsDevice::Current()->IsSoftware()) return {filterMode, wrapMode, 1, FirstLevel()};
    const QualityLevel& quality = QualitySettings::Current();
    // When forced, a texture's own level counts only above 8: 2 becomes 8 and 16 stays 16.
    const int anisotropy = quality.anisotropicFiltering == AnisotropicFiltering::Disable ? 1
                           : quality.anisotropicFiltering == AnisotropicFiltering::Enable
                               ? std::max(anisoLevel, 1)
                               : std::max(anisoLevel, ForcedAnisotropy);
    return {filterMode, wrapMode, anisotropy, FirstLevel()};
}

// Turns the quality level's limit into a level of the device copy, which lowers the detail without
// a new upload. With a limit of 2 and one level left out the result is 1, because the copy already
// starts at the picture's level 1.
int Texture::FirstLevel() const {
    // The number of halvings down to 1: 1024 gives 10 and 300 gives 8.
    const int lastLevel = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height)))) - 1;
    return Math::Clamp(QualitySettings::Current().masterTextureLimit - levelsLeftOut, 0, lastLevel - levelsLeftOut);
}

// The texture must be bound, since these calls act on the binding point.
void Texture::Apply(const Sampling& sampling) {
    const GLenum point = BindingPoint();
    const GLint wrap = sampling.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(point, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(point, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(point, GL_TEXTURE_MIN_FILTER, MinifyingFilter(sampling.filter, hasMipmaps));
    glTexParameteri(point, GL_TEXTURE_MAG_FILTER, sampling.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(point, GL_TEXTURE_BASE_LEVEL, sampling.firstLevel);
    // Without the extension the parameter is unknown to GL and would raise an error.
    if (GraphicsDevice::Current()->HasExtension("texture_filter_anisotropic"))
        glTexParameteri(point, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
    // Remembered so that Bind can skip all this while nothing changes.
    appliedSampling = sampling;
}

}  // namespace Engine
