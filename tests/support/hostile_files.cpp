#include "tests/support/hostile_files.hpp"

#include <cstdint>
#include <string_view>

#include "engine/storage/files.hpp"

namespace Testing {
namespace {

using namespace std::string_literals;

std::string BigEndian(std::uint32_t value, int size = 4) {
    std::string bytes;
    for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) { bytes.replace(at, 4, BigEndian(value)); }

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t PngChecksum(std::string_view bytes) {
    std::uint32_t sum = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) sum = sum & 1 ? sum >> 1 ^ 0xEDB88320 : sum >> 1;
    }
    return ~sum;
}

std::uint32_t OggChecksum(std::string_view bytes) {
    std::uint32_t sum = 0;
    for (const unsigned char byte : bytes) {
        sum ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum & 0x80000000 ? sum << 1 ^ 0x04C11DB7 : sum << 1;
    }
    return sum;
}

std::string PngChunk(const std::string& type, const std::string& data) {
    return BigEndian(data.size()) + type + data + BigEndian(PngChecksum(type + data));
}

}  // namespace

std::string PngThatClaimsTooMuch() {
    const std::string header = BigEndian(8192) + BigEndian(8192) + "\x10\x06\0\0\0"s;
    // How a compressor begins many zeros.
    const std::string pixels = "\x78\xDA\xED\xC1\x31\x01\0\0\0\xC2\xA0\xF5"s;
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", pixels) + PngChunk("IEND", "");
}

std::string JpegWithTooManyCodes() {
    // One component of 8 by 8 pixels.
    const std::string frame = "\xFF\xC0\0\x0B\x08\0\x08\0\x08\x01\x01\x11\0"s;
    // Counts of 17 codes for each of the 16 lengths, followed by fewer symbols than that.
    const std::string codes = std::string(1, '\0') + std::string(16, '\x11') + std::string(50, '\x01');
    const std::string scan = "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0"s;
    return "\xFF\xD8"s + frame + "\xFF\xC4" + BigEndian(2 + codes.size(), 2) + codes + scan + "\xFF\xD9";
}

std::string OggAtAnImpossibleRate() {
    std::string ogg = Engine::Files::Read(NESTWELL_SOURCE_DIR "/content/sounds/click.ogg").value();
    // The first page holds the identification header alone, in one segment. Its rate follows its type, name, version
    // and channels.
    constexpr std::size_t FirstPacket = 28, Rate = 12;
    PutLittleEndian(ogg, FirstPacket + Rate, 2'147'483'647);
    return WithOggChecksumsMended(ogg);
}

std::string WithPngChecksumsMended(std::string png) {
    constexpr std::size_t Signature = 8, Framing = 12;
    for (std::size_t at = Signature; at + Framing <= png.size();) {
        const std::size_t length = ReadBigEndian(png, at);
        if (length > png.size() - at - Framing) break;
        PutBigEndian(png, at + 8 + length, PngChecksum(std::string_view(png).substr(at + 4, 4 + length)));
        at += Framing + length;
    }
    return png;
}

std::string WithOggChecksumsMended(std::string ogg) {
    constexpr std::size_t SegmentCount = 26, Segments = 27, Checksum = 22;
    for (std::size_t page = ogg.find("OggS"); page != std::string::npos && ogg.size() - page > Segments;) {
        const std::size_t header = Segments + static_cast<unsigned char>(ogg[page + SegmentCount]);
        std::size_t size = header;
        for (std::size_t segment = Segments; segment < header && page + segment < ogg.size(); ++segment) {
            size += static_cast<unsigned char>(ogg[page + segment]);
        }
        if (size > ogg.size() - page) break;
        PutLittleEndian(ogg, page + Checksum, 0);
        PutLittleEndian(ogg, page + Checksum, OggChecksum(std::string_view(ogg).substr(page, size)));
        page = ogg.find("OggS", page + size);
    }
    return ogg;
}

}  // namespace Testing
