/*
 * Turns text into the Base64 form of its AES cipher and back; the binary pair sends bytes through
 * the text pair as hexadecimal digits.
 */
#include "framework/serialization/crypto.h"

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "framework/prelude.h"

namespace Fwk {
namespace {

std::string_view TrimNul(std::string_view text) {
    // For text of NULs alone `npos + 1` wraps to 0, which leaves nothing.
    return text.substr(0, text.find_last_not_of('\0') + 1);
}

}  // namespace

std::string Crypto::EncryptText(std::string_view data) const {
    const auto cipher = EncryptAes(data, m_Key, m_Iv);
    return cipher ? EncodeBase64(*cipher) : "";
}

std::string Crypto::DecryptText(std::string_view data) const {
    const auto cipher = DecodeBase64(data);
    const auto plain = cipher ? DecryptAes(*cipher, m_Key, m_Iv) : std::nullopt;
    return plain && IsValidUtf8(*plain) ? std::string(TrimNul(*plain)) : "";
}

std::string Crypto::EncryptBinary(std::string_view buffer) const {
    return EncryptText(EncodeHex(buffer));
}

std::string Crypto::DecryptBinary(std::string_view buffer) const {
    const std::string hex = DecryptText(TrimNul(buffer));
    // An odd last digit is dropped, so "4a5" decodes as "4a".
    return DecodeHex(std::string_view(hex).substr(0, hex.size() / 2 * 2)).value_or("");
}

}  // namespace Fwk
