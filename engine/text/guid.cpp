#include "engine/text/guid.hpp"

#include <fmt/format.h>

#include "engine/crypto/crypto.hpp"

namespace Engine {

std::string NewGuid() {
    Bytes bytes = SecureRandomBytes(16);
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // variant
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    for (const std::size_t place : {8, 13, 18, 23}) text.insert(place, 1, '-');
    return text;
}

}  // namespace Engine
