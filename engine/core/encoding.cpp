/*
 * Converts between raw bytes and their Base64, hex and URL forms, and between UTF-8, UTF-16 and
 * UTF-32. The Unicode functions share two helpers, one that takes a character off the front of a
 * UTF-8 view and one that appends a character. The first reports malformed input, which the
 * validity check turns into false and the conversions into a replacement character. UTF-16 byte
 * strings go through the same conversions, so bad characters in them are replaced too.
 */
#include "engine/core/encoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Engine {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < HIGH_SURROGATE || code > 0xDFFF);
}

/// Takes one character off the front, or one byte of a malformed sequence.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
    // The smallest code that needs each number of tail bytes. Anything lower is an overlong form
    // and is refused: C0 80 would decode to 0, below 0x80.
    constexpr char32_t LEAST_BY_TAIL[] = {0, 0x80, 0x800, FIRST_PAIRED};
    const auto lead = uint8_t(text.front());
    // Only the lead byte is gone if a check below fails, so the next call resumes at the byte
    // after it and a caller's loop always advances.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < tail) return std::nullopt;
    // The mask keeps the payload bits of the lead: 5, 4 or 3 bits for 1, 2 or 3 tail bytes. E2 82
    // AC starts with 2, then becomes 0x82 and finally 0x20AC.
    char32_t code = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < LEAST_BY_TAIL[tail] || !IsCharacter(code)) return std::nullopt;
    text.remove_prefix(tail);
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr char32_t LEAD_BY_TAIL[] = {0, 0xC0, 0xE0, 0xF0};
    // Lone surrogates and codes above 0x10FFFF have no valid UTF-8 form. This replacement is what
    // lets the UTF-16 conversion pass unpaired halves straight in.
    if (!IsCharacter(code)) code = REPLACEMENT_CHARACTER;
    int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < FIRST_PAIRED ? 2 : 3;
    text += char(LEAD_BY_TAIL[tail] | code >> 6 * tail);
    while (tail-- > 0) text += char(0x80 | (code >> 6 * tail & 0x3F));
}

std::optional<char> HexByte(std::string_view digits) {
    uint8_t byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // Both characters must have been read as digits. This refuses "4G", where parsing stops after
    // one, and a single digit at the end of the text.
    if (end - digits.data() != 2) return std::nullopt;
    return char(byte);
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    // A save file is a few hundred kilobytes of it.
    text.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | uint8_t(byte);
        // Old bits are never cleared: they shift out at the top, and the mask picks the six
        // wanted. The byte 0x4D gives 19, "T", and leaves two bits.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += BASE64_DIGITS[bits >> (bitCount - 6) & 63];
    }
    // Zeros fill the last digit from the right: the two bits 01 left from 0x4D become 16, "Q", and
    // padding completes "TQ==".
    if (bitCount > 0) text += BASE64_DIGITS[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    size_t length = 0, padding = 0;
    for (const char character : text) {
        if (std::string_view(" \t\r\n").find(character) != std::string_view::npos) continue;
        ++length;
        if (character == '=') {
            ++padding;
            continue;
        }
        const size_t digit = BASE64_DIGITS.find(character);
        // Once padding has begun, only more padding or white space may follow.
        if (digit == std::string_view::npos || padding > 0) return std::nullopt;
        bits = bits << 6 | uint32_t(digit);
        bitCount += 6;
        // The count drops by 8 inside the shift, which brings the oldest complete byte to the
        // bottom; the cast discards older bits above it.
        if (bitCount >= 8) bytes += char(bits >> (bitCount -= 8));
    }
    // White space is not in the length. Together the two tests also rule out a lone digit in the
    // last group, as "A===" has three padding characters.
    if (length % 4 != 0 || padding > 2) return std::nullopt;
    return bytes;
}

std::string EncodeHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += fmt::format("{:02X}", uint8_t(byte));
    return text;
}

std::optional<std::string> DecodeHex(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        // For an odd length the last piece has one digit, so the whole text is refused. Empty text
        // gives an empty string.
        const std::optional<char> byte = HexByte(text.substr(i, 2));
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

std::string EncodeUrl(std::string_view text) {
    const auto isPlain = [](char character) {
        // The first 62 digits are the letters and numbers, without "+" and "/". Other bytes are
        // escaped one at a time, so a character of several bytes becomes several escapes.
        return BASE64_DIGITS.substr(0, 62).find(character) != std::string_view::npos ||
               std::string_view("-._~").find(character) != std::string_view::npos;
    };
    std::string encoded;
    for (const char& character : text) {
        encoded += isPlain(character) ? std::string(1, character) : "%" + EncodeHex({&character, 1});
    }
    return encoded;
}

std::string DecodeUrl(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" at the very end is fine: the substring starts at the end, is empty, and fails as
        // an escape, so the "%" is kept.
        const std::optional<char> escaped = text[i] == '%' ? HexByte(text.substr(i + 1, 2)) : std::nullopt;
        decoded += escaped.value_or(text[i]);
        if (escaped) i += 2;
    }
    return decoded;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeUtf8(text)) return false;
    }
    return true;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeUtf8(text).value_or(REPLACEMENT_CHARACTER);
    return codes;
}

// Pure ASCII is widened byte by byte, skipping the UTF-32 step. Codes from 0x10000 up become a
// surrogate pair.
std::u16string ToUtf16(std::string_view text) {
    // Save files are long, and nearly always ASCII.
    if (std::ranges::all_of(text, [](char byte) { return uint8_t(byte) < 0x80; })) return {text.begin(), text.end()};
    std::u16string units;
    for (const char32_t code : ToUtf32(text)) {
        if (code < FIRST_PAIRED) {
            units += char16_t(code);
        } else {
            // 0x1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D. The lower ten bits are
            // unaffected by the subtraction and give 0xDE00.
            units += char16_t(HIGH_SURROGATE + ((code - FIRST_PAIRED) >> 10));
            units += char16_t(LOW_SURROGATE + (code & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) AppendUtf8(encoded, code);
    return encoded;
}

std::string ToUtf8(std::u16string_view text) {
    std::string encoded;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A pair is joined only if a low half follows directly, and that half is then skipped.
        // Otherwise the unit goes on alone.
        if ((code & 0xFC00) == HIGH_SURROGATE && i + 1 < text.size() && (text[i + 1] & 0xFC00) == LOW_SURROGATE) {
            code = FIRST_PAIRED + ((code & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        AppendUtf8(encoded, code);
    }
    return encoded;
}

std::string EncodeUtf16Bytes(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    std::string bytes(units.size() * 2, '\0');
    char* out = bytes.data();
    for (const char16_t unit : units) {
        *out++ = char(unit);
        *out++ = char(unit >> 8);
    }
    return bytes;
}

std::optional<std::string> DecodeUtf16Bytes(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units;
    // The casts to unsigned keep bytes from 0x80 up from being sign-extended over the other half
    // of the unit.
    for (size_t i = 0; i < bytes.size(); i += 2) units += char16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
    return ToUtf8(units);
}

}  // namespace Engine
