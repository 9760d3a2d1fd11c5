#include "engine/render/encoded_picture.hpp"

#include <stdexcept>

#include "engine/crypto/crypto.hpp"

namespace Engine {
namespace {

template <class T>
T IntactOrThrow(std::optional<T> read) {
    if (!read) throw std::runtime_error("it is neither PNG nor JPEG, or it is damaged");
    return std::move(*read);
}

}  // namespace

EncodedPicture::EncodedPicture(std::string bytes)
    : bytes(std::move(bytes)), size(IntactOrThrow(Picture::Measure(AsBytes(this->bytes)))) {}

Picture EncodedPicture::Decode() { return ahead.valid() ? ahead.get() : DecodeNow(); }

void EncodedPicture::DecodeAhead() { ahead = std::async(std::launch::async, &EncodedPicture::DecodeNow, this); }

Picture EncodedPicture::DecodeNow() const {
    Picture picture = IntactOrThrow(Picture::Decode(AsBytes(bytes)));
    picture.BleedColors();
    return picture;
}

}  // namespace Engine
