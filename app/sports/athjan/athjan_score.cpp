/*
 * Keeps a match's results by end and converts them to and from whole numbers. `Add` fills the ends
 * in order through `m_CurrentEnd`, which counts from 1 and stands one past the last end when the
 * match is complete. A distance of -1 marks a foul or an unthrown end and passes through encoding
 * and decoding unscaled. The two free functions reduce a match or a letter to a single number for
 * ranking.
 */
#include "app/sports/athjan/athjan_score.h"

namespace App::Sports::Athjan {

void AthjanScore::Initialize(int endCount) {
    // With at least one slot, index 0 exists even for a count of zero, and `GetBestEndCount` can
    // always name an end.
    m_EndCount = std::max(endCount, 1);
    m_Scores.assign(m_EndCount, {});
    ResetProgress();
}

void AthjanScore::ResetProgress() {
    m_CurrentEnd = 1;
    std::fill(m_Scores.begin(), m_Scores.end(), ScoreData{});
}

void AthjanScore::Add(Vec3 landedPoint, float distance) {
    // A throw past the last end would write out of the match; it is dropped.
    if (m_CurrentEnd < 1 || m_CurrentEnd > m_EndCount) return;
    m_Scores[m_CurrentEnd - 1] = {distance, landedPoint};
    ++m_CurrentEnd;
}

int AthjanScore::GetBestEndCount() const {
    int best = 0;
    const int thrown = std::min(m_CurrentEnd - 1, m_EndCount);
    for (int i = 1; i < thrown; ++i) {
        // The strict comparison keeps the earlier of equal ends: 60, 72, 72 gives end 2. A foul's
        // -1 loses to every measured throw.
        if (m_Scores[best].distance < m_Scores[i].distance) best = i;
    }
    return best + 1;
}

AthjanScore::ScoreData AthjanScore::GetResultExtra() const {
    // The sum starts from 0, not from the default of -1, and its landing point stays at the
    // origin.
    ScoreData sum{0, Vec3(0)};
    const int thrown = std::min(m_CurrentEnd - 1, m_EndCount);
    for (int i = 0; i < thrown; ++i) sum.distance += m_Scores[i].distance;
    return sum;
}

AthjanScore::ScoreData AthjanScore::GetScoreFromIndex(int index) const {
    // An index outside the match reads as an end not thrown.
    if (index < 0 || index >= m_EndCount) return {};
    return m_Scores[index];
}

AthjanScore::ScoreData AthjanScore::DecodeGhostScore(int distance, int pointX, int pointY, int pointZ) {
    return GetDecodedScore({distance, pointX, pointY, pointZ}, GhostEncodeValue);
}

int AthjanScore::LoadGhostData(std::span<const int> data, bool isExtra) {
    const int ends = isExtra ? m_EndCount : std::min(m_EndCount, 1);
    int whole = 0;
    for (int i = 0; i < ends; ++i) {
        const size_t at = size_t(i) * GhostValuesPerEnd;
        // The whole group of four must fit: with 7 integers and two ends, the first takes 0 to 3,
        // the second would need 4 to 7 and is left unthrown, and the result is 1.
        if (at + GhostValuesPerEnd > data.size()) {
            m_Scores[i] = {};
            continue;
        }
        m_Scores[i] = DecodeGhostScore(data[at], data[at + 1], data[at + 2], data[at + 3]);
        ++whole;
    }
    m_CurrentEnd = m_EndCount;
    return whole;
}

std::vector<int> AthjanScore::MakeGhostData(bool isExtra) const {
    std::vector<int> data;
    const auto append = [&data](const EncodedScore& end) {
        data.insert(data.end(), {end.distance, end.pointX, end.pointY, end.pointZ});
    };
    if (isExtra) {
        for (int end = 1; end <= m_EndCount; ++end) append(GetGhostEncodedScore(end));
    } else {
        // The best end goes in first whatever its number, so it is read back as index 0.
        append(GetGhostEncodedScore(GetBestEndCount()));
    }
    return data;
}

AthjanScore::EncodedScore AthjanScore::GetEncodedScore(const ScoreData& data, int encodeScale) {
    const float scale = float(encodeScale);
    // Fractions are cut toward zero, so 2.5 becomes 2,500,000. A negative distance stays -1 and
    // cannot be taken for a scaled length.
    return {data.distance < 0 ? -1 : int(data.distance * scale), int(data.point.x * scale), int(data.point.y * scale),
            int(data.point.z * scale)};
}

AthjanScore::ScoreData AthjanScore::GetDecodedScore(const EncodedScore& data, int decodeScale) {
    const float scale = float(decodeScale);
    return {data.distance < 0 ? -1.0f : float(data.distance) / scale,
            Vec3(float(data.pointX) / scale, float(data.pointY) / scale, float(data.pointZ) / scale)};
}

int AthjanRankValue(const AthjanScore& score, bool isExtra, int thrown) {
    if (!isExtra) return AthjanScore::GetRecordEncodedScore(score.GetResult()).distance;
    int sum = -1;
    for (int end = 1; end <= std::min(thrown, score.endCount()); ++end) {
        const int record = score.GetRecordEncodedScore(end).distance;
        // The first measured end lifts the sum from -1 to 0 before adding: 2.5, a foul and 3 give
        // 5,500,000, while fouls alone leave -1.
        if (record >= 0) sum = std::max(sum, 0) + record;
    }
    return sum;
}

std::optional<int> AthjanGhostRecord(std::span<const int> ghostData, int endCount, bool isExtra) {
    AthjanScore ghost;
    ghost.Initialize(endCount);
    if (ghost.LoadGhostData(ghostData, isExtra) == 0) return std::nullopt;
    // A letter of a normal match holds its best end at index 0, so no search is needed.
    if (!isExtra) return AthjanScore::GetRecordEncodedScore(ghost.GetScoreFromIndex(0)).distance;
    // The challenger's sum counts its measured ends; all fouls make 0.
    int sum = 0;
    for (int end = 1; end <= ghost.endCount(); ++end) sum += std::max(ghost.GetRecordEncodedScore(end).distance, 0);
    return sum;
}

}  // namespace App::Sports::Athjan
