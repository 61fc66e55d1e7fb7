#pragma once

#include "app/sports/common/ghost/letter_stream.h"

namespace App::Sports {

/// A match's side of a challenge letter: the values read from the one received, and the stream to send.
class ChallengeLetterDataOrganizer {
public:
    struct SetupParameter {
        /// The match answers a letter; the match records values (a ghost is recorded by its GhostController).
        bool isPlay = false;
        bool isRecord = false;
        bool isBinaryOutput = false;
        SportsAlias::Id sportsId = SportsAlias::Id::None;
        int variationIndex = 0;
        /// Empty for the shipped stream.
        std::string byteData;
        CharacterAlias::Id userCharacterId = CharacterAlias::Id::None;
    };

    /// False when the letter to be played is unusable.
    bool Initialize(SetupParameter parameter);
    /// Whom the letter's sender played, where the opponent is to look like them: in a sport that is not a duel.
    /// None otherwise, or when the letter cannot be read.
    static CharacterAlias::Id GetOpponentCharacterId(const std::string& byteData, SportsAlias::Id sportsId,
                                                     int variationIndex);
    /// The values of a stream; none for a bad one.
    static std::vector<int> InitializePlay(std::string_view data);

    /// What this play produced, and what it plays against. The meaning of the values is the event's own.
    void SetInputData(std::vector<int> data) { m_InputData = std::move(data); }
    const std::vector<int>& GetOutputData() const { return m_OutputData; }
    /// Packs the input values, if there are any.
    void Save();
    void Release() { Save(); }
    /// Makes `stream` the one to send, and writes it to `debugFile` unless that is empty.
    void SetStream(const LetterStream& stream, const std::string& debugFile);

    /// Empty until something has been saved.
    const std::string& outPutByteData() const { return m_OutPutByteData; }
    /// Whether it is too long to be sent.
    bool isDataSizeLimit() const { return m_IsDataSizeLimit; }
    void CheckDataSizeLimit(size_t length) { m_IsDataSizeLimit = length > m_DataLimitSize; }
    void DebugForceDataSizeLimit(bool debugSetting) { m_IsDataSizeLimit |= debugSetting; }
    CharacterAlias::Id playCharacterId() const { return m_PlayCharacterId; }
    CharacterAlias::Id recordCharacterId() const { return m_SetupParameter.userCharacterId; }

private:
    static constexpr size_t m_DataLimitSize = 307'200;

    SetupParameter m_SetupParameter;
    std::vector<int> m_InputData;
    std::vector<int> m_OutputData;
    std::string m_OutPutByteData;
    bool m_IsDataSizeLimit = false;
    CharacterAlias::Id m_PlayCharacterId = CharacterAlias::Id::None;
};

}  // namespace App::Sports
