#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the IV 16; other sizes give nothing.
std::optional<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
/// Also gives nothing for a wrong length or bad padding, which is what a wrong key usually leads to.
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

/// The 20 bytes of the signature.
std::string HmacSha1(std::string_view key, std::string_view message);

/// Unpredictable bytes for identifiers and nonces. Never for logic, which has to repeat from its seed.
std::string SecureRandomBytes(size_t count);

/// Frees what the functions above keep for the calling thread. A thread of ours calls it after the work that used
/// them: the library cleans up at exit, which may come before the thread ends, and then leaves that behind.
void ReleaseCryptoThread();

}  // namespace Engine
