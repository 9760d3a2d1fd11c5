#include "engine/render/encoded_picture.hpp"

#include <stdexcept>

#include "engine/core/application.hpp"
#include "engine/core/time.hpp"
#include "engine/crypto/crypto.hpp"

namespace Engine {
namespace {

// Long enough for the first screen, which is what decoding ahead is for.
constexpr double LongestWait = 30;

struct DecodingAhead {
    std::vector<std::weak_ptr<EncodedPicture>> pictures;
};

template <class T>
T IntactOrThrow(std::optional<T> read) {
    if (!read) throw std::runtime_error("the picture is neither PNG nor JPEG, or it is damaged");
    return std::move(*read);
}

}  // namespace

EncodedPicture::EncodedPicture(std::span<const std::uint8_t> file)
    : bytes(file.begin(), file.end()), size(IntactOrThrow(Picture::Measure(file))) {}

Handle<Texture> EncodedPicture::MakeTexture(std::shared_ptr<EncodedPicture> picture, bool mipmaps) {
    const auto decode = [picture] { return picture->Decode(); };
    return Texture::Create(picture->size, decode, mipmaps);
}

Picture EncodedPicture::Decode() { return ahead.valid() ? ahead.get() : DecodeNow(); }

void EncodedPicture::DecodeAhead() {
    ahead = std::async(std::launch::async, &EncodedPicture::DecodeNow, this);
    aheadSince = Time::PreciseUnscaled();
    Service<DecodingAhead>().pictures.push_back(weak_from_this());
}

void EncodedPicture::ForgetStaleDecodes() {
    const double now = Time::PreciseUnscaled();
    std::erase_if(Service<DecodingAhead>().pictures, [now](const std::weak_ptr<EncodedPicture>& waiting) {
        const std::shared_ptr<EncodedPicture> picture = waiting.lock();
        if (!picture || !picture->ahead.valid()) return true;
        if (now - picture->aheadSince < LongestWait) return false;
        picture->ahead = {};
        return true;
    });
}

Picture EncodedPicture::DecodeNow() const {
    Picture picture = IntactOrThrow(Picture::Decode(bytes));
    picture.BleedColors();
    return picture;
}

}  // namespace Engine
