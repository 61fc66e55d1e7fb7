/*
 * Records frames of float values with their times, and plays such frames back with blending. For a
 * recording, SetInputData supplies the values, UpdateRecord appends them as a frame,
 * SetRecordScore closes it and Save packs it. For playback, Initialize loads the letter, and
 * UpdatePlay moves m_NextCounter along the frames to follow m_Timer and blends into m_OutputData.
 * Load and Save share one word layout, the score and then each frame's values and time, so they
 * must change together.
 */
#include "app/sports/common/ghost/ghost_controller.h"

#include <bit>

#include "app/sports/common/ghost/challenge_letter_data_organizer.h"

namespace App::Sports {
namespace {

int ValuesPerFrame(ChallengeLetterConstants::RecordFormat format) {
    using enum ChallengeLetterConstants::RecordFormat;
    switch (format) {
        case F1: return 1;
        case F2: return 2;
        case F7: return 7;
        case F3I1: return 4;
        // The formats not named above take three values a frame.
        default: return 3;
    }
}

}  // namespace

bool GhostController::Initialize(const SetupParameter& parameter) {
    *this = {};
    m_PlayMode = parameter.playMode;
    m_FormatCount = ValuesPerFrame(parameter.recordFormat);
    m_CharacterId = parameter.characterId;
    if (parameter.isBinaryOutput) {
        m_FullPathName = ChallengeLetterUtility::GetFullPathName(parameter.sportsId, parameter.variationIndex, true);
    }
    if (m_PlayMode != PlayMode::Play) return true;

    const auto stream =
        ChallengeLetterUtility::ReadStream(parameter.byteData, parameter.sportsId, parameter.variationIndex);
    // A letter that cannot be read and one whose frames are rejected both leave the mode at None;
    // only the second is reported here.
    if (stream && Load(*stream)) return true;
    if (stream) ReportFault("the challenge letter holds no playable ghost");
    m_PlayMode = PlayMode::None;
    return false;
}

bool GhostController::Load(const LetterStream& stream) {
    if (stream.count < 1 || stream.count > m_RecordBufferCounterMax) return false;
    // One word for the score, then the values and a time for each frame: 10 frames of F3I1 need 1
    // + 10 * (4 + 1) = 51 words. Surplus words are ignored.
    if (std::ssize(stream.words) < 1 + stream.count * (m_FormatCount + 1)) return false;

    auto word = stream.words.begin() + 1;
    bool finite = true;
    const auto next = [&] {
        const float value = std::bit_cast<float>(*word++);
        // A NaN or an infinity is only noted here; the check after the loop then rejects the whole
        // letter.
        finite &= std::isfinite(value);
        return value;
    };
    m_RecordData.resize(stream.count);
    for (RecordData& frame : m_RecordData) {
        std::generate_n(frame.data.begin(), m_FormatCount, next);
        frame.time = next();
    }
    if (!finite) return false;
    m_CharacterId = stream.characterId;
    m_RecordScore = stream.words.front();
    // Makes the first frame available before UpdatePlay has run.
    m_OutputData = m_RecordData.front().data;
    return true;
}

void GhostController::Save(ChallengeLetterDataOrganizer& organizer) const {
    // A recording that ran over the buffer is not sent at all, rather than sent cut short.
    if (!m_IsFinish || m_IsBufferOver) return;
    LetterStream stream{frameCount(), m_CharacterId, {m_RecordScore}};
    for (const RecordData& frame : m_RecordData) {
        // The bit cast stores the float's exact bits, which Load turns back without rounding.
        for (int i = 0; i < m_FormatCount; ++i) stream.words.push_back(std::bit_cast<int32_t>(frame.data[i]));
        stream.words.push_back(std::bit_cast<int32_t>(frame.time));
    }
    organizer.SetStream(stream, m_FullPathName);
}

void GhostController::SetInputData(const Values& values) {
    if (m_PlayMode == PlayMode::Record) m_InputData = values;
}

void GhostController::SetRecordScore(int score) {
    if (m_PlayMode != PlayMode::Record) return;
    m_RecordScore = score;
    m_IsFinish = true;
}

void GhostController::UpdateRecord() {
    if (!IsPlayPlaying()) return;
    m_IsBufferOver = frameCount() >= m_RecordBufferCounterMax;
    if (m_IsBufferOver) return;
    m_RecordData.push_back({m_InputData, m_Timer});
    m_Timer += Time::deltaTime();
}

void GhostController::UpdatePlay() {
    if (!IsRecordPlaying() || m_IsBufferOver || (m_IsPlayBlock && m_BlockStartIndex < 0)) return;
    // The cursor moves to the first frame that is not earlier than the clock. With frames at 0,
    // 0.1 and 0.2 seconds and the clock at 0.15, it stops at index 2, and the output is halfway
    // between frames 1 and 2.
    const int end = m_IsPlayBlock ? m_BlockEndIndex : frameCount();
    while (m_NextCounter < end && m_RecordData[m_NextCounter].time < m_Timer) ++m_NextCounter;

    if (m_NextCounter < end) {
        // Frame 0 has no predecessor, so there it is blended with itself.
        const int previous = std::max(0, m_NextCounter - 1);
        Blend(previous, InverseLerp(m_RecordData[previous].time, m_RecordData[m_NextCounter].time, m_Timer));
    } else if (m_IsPlayLoop) {
        const int start = m_IsPlayBlock ? m_BlockStartIndex : 0;
        // A loop resumes on the frame after the start, with the clock set to that frame's time and
        // a rate of 1 to show it unblended. The min keeps the cursor in range when the start is
        // the last frame.
        m_NextCounter = std::min(start + 1, frameCount() - 1);
        m_Timer = m_RecordData[m_NextCounter].time;
        Blend(start, 1);
    } else {
        // The output keeps its last blend, and the flag makes later updates return at once.
        m_IsBufferOver = true;
        m_NextCounter = frameCount() - 1;
        return;
    }
    m_Timer += Time::deltaTime();
}

void GhostController::Blend(int previous, float rate) {
    const Values &from = m_RecordData[previous].data, &to = m_RecordData[m_NextCounter].data;
    // A frame whose target value is above 0 is taken whole, so the output jumps to it instead of
    // gliding.
    if (m_IsNoInterpolateCheck && to.at(m_TargetIndex) > 0) rate = 1;
    for (int i = 0; i < m_FormatCount; ++i) m_OutputData[i] = Lerp(from[i], to[i], rate);
}

void GhostController::SetPlayBlock(int targetIndex, int blockIndex) {
    m_IsPlayBlock = true;
    m_TargetIndex = targetIndex;
    const auto inBlock = [&](const RecordData& frame) { return RoundToInt(frame.data.at(targetIndex)) == blockIndex; };
    const auto first = std::ranges::find_if(m_RecordData, inBlock);
    // Only the first unbroken run of matching frames forms the block; the same number further on
    // is not part of it.
    const auto after = std::find_if_not(first, m_RecordData.end(), inBlock);
    m_BlockStartIndex = first == m_RecordData.end() ? -1 : static_cast<int>(first - m_RecordData.begin());
    // With frames 3 to 6 in the block, the end is 7, or 6 when frame 6 is the last one recorded.
    m_BlockEndIndex = std::min(static_cast<int>(after - m_RecordData.begin()), frameCount() - 1);
    m_NextCounter = std::max(m_BlockStartIndex, 0);
    // The block plays from its own first frame, however far the clock had run before.
    if (m_BlockStartIndex >= 0) m_Timer = m_RecordData[m_BlockStartIndex].time;
}

void GhostController::SetNoInterpolateCheck(bool enable, int targetIndex) {
    m_IsNoInterpolateCheck = enable;
    // SetPlayBlock writes the same index, so the later of the two calls decides which value Blend
    // tests.
    m_TargetIndex = targetIndex;
}

}  // namespace App::Sports
