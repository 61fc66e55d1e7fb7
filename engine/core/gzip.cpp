/*
 * Packs and unpacks gzip data in memory with zlib, and works out CRC-32 checksums. Gzip and Gunzip
 * each set up a stream and hand it to Drain, which collects the output a buffer at a time and
 * closes the stream however it returns.
 */
#include "engine/core/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace Engine {
namespace {

// Adding 16 makes zlib write, and expect, a gzip header and trailer in place of its own.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;

/// Runs `step` until the stream ends, and then `end`.
std::optional<std::string> Drain(z_stream& stream, std::string_view input, size_t maxSize, int (*step)(z_streamp),
                                 int (*end)(z_streamp)) {
    const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = uInt(input.size());
    std::string output;
    std::array<char, 1 << 14> buffer;
    while (true) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        const int status = step(&stream);
        output.append(buffer.data(), buffer.size() - stream.avail_out);
        // The size is tested before the end, so that a finished stream that came out too long is
        // refused too. Input cut short stops here as well, with Z_BUF_ERROR once `step` can make
        // no progress.
        if (output.size() > maxSize || (status != Z_OK && status != Z_STREAM_END)) return std::nullopt;
        if (status == Z_STREAM_END) return output;
    }
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    return Drain(
               stream, bytes, std::string::npos, [](z_streamp s) { return deflate(s, Z_FINISH); }, deflateEnd)
        .value();
}

std::optional<std::string> Gunzip(std::string_view packed, size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) throw std::bad_alloc();
    return Drain(stream, packed, maxSize, [](z_streamp s) { return inflate(s, Z_NO_FLUSH); }, inflateEnd);
}

// Chains over pieces: `Crc32(b, Crc32(a))` is the checksum of `a` followed by `b`.
uint32_t Crc32(std::string_view bytes, uint32_t ofBytesBefore) {
    return uint32_t(crc32_z(ofBytesBefore, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace Engine
