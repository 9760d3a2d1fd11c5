/*
 * Stamps version and variant bits into 16 bytes, random or from an MD5 digest, and writes them as
 * hyphenated text.
 */
#include "engine/text/guid.hpp"

#include <fmt/format.h>

#include "engine/crypto/crypto.hpp"

namespace Engine {
namespace {

std::string GuidText(Bytes bytes, int version) {
    bytes[6] = (bytes[6] & 0x0f) | version << 4;
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // variant
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Each place counts the hyphens already inserted, so the order must stay ascending.
    for (const std::size_t place : {8, 13, 18, 23}) text.insert(place, 1, '-');
    return text;
}

}  // namespace

std::string NewGuid() { return GuidText(SecureRandomBytes(16), 4); }

std::string GuidFromName(std::string_view name) {
    const auto digest = Md5(AsBytes(name));
    return GuidText({digest.begin(), digest.end()}, 3);
}

}  // namespace Engine
