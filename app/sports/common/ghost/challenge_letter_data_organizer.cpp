/*
 * Reads a received letter into output values, and packs the values of this play for sending.
 * Initialize comes first, as it resets the whole object. Values given to SetInputData are packed
 * by Save, which Release calls too, while a ghost hands its finished stream straight to SetStream.
 * Both ways pass the size check there.
 */
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"

#include "app/data/sports_data_utility.h"
#include "engine/platform/files.h"

namespace App::Sports {
namespace {

std::vector<int> ValuesOf(const LetterStream& stream) {
    // Needs a count no larger than the number of words; words beyond the count are left out.
    return {stream.words.begin(), stream.words.begin() + stream.count};
}

/// A letter from before characters were recorded was sent by the lead.
CharacterAlias::Id SenderOf(const LetterStream& stream) {
    return stream.characterId == CharacterAlias::Id::None ? CharacterAlias::Id::Tavrin : stream.characterId;
}

}  // namespace

bool ChallengeLetterDataOrganizer::Initialize(SetupParameter parameter) {
    *this = {};
    m_SetupParameter = std::move(parameter);
    const SetupParameter& setup = m_SetupParameter;
    // With no letter to answer there is nothing to read, which counts as success.
    if (!setup.isPlay) return true;

    const auto stream = ChallengeLetterUtility::ReadStream(setup.byteData, setup.sportsId, setup.variationIndex);
    if (!stream) return false;
    m_OutputData = ValuesOf(*stream);
    // In a versus sport the id is kept as read, None included; elsewhere None becomes Tavrin.
    m_PlayCharacterId = SportsDataUtility::IsSportsVersus(setup.sportsId) ? stream->characterId : SenderOf(*stream);
    return true;
}

CharacterAlias::Id ChallengeLetterDataOrganizer::GetOpponentCharacterId(const std::string& byteData,
                                                                        SportsAlias::Id sportsId, int variationIndex) {
    if (SportsDataUtility::IsSportsVersus(sportsId)) return CharacterAlias::Id::None;
    const auto stream = ChallengeLetterUtility::ReadStream(byteData, sportsId, variationIndex);
    return stream ? SenderOf(*stream) : CharacterAlias::Id::None;
}

std::vector<int> ChallengeLetterDataOrganizer::InitializePlay(std::string_view data) {
    return ValuesOf(LetterStream::Unpack(data).value_or(LetterStream()));
}

void ChallengeLetterDataOrganizer::Save() {
    const SetupParameter& setup = m_SetupParameter;
    // Returning here leaves the packed bytes alone, so a stream that a ghost has set survives the
    // Save in Release.
    if (!setup.isRecord || m_InputData.empty()) return;
    SetStream({static_cast<int>(m_InputData.size()), recordCharacterId(), m_InputData},
              setup.isBinaryOutput ? ChallengeLetterUtility::GetFullPathName(setup.sportsId, setup.variationIndex, true)
                                   : "");
}

void ChallengeLetterDataOrganizer::SetStream(const LetterStream& stream, const std::string& debugFile) {
    m_OutPutByteData = stream.Pack();
    // A stream of 307,200 bytes still fits and one byte more sets the flag. The bytes are kept
    // either way.
    CheckDataSizeLimit(m_OutPutByteData.size());
    if (!debugFile.empty()) Files::Replace(debugFile, m_OutPutByteData);
}

}  // namespace App::Sports
