#include "tests/support/hostile_files.hpp"

#include <cstdint>
#include <string_view>

#include "engine/storage/files.hpp"
#include "tests/support/test_sound.hpp"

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

// A cyclic check that starts from zero and takes each byte from its highest bit, as Ogg's and FLAC's do.
template <typename Sum>
Sum CheckFromHighestBit(std::string_view bytes, Sum polynomial) {
    constexpr int Bits = 8 * sizeof(Sum);
    constexpr Sum Top = Sum{1} << (Bits - 1);
    Sum sum = 0;
    for (const unsigned char byte : bytes) {
        sum ^= static_cast<Sum>(Sum{byte} << (Bits - 8));
        for (int bit = 0; bit < 8; ++bit) sum = static_cast<Sum>(sum & Top ? sum << 1 ^ polynomial : sum << 1);
    }
    return sum;
}

std::uint32_t OggChecksum(std::string_view bytes) { return CheckFromHighestBit<std::uint32_t>(bytes, 0x04C11DB7); }

bool IsFlacFrameSync(std::string_view bytes, std::size_t at) {
    return at + 1 < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF &&
           (static_cast<unsigned char>(bytes[at + 1]) & 0xFE) == 0xF8;
}

std::size_t NextFlacFrame(std::string_view bytes, std::size_t from) {
    while (from < bytes.size() && !IsFlacFrameSync(bytes, from)) ++from;
    return from;
}

// A frame's header up to its check: four bytes, the frame's number in one to seven bytes as UTF-8 codes it, and the
// block size and rate where the first bytes say that they follow.
std::size_t FlacFrameHeaderLength(std::string_view frame) {
    constexpr std::size_t Fixed = 4;
    if (frame.size() <= Fixed) return frame.size();
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(frame[at]); };
    std::size_t number = 1;
    if (byte(Fixed) & 0x80) {
        while (number < 7 && byte(Fixed) & 0x80 >> number) ++number;
    }
    const unsigned sizeCode = byte(2) >> 4, rateCode = byte(2) & 0xF;
    const std::size_t size = sizeCode == 6 ? 1 : sizeCode == 7 ? 2 : 0;
    const std::size_t rate = rateCode == 12 ? 1 : rateCode == 13 || rateCode == 14 ? 2 : 0;
    return Fixed + number + size + rate;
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

std::string ProgressiveJpegThatNeedsTooMuchToDecode() {
    constexpr std::uint32_t Side = 4096, Blocks = 3 * (Side / 8) * (Side / 8);
    const std::string quantization = "\xFF\xDB\0\x43\0"s + std::string(64, '\x01');
    const std::string frame =
        "\xFF\xC2\0\x11\x08"s + BigEndian(Side, 2) + BigEndian(Side, 2) + "\x03\x01\x11\0\x02\x11\0\x03\x11\0"s;
    // One code of one bit, for a difference of nothing.
    const std::string codes = "\xFF\xC4\0\x14\0\x01"s + std::string(15, '\0') + "\0"s;
    // The first scan of the DC coefficients of all three components.
    const std::string scan = "\xFF\xDA\0\x0C\x03\x01\0\x02\0\x03\0\0\0\0"s;
    return "\xFF\xD8"s + quantization + frame + codes + scan + std::string(Blocks / 8, '\0') + "\xFF\xD9";
}

std::string OggAtAnImpossibleRate() {
    std::string ogg = Engine::Files::Read(NESTWELL_SOURCE_DIR "/content/sounds/click.ogg").value();
    // The first page holds the identification header alone, in one segment. Its rate follows its type, name, version
    // and channels.
    constexpr std::size_t FirstPacket = 28, Rate = 12;
    PutLittleEndian(ogg, FirstPacket + Rate, 2'147'483'647);
    return WithOggChecksumsMended(ogg);
}

std::string WavAtAnImpossibleRate() {
    std::string wav = Tone(0.1f);
    constexpr std::size_t Rate = 24;
    PutLittleEndian(wav, Rate, 2'147'483'647);
    return wav;
}

std::string FlacAtAnImpossibleRate() {
    std::string flac = Engine::Files::Read(NESTWELL_SOURCE_DIR "/tests/fixtures/sounds/tone-24.flac").value();
    // The stream's description comes first, and its rate takes the 20 bits after its block and frame sizes.
    constexpr std::size_t Rate = 18;
    flac[Rate] = flac[Rate + 1] = '\xFF';
    flac[Rate + 2] = static_cast<char>(flac[Rate + 2] | 0xF0);
    return flac;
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

namespace Testing {

// Each frame is taken to end where the next one starts, which damage may move.
std::string WithFlacChecksumsMended(std::string flac) {
    constexpr std::size_t Marker = 4, BlockHeader = 4, FrameCheck = 2;
    std::size_t at = Marker;
    for (bool isLast = false; !isLast; at += BlockHeader + (ReadBigEndian(flac, at) & 0xFFFFFF)) {
        if (at + BlockHeader > flac.size()) return flac;
        isLast = static_cast<unsigned char>(flac[at]) & 0x80;
    }
    for (std::size_t frame = NextFlacFrame(flac, at); frame < flac.size();) {
        const std::size_t next = NextFlacFrame(flac, frame + 2);
        const std::size_t header = FlacFrameHeaderLength(std::string_view(flac).substr(frame, next - frame));
        if (header + 1 + FrameCheck <= next - frame) {
            flac[frame + header] = static_cast<char>(
                CheckFromHighestBit<std::uint8_t>(std::string_view(flac).substr(frame, header), 0x07));
            const std::size_t check = next - FrameCheck;
            const std::uint16_t sum =
                CheckFromHighestBit<std::uint16_t>(std::string_view(flac).substr(frame, check - frame), 0x8005);
            flac.replace(check, FrameCheck, BigEndian(sum, FrameCheck));
        }
        frame = next;
    }
    return flac;
}

}  // namespace Testing
