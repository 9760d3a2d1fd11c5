/*
 * Checks the Base64, key derivation and DES code against known results, and that malformed input
 * gives an empty result instead of wrong bytes.
 */
#include "engine/crypto/crypto.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

std::string Hex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

TEST(Base64, WritesAndReadsEveryPadding) {
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        EXPECT_EQ(AsText(FromBase64(text).value()), plain);
    }
    // White space before, between and after the groups is skipped: "Zm9v" gives "foo" and "Yg=="
    // gives "b".
    EXPECT_EQ(AsText(FromBase64(" Zm9v\r\nYg== ").value()), "foob");
}

TEST(Base64, RefusesOtherTexts) {
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9-", "Zm\xC3\xA4"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Crypto, DerivesThePublishedKey) {
    EXPECT_EQ(Hex(DeriveKey("password", AsBytes("salt"), 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

TEST(Crypto, DesMatchesThePublishedExampleAndChecksItsPadding) {
    const Bytes key{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    const Bytes iv{0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};
    const Bytes cipher = Des::Encrypt(AsBytes("Now is the time for all "), key, iv);

    EXPECT_THAT(Hex(cipher), testing::StartsWith("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    EXPECT_EQ(AsText(Des::Decrypt(cipher, key, iv).value()), "Now is the time for all ");
    // The 24 plain bytes fill three blocks, so the padding adds a fourth. Cut to 24 bytes, the
    // text ends in a space where padding is expected, and 31 bytes are no whole number of blocks.
    for (std::size_t size : {0, 24, 31}) EXPECT_FALSE(Des::Decrypt(ByteView(cipher).first(size), key, iv)) << size;
}

}  // namespace
}  // namespace Engine
