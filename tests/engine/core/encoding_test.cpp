/*
 * Checks the text and byte encodings, the cryptographic helpers and gzip against fixed expected
 * results. Good input is compared byte for byte, often in both directions. For malformed input the
 * tests pin down which functions report failure through an empty result and which carry on with a
 * replacement or the unchanged text.
 */
#include "engine/core/encoding.h"

#include <gtest/gtest.h>

#include "engine/core/crypto.h"
#include "engine/core/gzip.h"

namespace Engine {
namespace {

std::string FromHex(std::string_view text) {
    return DecodeHex(text).value();
}

TEST(Encoding, Base64MatchesTheStandardAndRejectsMalformedText) {
    // The last case yields the values 62, 63, 63 and 62, so it covers both characters of the
    // alphabet that are neither letters nor digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        // A line break at the end is tolerated.
        EXPECT_EQ(DecodeBase64(text + "\r\n"), bytes);
    }
    // In turn: padding too short, one character that cannot make up a byte, data after the
    // padding, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(Encoding, UnicodeSurvivesEveryFormAndMalformedBytesAreReplaced) {
    const std::string text = "aé語😀";
    EXPECT_EQ(ToUtf32(text), U"aé語😀");
    // The low byte comes first, and the emoji takes a surrogate pair, D83D DE00.
    EXPECT_EQ(EncodeHex(EncodeUtf16Bytes(text)), "6100E9009E8A3DD800DE");
    EXPECT_EQ(DecodeUtf16Bytes(EncodeUtf16Bytes(text)), text);
    EXPECT_FALSE(DecodeUtf16Bytes("odd"));
    // In turn: an overlong form, a surrogate, a value above U+10FFFF, a sequence cut short and a
    // lone continuation byte.
    for (const char* hex : {"C080", "EDA080", "F4908080", "E8AA", "80"}) EXPECT_FALSE(IsValidUtf8(FromHex(hex))) << hex;
    EXPECT_EQ(ToUtf32("a\xFFz"), U"a\uFFFDz");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'z'}), "\uFFFDz");
}

TEST(Encoding, UrlEscapesAllButUnreservedCharacters) {
    EXPECT_EQ(EncodeUrl("a b+/é~"), "a%20b%2B%2F%C3%A9~");
    // Hex digits of either case are read. An escape that is broken or cut short stays in the text
    // as it is.
    EXPECT_EQ(DecodeUrl("a%20b%c3%a9%zz%4"), "a bé%zz%4");
}

TEST(Crypto, MatchesPublishedVectorsAndRefusesBadInput) {
    const std::string key = FromHex("2B7E151628AED2A6ABF7158809CF4F3C");
    const std::string iv = FromHex("000102030405060708090A0B0C0D0E0F");
    const std::string plain = FromHex("6BC1BEE22E409F96E93D7E117393172A");
    const std::string cipher = EncryptAes(plain, key, iv).value();
    EXPECT_EQ(EncodeHex(cipher.substr(0, 16)), "7649ABAC8119B246CEE98E9B12E9197D");
    EXPECT_EQ(DecryptAes(cipher, key, iv), plain);
    // Without its first byte the input is no longer a whole number of 16-byte blocks.
    EXPECT_FALSE(DecryptAes(cipher.substr(1), key, iv));
    EXPECT_FALSE(DecryptAes(cipher, iv, iv));
    EXPECT_FALSE(EncryptAes(plain, "short", iv));
    EXPECT_EQ(EncodeHex(HmacSha1("Jefe", "what do ya want for nothing?")), "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79");
}

TEST(Gzip, UnpacksOnlyWholeStreamsWithinTheBound) {
    const std::string bytes(100000, 'k');
    const std::string packed = Gzip(bytes);
    EXPECT_EQ(Gunzip(packed, bytes.size()), bytes);
    // The bound is inclusive: exactly 100000 bytes pass above, while a bound of 99999 refuses the
    // stream.
    EXPECT_FALSE(Gunzip(packed, bytes.size() - 1));
    // The missing byte belongs to the trailer behind the packed data, so the end of the stream has
    // to be checked too.
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1), bytes.size()));
    EXPECT_FALSE(Gunzip("not gzip", bytes.size()));
}

}  // namespace
}  // namespace Engine
