#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/render/texture.hpp"

namespace Engine {

// A PNG or JPEG file in memory, of which only the header has been read. Its failures are PlayerErrors that name the
// file by its path in the content.
class EncodedPicture : public std::enable_shared_from_this<EncodedPicture> {
public:
    // Throws when the header is not a picture's, or when it declares what is not to be decoded.
    EncodedPicture(std::span<const std::uint8_t> file, std::string path);

    // A texture that decodes the picture whenever it needs the pixels.
    static Handle<Texture> MakeTexture(std::shared_ptr<EncodedPicture> picture, bool mipmaps = true);

    PictureSize Size() const { return size; }

    // The pixels with their colours bled, ready to be a texture's. Throws when the file is damaged, once; then gives
    // invisible pixels.
    Picture Decode();
    // Starts the work of the next Decode on another thread. The pixels wait for half a minute at most, then they go.
    void DecodeAhead();
    // Lets go of the pixels that have waited too long.
    static void ForgetStaleDecodes();

private:
    Picture DecodeNow() const;

    std::vector<std::uint8_t> bytes;
    std::string path;
    PictureSize size;
    bool isDamaged = false;
    double aheadSince = 0;
    // Last, so that the thread has ended before the bytes go.
    std::future<Picture> ahead;
};

}  // namespace Engine
