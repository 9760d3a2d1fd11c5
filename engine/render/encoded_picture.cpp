#include "engine/render/encoded_picture.hpp"

#include <stdexcept>

#include "engine/crypto/crypto.hpp"

namespace Engine {
namespace {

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

void EncodedPicture::DecodeAhead() { ahead = std::async(std::launch::async, &EncodedPicture::DecodeNow, this); }

Picture EncodedPicture::DecodeNow() const {
    Picture picture = IntactOrThrow(Picture::Decode(bytes));
    picture.BleedColors();
    return picture;
}

}  // namespace Engine
