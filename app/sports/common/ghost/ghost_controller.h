#pragma once

#include "app/data/sports/challenge_letter_constants.h"
#include "app/sports/common/ghost/letter_stream.h"

namespace App::Sports {

class ChallengeLetterDataOrganizer;

/// Records a few numbers a tick of the user's play, or plays a recording back, blended between its frames.
class GhostController {
public:
    enum class PlayMode { None, Play, Record };
    static constexpr int m_FormatCountMax = 7;
    using Values = std::array<float, m_FormatCountMax>;

    struct SetupParameter {
        PlayMode playMode = PlayMode::None;
        ChallengeLetterConstants::RecordFormat recordFormat = ChallengeLetterConstants::RecordFormat::F3;
        bool isBinaryOutput = false;
        SportsAlias::Id sportsId = SportsAlias::Id::None;
        int variationIndex = 0;
        CharacterAlias::Id characterId = CharacterAlias::Id::Tavrin;
        /// The stream to play; empty for the shipped one.
        std::string byteData;
    };

    /// False, with a fault reported, when the stream to play is unusable; the controller then plays nothing.
    bool Initialize(const SetupParameter& parameter);
    /// A recording that got its score and did not overflow becomes the organizer's stream to send.
    void Save(ChallengeLetterDataOrganizer& organizer) const;
    void Release(ChallengeLetterDataOrganizer& organizer) const { Save(organizer); }

    /// The mode decides what runs, whichever pair is called.
    void PlayAndRecordStart() { m_IsExecute = true; }
    void PlayAndRecordEnd() { m_IsExecute = false; }
    void PlayStart() { PlayAndRecordStart(); }
    void PlayEnd() { PlayAndRecordEnd(); }
    void RecordStart() { PlayAndRecordStart(); }
    void RecordEnd() { PlayAndRecordEnd(); }
    /// A recording is being played; the play is being recorded.
    bool IsRecordPlaying() const { return m_IsExecute && m_PlayMode == PlayMode::Play; }
    bool IsPlayPlaying() const { return m_IsExecute && m_PlayMode == PlayMode::Record; }

    /// The owner calls both every tick.
    void UpdateRecord();
    void UpdatePlay();

    /// Values that are left out are 0.
    void SetInputData(const Values& values);
    const Values& GetOutputData() const { return m_OutputData; }
    /// Finishes a recording.
    void SetRecordScore(int score);
    int GetRecordScore() const { return m_RecordScore; }
    CharacterAlias::Id characterId() const { return m_CharacterId; }

    void SetPlayLoop() { m_IsPlayLoop = true; }
    void ResetPlayLoop() { m_IsPlayLoop = false; }
    /// Plays only the first run of frames whose value `targetIndex` is `blockIndex`, from its start. Without one, the
    /// ghost stands.
    void SetPlayBlock(int targetIndex, int blockIndex);
    void ResetPlayBlock() { m_IsPlayBlock = false; }
    /// Jumps to a frame whose value `targetIndex` is positive, instead of blending towards it.
    void SetNoInterpolateCheck(bool enable, int targetIndex);

private:
    static constexpr int m_RecordBufferCounterMax = 21'600;

    struct RecordData {
        Values data{};
        float time = 0;
    };

    bool Load(const LetterStream& stream);
    int frameCount() const { return static_cast<int>(m_RecordData.size()); }
    void Blend(int previous, float rate);

    std::vector<RecordData> m_RecordData;
    Values m_InputData{};
    Values m_OutputData{};
    PlayMode m_PlayMode = PlayMode::None;
    CharacterAlias::Id m_CharacterId = CharacterAlias::Id::Tavrin;
    /// Where a debug match writes the recording; otherwise empty.
    std::string m_FullPathName;
    int m_FormatCount = 3;
    int m_RecordScore = 0;
    int m_NextCounter = 0;
    float m_Timer = 0;
    bool m_IsExecute = false;
    bool m_IsFinish = false;
    /// The recording is full, or the playback is over.
    bool m_IsBufferOver = false;
    bool m_IsPlayLoop = false;
    bool m_IsPlayBlock = false;
    bool m_IsNoInterpolateCheck = false;
    int m_TargetIndex = 0;
    int m_BlockStartIndex = 0;
    int m_BlockEndIndex = 0;
};

}  // namespace App::Sports
