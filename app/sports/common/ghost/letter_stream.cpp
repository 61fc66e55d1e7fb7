/*
 * Converts a challenge letter between its packed bytes and a character, a count and data words.
 * `ReadStream` chooses the received or the shipped bytes and hands them to `Unpack`, which checks
 * them before it gives out any words; `Pack` builds the same layout again.
 */
#include "app/sports/common/ghost/letter_stream.h"

#include <bit>

#include "engine/core/gzip.h"
#include "engine/platform/files.h"

namespace App::Sports {
namespace {

// The words are copied to and from memory as they lie, so the host's byte order has to be the
// format's.
static_assert(std::endian::native == std::endian::little);

constexpr size_t WORD_SIZE = sizeof(int32_t);
constexpr int COUNT_BITS = 24;
constexpr uint32_t COUNT_MASK = (1u << COUNT_BITS) - 1;
/// Above the longest ghost: 21,600 frames of eight words.
constexpr size_t UNPACKED_SIZE_MAX = 1 << 20;

}  // namespace

std::optional<LetterStream> LetterStream::Unpack(std::string_view bytes) {
    const std::optional<std::string> raw = Gunzip(bytes, UNPACKED_SIZE_MAX);
    if (!raw || raw->size() < WORD_SIZE) return std::nullopt;
    // Bytes beyond the last whole word are dropped: 10 bytes give two words.
    std::vector<int32_t> words(raw->size() / WORD_SIZE);
    std::memcpy(words.data(), raw->data(), words.size() * WORD_SIZE);
    // Unsigned, so that shifting down a character of 128 or more brings in zeros, not sign bits.
    const auto header = static_cast<uint32_t>(words.front());
    LetterStream stream{static_cast<int>(header & COUNT_MASK),
                        static_cast<CharacterAlias::Id>(header >> COUNT_BITS),
                        {words.begin() + 1, words.end()}};
    // A header of 0x03000258 holds character 3 and count 600, and so needs at least 600 words
    // after it.
    if (stream.characterId >= CharacterAlias::Id::Max || stream.count > std::ssize(stream.words)) return std::nullopt;
    return stream;
}

std::string LetterStream::Pack() const {
    // The mask keeps a count of more than 24 bits from spilling into the character.
    const uint32_t header = static_cast<uint32_t>(characterId) << COUNT_BITS | (count & COUNT_MASK);
    std::vector<int32_t> all{static_cast<int32_t>(header)};
    all.insert(all.end(), words.begin(), words.end());
    return Gzip({reinterpret_cast<const char*>(all.data()), all.size() * WORD_SIZE});
}

std::string ChallengeLetterUtility::GetFullPathName(SportsAlias::Id sportsId, int variationIndex, bool isRecord) {
    const std::string name = fmt::format("ChallengeLetter{}{}", SportsAlias::Name(sportsId), variationIndex);
    if (isRecord) return Files::userFolder() / "ChallengeLetter" / ('_' + name + ".bytes");
    return "ChallengeLetter/" + name;
}

std::optional<LetterStream> ChallengeLetterUtility::ReadStream(const std::string& byteData, SportsAlias::Id sportsId,
                                                               int variationIndex) {
    const auto shipped =
        byteData.empty() ? Assets::Load<TextAsset>(GetFullPathName(sportsId, variationIndex, false)) : nullptr;
    if (byteData.empty() && !shipped) return std::nullopt;
    std::optional<LetterStream> stream = LetterStream::Unpack(shipped ? shipped->text : byteData);
    if (!stream) ReportFault("the challenge letter's data is damaged");
    return stream;
}

}  // namespace App::Sports
