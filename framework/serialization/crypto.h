#pragma once

#include <string>
#include <string_view>

namespace Fwk {

/// Encrypts short texts with AES in CBC mode, as Base64. The key has 16, 24 or 32 characters and the IV 16.
/// Any failure, other sizes included, gives the empty string.
class Crypto {
public:
    Crypto(std::string key, std::string iv) : m_Key(std::move(key)), m_Iv(std::move(iv)) {}

    std::string EncryptText(std::string_view data) const;
    std::string DecryptText(std::string_view data) const;
    /// Bytes travel as their hexadecimal text.
    std::string EncryptBinary(std::string_view buffer) const;
    std::string DecryptBinary(std::string_view buffer) const;

private:
    std::string m_Key;
    std::string m_Iv;
};

}  // namespace Fwk
