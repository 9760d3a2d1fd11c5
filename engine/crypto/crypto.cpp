/*
 * Wraps OpenSSL in calls that take views of bytes and return owned containers. Data that cannot be
 * decoded, such as text that is not Base64 or cipher text with bad padding, comes back as an empty
 * optional; other failures throw. Sizes that the library takes as int go through Length first.
 */
#include "engine/crypto/crypto.hpp"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// The wrapped calls report success as 1, while a failure may be 0 or negative, so anything but 1
// throws.
void Require(int status, std::string_view operation) {
    if (status != 1) throw std::runtime_error(fmt::format("{} failed.", operation));
}

// The library counts in ints, and its results are up to a third longer than their input.
int Length(std::size_t size) {
    // Half the range leaves room for the growth: the longest input let through, 1,073,741,823
    // bytes, becomes 1,431,655,764 characters of Base64, which an int still holds.
    if (size > INT_MAX / 2) throw std::length_error("The data is too long.");
    return static_cast<int>(size);
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

enum class Direction { Decrypt, Encrypt };

std::optional<Bytes> RunDes(Direction direction, ByteView input, ByteView key, ByteView iv) {
    if (key.size() != Des::BlockSize || iv.size() != Des::BlockSize)
        throw std::invalid_argument("A DES key and its initialisation vector are 8 bytes each.");

    // Triple DES with one key three times is single DES, and needs no legacy provider on the device.
    std::array<std::uint8_t, 3 * Des::BlockSize> tripleKey;
    for (std::size_t i = 0; i < tripleKey.size(); ++i) tripleKey[i] = key[i % Des::BlockSize];

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    Require(EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, tripleKey.data(), iv.data(),
                              direction == Direction::Encrypt),
            "DES");

    // Padding adds 1 to 8 bytes, so 16 bytes of plain text fill all 24, and an empty one still
    // gives 8.
    Bytes output(input.size() + Des::BlockSize);
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), Length(input.size())), "DES");
    // When decrypting, a partial block or wrong padding shows here. The error queue is emptied so
    // that a later call does not find this expected failure in it.
    if (EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // library also writes a terminating zero, which lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), Length(bytes.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library's decoder takes padding anywhere and counts it as data.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.size() % 4 != 0 || !std::all_of(digits.begin(), digits.end() - padding, IsBase64Digit))
        return std::nullopt;

    // Padding is decoded as zeros and cut off afterwards: "QQ==" gives 3 bytes, less 2, which
    // leaves 1.
    Bytes bytes(digits.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), Length(digits.size())) < 0) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::array<std::uint8_t, 16> Md5(ByteView bytes) {
    std::array<std::uint8_t, 16> digest;
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, std::size_t size) {
    Bytes key(size);
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password.size()), salt.data(), Length(salt.size()),
                                   iterations, Length(size), key.data()),
            "PBKDF2");
    return key;
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    // A failure throws, so the caller never gets the zeros that the vector starts with.
    Require(RAND_bytes(bytes.data(), Length(count)), "Drawing random bytes");
    return bytes;
}

Bytes Des::Encrypt(ByteView plain, ByteView key, ByteView iv) {
    return RunDes(Direction::Encrypt, plain, key, iv).value();
}

std::optional<Bytes> Des::Decrypt(ByteView cipher, ByteView key, ByteView iv) {
    return RunDes(Direction::Decrypt, cipher, key, iv);
}

}  // namespace Engine
