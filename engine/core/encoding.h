#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text is UTF-8, and bytes are held in strings too. What decodes gives nothing for malformed input.
namespace Engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);
/// Skips white space.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Upper case, two digits a byte.
std::string EncodeHex(std::string_view bytes);
std::optional<std::string> DecodeHex(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~".
std::string EncodeUrl(std::string_view text);
/// Leaves a "+" and a malformed escape as they are.
std::string DecodeUrl(std::string_view text);

/// Changes the ASCII letters only.
std::string ToLower(std::string_view text);

bool IsValidUtf8(std::string_view text);
/// These turn what is malformed into the replacement character.
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);

/// Little-endian, without a byte-order mark.
std::string EncodeUtf16Bytes(std::string_view text);
std::optional<std::string> DecodeUtf16Bytes(std::string_view bytes);

}  // namespace Engine
