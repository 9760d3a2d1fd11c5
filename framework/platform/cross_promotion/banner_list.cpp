/*
 * Turns the text of a banner list into records and back. ParseBannerList first judges the text as
 * a whole, by its size, heading and version, then reads it line by line: a bad heading rejects the
 * list, a bad line costs one banner. The server's text and the cache's go through the same parser;
 * DecodeCacheFile only has to turn the cache's bytes into text first.
 */
#include "framework/platform/cross_promotion/banner_list.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/text/format.hpp"
#include "engine/text/utf8.hpp"

namespace CrossPromo {

namespace Log = Engine::Log;
namespace Utf8 = Engine::Utf8;

namespace {

constexpr std::size_t ShortestList = 5;
// Leaves room for the version in a file system's 255 bytes.
constexpr std::size_t LongestName = 200;
constexpr std::string_view ByteOrderMark = "\uFEFF";

std::nullopt_t Reject(std::string_view reason) {
    Log::Warning(fmt::format("CrossPromo: {}", reason));
    return std::nullopt;
}

std::nullopt_t SkipLine(std::string_view reason) {
    Log::Info(fmt::format("CrossPromo: {}", reason));
    return std::nullopt;
}

bool IsPlainFileName(std::string_view name) {
    // Unsigned, so that the bytes of a non-ASCII character do not count as negative and so below a
    // space.
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return !name.empty() && name.size() <= LongestName && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

std::optional<BannerInfo> NamedBanner(std::string name, std::string_view versionText, bool isNew) {
    const std::optional<std::int64_t> version = Engine::ParseInt64(versionText);
    if (!version) return SkipLine("a banner's version is no number");
    if (!IsPlainFileName(name)) return SkipLine("a banner's name is no plain file name");
    return BannerInfo{.name = std::move(name), .version = *version, .isNew = isNew};
}

// The URL ends in "/name?version".
std::optional<BannerInfo> BannerFromUrl(std::string_view originalUrl) {
    if (originalUrl.empty()) return SkipLine("empty banner url!");
    // Each "png" in the copy changes, not only the ending. The copy gives just the name and
    // version; ParseBanner keeps the address as it came.
    const std::string url = Utf8::Replace(originalUrl, "png", "jpg");
    const std::size_t slash = url.rfind('/');
    const std::size_t questionMark = url.rfind('?');
    // Without a slash, npos is greater than every real position, so this catches that case too.
    if (questionMark == std::string::npos || slash > questionMark) {
        return SkipLine("(indexLastSlash < 0) || (indexQuestionMark < 0)");
    }
    // "a/b.png?12" gives the name "b.jpg" and version 12.
    return NamedBanner(url.substr(slash + 1, questionMark - slash - 1), url.substr(questionMark + 1), true);
}

std::optional<BannerInfo> ParseBanner(std::string_view line, int index) {
    std::vector<std::string> fields = Utf8::Split(Utf8::Trim(line), "|");
    // A line of one field gets an empty URL, which BannerFromUrl turns down.
    if (fields.size() < 2) fields.resize(2);
    // Exactly two fields are the server's form, and new; more are the cache's, whose version falls
    // back to 0 when missing.
    std::optional<BannerInfo> banner = fields.size() == 2
                                           ? BannerFromUrl(fields[1])
                                           : NamedBanner(fields[2], fields.size() > 3 ? fields[3] : "0", false);
    if (!banner) return std::nullopt;
    banner->link = Utf8::Trim(fields[0]);
    banner->originalURL = fields[1];
    banner->index = index;
    return banner;
}

// Malformed characters are replaced here, so that a name is the same when it comes back from the cache.
std::vector<std::string> LinesOf(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return Utf8::Split(Utf8::Replace(Utf8::Encode(Utf8::Decode(text)), "\r", ""), "\n");
}

}  // namespace

std::optional<BannerList> ParseBannerList(std::string_view text, bool local, std::int64_t dataVersion) {
    const std::string source = local ? "local" : "server";
    if (text.size() < ShortestList || text.find("<html>") != std::string::npos) return Reject(source + " data empty");
    const std::vector<std::string> lines = LinesOf(text);
    if (lines.size() < 2) return Reject(source + " data lines missing");

    const std::vector<std::string> heading = Utf8::Split(lines.front(), "|");
    const std::optional<int> version = Engine::ParseInt(heading.front());
    if (!version) return Reject(source + " data version is no number");
    // Equal is not newer: with dataVersion 7, a list of version 7 is refused and one of 8 is read.
    if (*version <= dataVersion) return Reject("versionNew <= dataVersion!");
    Log::Warning(
        fmt::format("CrossPromo: versionNew ({}) > dataVersion ({})! - continue with banners", *version, dataVersion));
    if (local && heading.size() < 2) Log::Warning("CrossPromo: language missing in savefile!");

    BannerList list{*version};
    for (int index = 1; index < std::ssize(lines); ++index) {
        if (lines[index].empty()) continue;
        if (auto banner = ParseBanner(lines[index], index)) list.banners.push_back(std::move(*banner));
    }
    return list;
}

std::string EncodeCacheFile(std::int64_t dataVersion, std::string_view language, std::span<const BannerInfo> banners) {
    // isNew is not written, so a banner read back counts as seen.
    std::string text = fmt::format("{}{}|{}\n", ByteOrderMark, dataVersion, language);
    for (const BannerInfo& banner : banners) {
        text += fmt::format("{}|{}|{}|{}\n", banner.link, banner.originalURL, banner.name, banner.version);
    }
    std::string bytes;
    // The low byte goes first, so the mark U+FEFF is written as FF FE.
    for (const char16_t unit : Utf8::ToUtf16(text)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return bytes;
}

std::optional<std::string> DecodeCacheFile(std::string_view bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    }
    std::string text = Utf8::FromUtf16(units);
    // Unpaired surrogates do not survive the way to UTF-8 and back, so a difference shows broken
    // input; an odd last byte was left out by the loop.
    if (bytes.size() % 2 != 0 || Utf8::ToUtf16(text) != units) return Reject("local data is not UTF-16");
    return text;
}

}  // namespace CrossPromo
