#pragma once

#include <utility>

#include "engine/render/render_texture.hpp"

namespace Engine {

// A render texture on loan for as long as this lasts. What it holds at first is undefined.
// Textures that nobody has borrowed for a few frames are destroyed.
class [[nodiscard]] TemporaryTexture {
public:
    explicit TemporaryTexture(const RenderTextureShape& shape, FilterMode filter = FilterMode::Bilinear);
    TemporaryTexture(TemporaryTexture&& other) noexcept : texture(std::exchange(other.texture, nullptr)) {}
    TemporaryTexture& operator=(TemporaryTexture other) noexcept;
    ~TemporaryTexture();

    // Holds a copy of those pixels. Needs a graphics device.
    static TemporaryTexture CopyOf(const RenderTarget& target, const Rect& pixels);

    RenderTexture& operator*() const { return *texture; }
    RenderTexture* operator->() const { return &*texture; }

private:
    Handle<RenderTexture> texture;
};

}  // namespace Engine
