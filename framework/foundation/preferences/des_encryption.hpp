#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kavo::Security {

class IEncryption {
public:
    virtual ~IEncryption() = default;

    virtual std::string Encrypt(std::string_view plainText, std::string_view secret) const = 0;
    virtual std::optional<std::string> TryDecrypt(std::string_view cipherText, std::string_view secret) const = 0;
};

// The text form is the Base64 of a random initialisation vector followed by the cipher blocks. The key is derived from
// the secret, salted with that vector. It keeps a value from casual eyes, and no more.
class DESEncryption final : public IEncryption {
public:
    // Throws std::invalid_argument for an empty secret.
    std::string Encrypt(std::string_view plainText, std::string_view password) const override;
    std::optional<std::string> TryDecrypt(std::string_view cipherText, std::string_view password) const override;

private:
    static constexpr int iterations = 10;
};

}  // namespace Kavo::Security
