#include "engine/render/jpeg.hpp"

// The library's header needs FILE and size_t declared first.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <optional>

namespace Engine::Jpeg {
namespace {

// Encoders write about ten; each scan is another pass over the whole picture.
constexpr int MostScans = 100;
// Each block of each component is coded, in at least one bit, before the file can end.
constexpr std::uint64_t LeastBitsPerBlock = 1;
constexpr std::size_t FirstOutput = 64 << 10;
// As much again as the pixels of the largest picture drawn. A progressive file keeps every coefficient of the
// picture, and a few bits of data per block can make that more than the pixels themselves.
constexpr long MostLibraryMemory = long{Picture::LargestSide} * Picture::LargestSide * sizeof(Color32);

// The library reports a failure by calling back, and a codec leaves through longjmp to the function that called the
// library. So each such function sets the way back first, and holds nothing in its frame that needs destroying.
struct JpegFailure {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void LeaveJpeg(j_common_ptr codec) { std::longjmp(reinterpret_cast<JpegFailure*>(codec->err)->back, 1); }

// A warning tells of damaged data, which the library would paper over.
void RefuseWarnings(j_common_ptr codec, int level) {
    if (level < 0) LeaveJpeg(codec);
}

void LimitScans(j_common_ptr codec) {
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > MostScans) LeaveJpeg(codec);
}

jpeg_error_mgr* Failing(JpegFailure& failure) {
    jpeg_std_error(&failure.manager);
    failure.manager.error_exit = LeaveJpeg;
    failure.manager.emit_message = RefuseWarnings;
    return &failure.manager;
}

struct JpegDecoder {
    JpegDecoder() = default;
    JpegDecoder(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&codec); }

    JpegFailure failure;
    jpeg_progress_mgr progress{.progress_monitor = LimitScans};
    jpeg_decompress_struct codec{.err = Failing(failure)};
};

bool ReadHeader(JpegDecoder& jpeg, std::span<const std::uint8_t> bytes) {
    if (setjmp(jpeg.failure.back)) return false;
    jpeg_create_decompress(&jpeg.codec);
    jpeg.codec.mem->max_memory_to_use = MostLibraryMemory;
    jpeg.codec.progress = &jpeg.progress;
    jpeg_mem_src(&jpeg.codec, bytes.data(), bytes.size());
    return jpeg_read_header(&jpeg.codec, TRUE) == JPEG_HEADER_OK;
}

// The pixels are made once the library has what it needs, which it may refuse.
bool ReadPixels(JpegDecoder& jpeg, std::optional<Picture>& picture) {
    if (setjmp(jpeg.failure.back)) return false;
    jpeg.codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg.codec);
    if (jpeg.codec.output_width != jpeg.codec.image_width || jpeg.codec.output_height != jpeg.codec.image_height) {
        return false;
    }
    picture.emplace(static_cast<int>(jpeg.codec.output_width), static_cast<int>(jpeg.codec.output_height));
    while (jpeg.codec.output_scanline < jpeg.codec.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&picture->At(0, picture->Height() - 1 - jpeg.codec.output_scanline));
        jpeg_read_scanlines(&jpeg.codec, &row, 1);
    }
    jpeg_finish_decompress(&jpeg.codec);
    return true;
}

std::uint64_t BlocksOf(const jpeg_decompress_struct& codec) {
    std::uint64_t blocks = 0;
    for (const jpeg_component_info& component : std::span(codec.comp_info, codec.num_components)) {
        blocks += std::uint64_t{component.width_in_blocks} * component.height_in_blocks;
    }
    return blocks;
}

// Grows a vector as the library fills it. The codec's client data points at it.
struct JpegOutput {
    jpeg_destination_mgr manager{.init_destination = Start, .empty_output_buffer = Grow, .term_destination = End};
    std::vector<std::uint8_t> bytes;

    static JpegOutput& Of(j_compress_ptr codec) { return *static_cast<JpegOutput*>(codec->client_data); }
    static void Start(j_compress_ptr codec) {
        Of(codec).bytes.resize(FirstOutput);
        codec->dest->next_output_byte = Of(codec).bytes.data();
        codec->dest->free_in_buffer = FirstOutput;
    }
    static boolean Grow(j_compress_ptr codec) {
        std::vector<std::uint8_t>& bytes = Of(codec).bytes;
        const std::size_t full = bytes.size();
        bytes.resize(2 * full);
        codec->dest->next_output_byte = bytes.data() + full;
        codec->dest->free_in_buffer = full;
        return TRUE;
    }
    static void End(j_compress_ptr codec) {
        Of(codec).bytes.resize(Of(codec).bytes.size() - codec->dest->free_in_buffer);
    }
};

struct JpegEncoder {
    JpegEncoder() = default;
    JpegEncoder(const JpegEncoder&) = delete;
    ~JpegEncoder() { jpeg_destroy_compress(&codec); }

    JpegFailure failure;
    JpegOutput output;
    jpeg_compress_struct codec{.err = Failing(failure)};
};

bool WritePixels(JpegEncoder& jpeg, const Picture& picture, int quality) {
    if (setjmp(jpeg.failure.back)) return false;
    jpeg_create_compress(&jpeg.codec);
    jpeg.codec.client_data = &jpeg.output;
    jpeg.codec.dest = &jpeg.output.manager;
    jpeg.codec.image_width = picture.Width();
    jpeg.codec.image_height = picture.Height();
    jpeg.codec.input_components = sizeof(Color32);
    jpeg.codec.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg.codec);
    jpeg_set_quality(&jpeg.codec, quality, TRUE);
    jpeg_start_compress(&jpeg.codec, TRUE);
    while (jpeg.codec.next_scanline < jpeg.codec.image_height) {
        const Color32& first = picture.At(0, picture.Height() - 1 - static_cast<int>(jpeg.codec.next_scanline));
        JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(&first));
        jpeg_write_scanlines(&jpeg.codec, &row, 1);
    }
    jpeg_finish_compress(&jpeg.codec);
    return true;
}

}  // namespace

bool Begins(std::span<const std::uint8_t> bytes) { return bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

PictureHeader Inspect(std::span<const std::uint8_t> bytes) {
    JpegDecoder jpeg;
    if (!ReadHeader(jpeg, bytes)) return {.fault = PictureFault::Damaged};
    // The library refuses sides beyond 65,500.
    const PictureSize size{static_cast<int>(jpeg.codec.image_width), static_cast<int>(jpeg.codec.image_height)};
    // Arithmetic coding may take less than a bit for a block, so its data bounds nothing.
    if (jpeg.codec.arith_code) return {size, PictureFault::Unreadable};
    if (BlocksOf(jpeg.codec) * LeastBitsPerBlock > 8 * std::uint64_t{bytes.size()}) {
        return {size, PictureFault::Overstated};
    }
    if (std::max(size.width, size.height) > Picture::LargestSide) return {size, PictureFault::TooLarge};
    return {size};
}

std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, PictureSize size) {
    JpegDecoder jpeg;
    if (!ReadHeader(jpeg, bytes) || jpeg.codec.image_width != static_cast<JDIMENSION>(size.width) ||
        jpeg.codec.image_height != static_cast<JDIMENSION>(size.height)) {
        return std::nullopt;
    }
    std::optional<Picture> picture;
    if (!ReadPixels(jpeg, picture)) return std::nullopt;
    return picture;
}

std::vector<std::uint8_t> Encode(const Picture& picture, int quality) {
    JpegEncoder jpeg;
    if (!WritePixels(jpeg, picture, quality)) return {};
    return std::move(jpeg.output.bytes);
}

}  // namespace Engine::Jpeg
