#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"
#include "framework/prelude.h"

namespace App::Sports {

/// What a challenge letter carries: gzip of little-endian 32-bit words, the first of which holds a count in its low
/// 24 bits and a character in its high 8.
struct LetterStream {
    /// Nothing for bytes that are damaged, unpack to more than any play can record, or name no character.
    static std::optional<LetterStream> Unpack(std::string_view bytes);
    std::string Pack() const;

    int count = 0;
    CharacterAlias::Id characterId = CharacterAlias::Id::None;
    /// The words after the first.
    std::vector<int32_t> words;
};

namespace ChallengeLetterUtility {

/// The address of a sport's shipped stream, or with `isRecord` the file to which a debug match writes its own.
std::string GetFullPathName(SportsAlias::Id sportsId, int variationIndex, bool isRecord);
/// The received stream, or without one the shipped stream. Reports a fault and gives nothing when it is unusable.
std::optional<LetterStream> ReadStream(const std::string& byteData, SportsAlias::Id sportsId, int variationIndex);

}  // namespace ChallengeLetterUtility
}  // namespace App::Sports
