#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
// White space is ignored. None for a text that is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

std::array<std::uint8_t, 16> Md5(ByteView bytes);
// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, std::size_t size);
// From the system's secure generator, not the game's.
Bytes SecureRandomBytes(std::size_t count);

// DES in CBC mode with PKCS#7 padding. A key and an initialisation vector are one block each.
namespace Des {

constexpr std::size_t BlockSize = 8;

Bytes Encrypt(ByteView plain, ByteView key, ByteView iv);
// None unless the data is whole blocks that end in valid padding.
std::optional<Bytes> Decrypt(ByteView cipher, ByteView key, ByteView iv);

}  // namespace Des
}  // namespace Engine
