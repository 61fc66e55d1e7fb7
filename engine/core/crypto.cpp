/*
 * Wraps OpenSSL's AES-CBC, HMAC-SHA1 and random generator for strings that hold raw bytes. Both
 * AES directions run through one helper, which picks the cipher by key length and reports failure
 * as an empty optional; the signature and random functions throw instead. What OpenSSL keeps for a
 * thread stays until that thread calls the release function.
 */
#include "engine/core/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constexpr size_t AES_BLOCK_BYTES = 16;

// An empty view may hold a null pointer, so a valid address stands in for it, used with a length
// of zero.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    const EVP_CIPHER* cipher = AesFor(key);
    // OpenSSL takes the key and IV as bare pointers and reads as many bytes as the cipher needs,
    // so both sizes are settled first.
    if (!cipher || iv.size() != AES_BLOCK_BYTES) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds at most one block. Encrypting 20 bytes gets a 36-byte buffer: Update writes 16,
    // Final puts 16 more after them, and the resize below cuts it to 32.
    std::string output(input.size() + AES_BLOCK_BYTES, '\0');
    int body = 0, tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(size_t(body + tail));
    return output;
}

}  // namespace

std::optional<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(plain, key, iv, true);
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(cipher, key, iv, false);
}

std::string HmacSha1(std::string_view key, std::string_view message) {
    std::string signature(SHA_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha1(), In(key), int(key.size()), In(message), message.size(), Out(signature), nullptr)) {
        throw std::runtime_error("HMAC-SHA1 is not available");
    }
    return signature;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Failure can also be -1, which would pass as true, hence the comparison with 1.
    if (RAND_bytes(Out(bytes), int(count)) != 1) throw std::runtime_error("the system has no random bytes to give");
    return bytes;
}

void ReleaseCryptoThread() {
    OPENSSL_thread_stop();
}

}  // namespace Engine
