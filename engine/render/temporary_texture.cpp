/*
 * Lends render textures from a pool and takes them back when the TemporaryTexture that holds them
 * ends. The pool lists only what is not on loan, and at the end of each frame destroys what has
 * lain there too long.
 */
#include "engine/render/temporary_texture.hpp"

#include "engine/core/application.hpp"

namespace Engine {
namespace {

constexpr int FramesKept = 4;

class TexturePool : public Tracked {
public:
    TexturePool() { Application::Current().On(Phase::EndOfFrame).Add(this, &TexturePool::DropIdle); }

    Handle<RenderTexture> Lend(const RenderTextureShape& shape) {
        // A spare whose texture is gone is passed over.
        const auto fits = [&](const Spare& spare) { return spare.texture && spare.texture->Shape() == shape; };
        const auto found = std::ranges::find_if(spares, fits);
        if (found == spares.end()) return RenderTexture::Create(shape);
        // The handle is copied before the erase makes found invalid. Leaving the list is what
        // keeps a texture from being lent twice.
        const Handle<RenderTexture> texture = found->texture;
        spares.erase(found);
        return texture;
    }

    void TakeBack(Handle<RenderTexture> texture) { spares.push_back({texture, Time::FrameCount()}); }

private:
    struct Spare {
        Handle<RenderTexture> texture;
        std::int64_t since;
    };

    void DropIdle() {
        std::erase_if(spares, [](const Spare& spare) {
            // A texture given back in frame 10 is destroyed at the end of frame 14, unless it is
            // lent before.
            const bool isIdle = Time::FrameCount() - spare.since >= FramesKept;
            if (isIdle) Destroy(spare.texture);
            return isIdle;
        });
    }

    std::vector<Spare> spares;
};

}  // namespace

TemporaryTexture::TemporaryTexture(const RenderTextureShape& shape, FilterMode filter)
    : texture(Service<TexturePool>().Lend(shape)) {
    // The pool matches shapes alone, so filter and wrap may still be those of the last borrower.
    texture->filterMode = filter;
    texture->wrapMode = WrapMode::Clamp;
}

// The texture held before leaves with other, whose destructor gives it back to the pool.
TemporaryTexture& TemporaryTexture::operator=(TemporaryTexture other) noexcept {
    std::swap(texture, other.texture);
    return *this;
}

TemporaryTexture::~TemporaryTexture() {
    // Null after a move, when the new holder gives it back instead.
    if (texture) Service<TexturePool>().TakeBack(texture);
}

// The samples of a pixel can only be resolved in place, so a part is cut from a copy of the whole.
TemporaryTexture TemporaryTexture::CopyOf(const RenderTarget& target, const Rect& pixels) {
    TemporaryTexture whole({target.width, target.height});
    target.CopyTo(whole->Target());
    if (pixels == target.AllPixels()) return whole;
    TemporaryTexture part({Math::ToInt(pixels.width), Math::ToInt(pixels.height)});
    whole->Target().CopyTo(part->Target(), pixels);
    return part;
}

}  // namespace Engine
