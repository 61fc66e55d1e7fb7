#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::string Gzip(std::string_view bytes);
/// Gives nothing for a stream that is damaged or cut short, or that would unpack to more than `maxSize` bytes.
std::optional<std::string> Gunzip(std::string_view packed, size_t maxSize);

uint32_t Crc32(std::string_view bytes, uint32_t ofBytesBefore = 0);

}  // namespace Engine
