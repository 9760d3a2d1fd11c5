#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text that the service answers with and that the cache file holds: a line "version|language", then for each banner
// "link|picture URL" or, in the cache's form, "link|picture URL|name|version".
namespace CrossPromo {

struct BannerInfo {
    static int Compare(const BannerInfo& a, const BannerInfo& b) { return (a.index > b.index) - (a.index < b.index); }

    std::string PictureFileName() const { return std::to_string(version) + "_" + name; }

    // A plain file name: it cannot lead out of the cache's folder.
    std::string name;
    std::string originalURL;
    std::int64_t version = 0;
    // The store page; may be empty.
    std::string link;
    // Its line in the text.
    int index = 0;
    // The player has not seen it yet.
    bool isNew = false;
};

struct BannerList {
    int version = 0;
    std::vector<BannerInfo> banners;
};

// None, with a warning, for a text that is no list or is not newer than `dataVersion`. A bad line is left out.
// `local` says that the text is the cache's.
std::optional<BannerList> ParseBannerList(std::string_view text, bool local, std::int64_t dataVersion);

// The cache file's bytes are UTF-16, little-endian, with a byte-order mark.
std::string EncodeCacheFile(std::int64_t dataVersion, std::string_view language, std::span<const BannerInfo> banners);
// None, with a warning, for broken UTF-16.
std::optional<std::string> DecodeCacheFile(std::string_view bytes);

}  // namespace CrossPromo
