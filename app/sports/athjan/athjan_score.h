#pragma once

#include <optional>
#include <span>

#include "framework/prelude.h"

namespace App::Sports::Athjan {

/// The result of each end of a match: its distance and where the javelin landed. It names the best end and turns a
/// result into four integers and back, the form of the record and of a challenge letter.
class AthjanScore {
public:
    /// Both forms count millionths of a world unit.
    static constexpr int RecordEncodeValue = 1'000'000;
    static constexpr int GhostEncodeValue = 1'000'000;
    /// The integers of one end in a letter: distance, then the landing point's x, y and z.
    static constexpr int GhostValuesPerEnd = 4;

    struct ScoreData {
        /// World units; -1 for a foul or an end not thrown.
        float distance = -1;
        Vec3 point{0};
    };

    struct EncodedScore {
        int distance = -1;
        int pointX = 0;
        int pointY = 0;
        int pointZ = 0;
    };

    /// At least one end.
    void Initialize(int endCount);
    /// Back to end 1 with nothing thrown.
    void ResetProgress();
    /// Stores the current end's result and moves on to the next; a foul is a distance of -1.
    void Add(Vec3 landedPoint, float distance);

    /// The first of the longest ends thrown so far, from 1; end 1 while none is.
    int GetBestEndCount() const;
    ScoreData GetResult() const { return GetScore(GetBestEndCount()); }
    /// The sum of the ends thrown so far, where a foul counts -1.
    ScoreData GetResultExtra() const;
    /// From 1.
    ScoreData GetScore(int endCount) const { return GetScoreFromIndex(endCount - 1); }
    ScoreData GetScoreFromIndex(int index) const;

    EncodedScore GetRecordEncodedScore(int endCount) const { return GetRecordEncodedScore(GetScore(endCount)); }
    static EncodedScore GetRecordEncodedScore(const ScoreData& data) {
        return GetEncodedScore(data, RecordEncodeValue);
    }
    EncodedScore GetGhostEncodedScore(int endCount) const { return GetGhostEncodedScore(GetScore(endCount)); }
    static EncodedScore GetGhostEncodedScore(const ScoreData& data) { return GetEncodedScore(data, GhostEncodeValue); }
    static ScoreData DecodeGhostScore(int distance, int pointX, int pointY, int pointZ);

    /// Fills the results from a letter: every end in an Extra match, else the one best end. An end that the data
    /// lacks, wholly or in part, stays unthrown. Returns how many whole ends it held.
    int LoadGhostData(std::span<const int> data, bool isExtra);

    /// The letter's data of this match: every end in an Extra match, else the best end alone.
    std::vector<int> MakeGhostData(bool isExtra) const;

    int endCount() const { return m_EndCount; }
    int currentEnd() const { return m_CurrentEnd; }

private:
    static EncodedScore GetEncodedScore(const ScoreData& data, int encodeScale);
    static ScoreData GetDecodedScore(const EncodedScore& data, int decodeScale);

    int m_EndCount = 0;
    int m_CurrentEnd = 1;
    std::vector<ScoreData> m_Scores;
};

/// What an entry ranks by: the best end, or in an Extra match the sum of the measured ends, -1 while every end thrown
/// is a foul; `thrown` ends are counted from the first.
int AthjanRankValue(const AthjanScore& score, bool isExtra, int thrown);

/// The rank value of a letter's challenger, or nothing when the letter holds no whole end.
std::optional<int> AthjanGhostRecord(std::span<const int> ghostData, int endCount, bool isExtra);

}  // namespace App::Sports::Athjan
