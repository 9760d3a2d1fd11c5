#pragma once

#include <future>
#include <memory>

#include "engine/render/texture.hpp"

namespace Engine {

// A PNG or JPEG file in memory, of which only the size has been read.
class EncodedPicture : public std::enable_shared_from_this<EncodedPicture> {
public:
    // Throws when the bytes do not begin as a picture does.
    explicit EncodedPicture(std::span<const std::uint8_t> file);

    // A texture that decodes the picture whenever it needs the pixels.
    static Handle<Texture> MakeTexture(std::shared_ptr<EncodedPicture> picture, bool mipmaps = true);

    PictureSize Size() const { return size; }

    // The pixels with their colours bled, ready to be a texture's. Throws when the file is damaged.
    Picture Decode();
    // Starts the work of the next Decode on another thread. The pixels wait for half a minute at most, then they go.
    void DecodeAhead();
    // Lets go of the pixels that have waited too long.
    static void ForgetStaleDecodes();

private:
    Picture DecodeNow() const;

    std::vector<std::uint8_t> bytes;
    PictureSize size;
    double aheadSince = 0;
    // Last, so that the thread has ended before the bytes go.
    std::future<Picture> ahead;
};

}  // namespace Engine
