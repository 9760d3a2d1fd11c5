/*
 * Turns text into encrypted Base64 text and back with DES. Encrypt puts its random vector in front
 * of the cipher blocks, and TryDecrypt reads it from there to derive the same key. The iteration
 * count is not stored, so changing it makes existing values unreadable.
 */
#include "framework/foundation/preferences/des_encryption.hpp"

#include <fmt/format.h>

#include "engine/crypto/crypto.hpp"
#include "engine/text/utf8.hpp"

namespace Kavo::Security {
namespace {

using Engine::Des::BlockSize;

// The flag picks which byte of each pair is the high one: 41 00 in little-endian order gives
// 0x0041, the letter A. An odd last byte is dropped.
std::string FromUtf16(Engine::ByteView bytes, bool isBigEndian) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += bytes[i + !isBigEndian] << 8 | bytes[i + isBigEndian];
    return Engine::Utf8::FromUtf16(units);
}

// UTF-8, unless a byte-order mark says otherwise.
std::string ToText(Engine::ByteView bytes) {
    std::string_view text = Engine::AsText(bytes);
    if (text.starts_with("\xFF\xFE")) return FromUtf16(bytes.subspan(2), false);
    if (text.starts_with("\xFE\xFF")) return FromUtf16(bytes.subspan(2), true);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return Engine::Utf8::Encode(Engine::Utf8::Decode(text));
}

std::nullopt_t Refuse(std::string_view reason) {
    fmt::print("A stored value cannot be decrypted: {}.\n", reason);
    return std::nullopt;
}

}  // namespace

std::string DESEncryption::Encrypt(std::string_view plainText, std::string_view password) const {
    if (password.empty()) throw std::invalid_argument("password");
    const Engine::Bytes iv = Engine::SecureRandomBytes(BlockSize);
    const Engine::Bytes key = Engine::DeriveKey(password, iv, iterations, BlockSize);
    Engine::Bytes data = Engine::Des::Encrypt(Engine::AsBytes(plainText), key, iv);
    data.insert(data.begin(), iv.begin(), iv.end());
    return Engine::ToBase64(data);
}

std::optional<std::string> DESEncryption::TryDecrypt(std::string_view cipherText, std::string_view password) const {
    // Empty input gives none without a message, unlike the failures below.
    if (cipherText.empty() || password.empty()) return std::nullopt;
    const std::optional<Engine::Bytes> data = Engine::FromBase64(cipherText);
    if (!data) return Refuse("it is not Base64");
    // Without this check the split below could reach past the end. With 8-byte blocks, the vector
    // is bytes 0 to 7 and the cipher starts at byte 8.
    if (data->size() < BlockSize) return Refuse("it is too short");

    const Engine::ByteView iv = Engine::ByteView(*data).first(BlockSize);
    const Engine::Bytes key = Engine::DeriveKey(password, iv, iterations, BlockSize);
    const auto plain = Engine::Des::Decrypt(Engine::ByteView(*data).subspan(BlockSize), key, iv);
    if (!plain) return Refuse("it is damaged, or the secret is wrong");
    return ToText(*plain);
}

}  // namespace Kavo::Security
