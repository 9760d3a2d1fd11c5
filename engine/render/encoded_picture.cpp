/*
 * Checks a picture's header at once and decodes the pixels later, on demand or ahead of time on
 * another thread. The constructor refuses a bad header; Decode takes the result of DecodeAhead if
 * there is one and otherwise does the work itself. A shared list of weak pointers lets
 * ForgetStaleDecodes find results that were not collected, without keeping their pictures alive.
 */
#include "engine/render/encoded_picture.hpp"

#include <fmt/format.h>

#include <optional>

#include "engine/core/application.hpp"
#include "engine/core/notices.hpp"
#include "engine/core/time.hpp"
#include "engine/crypto/crypto.hpp"

namespace Engine {
namespace {

// Long enough for the first screen, which is what decoding ahead is for.
constexpr double LongestWait = 30;

struct DecodingAhead {
    std::vector<std::weak_ptr<EncodedPicture>> pictures;
};

PlayerWords WhatIsWrong(const PictureHeader& header) {
    const auto [width, height] = header.size;
    constexpr int Largest = Picture::LargestSide;
    switch (header.fault) {
        case PictureFault::Unreadable:
            return {"the file is not a PNG or JPEG that the game can read",
                    "Die Datei ist kein PNG oder JPEG, das das Spiel lesen kann"};
        case PictureFault::Overstated:
            return {fmt::format("the file claims {} by {} pixels, but holds too little for them", width, height),
                    fmt::format("Die Datei gibt {} mal {} Pixel an, enthält aber zu wenig dafür", width, height)};
        case PictureFault::TooLarge:
            return {fmt::format("at {} by {} pixels, it is larger than the {} by {} that the game draws", width, height,
                                Largest, Largest),
                    fmt::format("Mit {} mal {} Pixeln ist es größer als die {} mal {}, die das Spiel zeichnet", width,
                                height, Largest, Largest)};
        default: return {"the file is damaged", "Die Datei ist beschädigt"};
    }
}

PlayerError Refusal(const std::string& path, const PictureHeader& header) {
    const PlayerWords why = WhatIsWrong(header);
    return PlayerError({fmt::format("The picture in \"{}\" cannot be shown: {}.", path, why.english),
                        fmt::format("Das Bild in „{}“ kann nicht gezeigt werden: {}.", path, why.german)});
}

PictureSize SizeOrThrow(std::span<const std::uint8_t> file, const std::string& path) {
    const PictureHeader header = Picture::Inspect(file);
    if (header.fault != PictureFault::None) throw Refusal(path, header);
    return header.size;
}

}  // namespace

// The parameter has been moved from by the time the size is read, so the check names the file
// through the member, which is initialised before `size`.
EncodedPicture::EncodedPicture(std::span<const std::uint8_t> file, std::string path)
    : bytes(file.begin(), file.end()), path(std::move(path)), size(SizeOrThrow(file, this->path)) {}

Handle<Texture> EncodedPicture::MakeTexture(std::shared_ptr<EncodedPicture> picture, bool mipmaps) {
    // The lambda shares ownership, so the file's bytes last as long as the function that decodes
    // them.
    const auto decode = [picture] { return picture->Decode(); };
    return Texture::Create(picture->size, decode, mipmaps);
}

Picture EncodedPicture::Decode() {
    if (isDamaged) return {size.width, size.height};
    try {
        // `get` waits for the thread, rethrows its error here and leaves the future invalid, so a
        // later call decodes afresh.
        return ahead.valid() ? ahead.get() : DecodeNow();
    } catch (const PlayerError&) {
        isDamaged = true;
        throw;
    }
}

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
        // Letting go of a future from std::async waits for its thread, so this blocks if the
        // decoding is still running.
        picture->ahead = {};
        return true;
    });
}

// Runs on the caller's thread or on the one that DecodeAhead starts, so it only reads members that
// stay fixed after construction; setting isDamaged is left to Decode.
Picture EncodedPicture::DecodeNow() const {
    std::optional<Picture> picture = Picture::Decode(bytes);
    if (!picture) throw Refusal(path, {size, PictureFault::Damaged});
    picture->BleedColors();
    return std::move(*picture);
}

}  // namespace Engine
