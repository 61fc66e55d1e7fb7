/*
 * Works out the climb's frame-by-frame decisions from plain numbers and the level's settings. The
 * clock caps the elapsed time at the limit, and that capped time is what the outcome check
 * compares with the same limit. The clock and the explanation timer each keep their own elapsed
 * time.
 */
#include "app/quest/jump_hopper/jump_hopper_play_rules.h"

namespace App::Sequence::QuestJumpHopper {

// The target moves just far enough to put the player back on the band's edge. With 2 above, a
// target at 10 and the player at 13, it returns 11.
float FollowCameraHeight(float playerY, float targetY, float aboveDistance, float belowDistance) {
    const float d = playerY - targetY;
    if (d > aboveDistance) return playerY - aboveDistance;
    if (d < -belowDistance) return playerY + belowDistance;
    return targetY;
}

bool PlayClock::Update(float delta, const DataModels::VariationData::LevelSetting& levelSetting) {
    if (levelSetting.noLimitTime()) return false;
    const auto limit = float(levelSetting.limitTime());
    m_ElapsedTime = std::min(m_ElapsedTime + delta, limit);
    if (m_CountDownSeIndex < 1) return false;
    const int remaining = int(std::ceil(std::max(0.0f, limit - m_ElapsedTime)));
    // With a limit of 60 the first beep comes at 55 elapsed, when 5 remain, and the last at 59. A
    // long frame that skips seconds is caught up by one beep per frame.
    if (m_CountDownSeIndex < remaining) return false;
    --m_CountDownSeIndex;
    return true;
}

float PlayClock::progress(const DataModels::VariationData::LevelSetting& levelSetting) const {
    // A limit of 0 counts as used up, which also keeps the division below from being by zero.
    if (levelSetting.noLimitTime() || levelSetting.limitTime() == 0) return levelSetting.noLimitTime() ? 0.0f : 1.0f;
    return m_ElapsedTime / float(levelSetting.limitTime());
}

PlayOutcome CheckPlay(float playerY, float goalHeight, float elapsedTime,
                      const DataModels::VariationData::LevelSetting& levelSetting) {
    if (playerY >= goalHeight) return PlayOutcome::Success;
    if (!levelSetting.noLimitTime() && elapsedTime >= float(levelSetting.limitTime())) return PlayOutcome::Failure;
    return PlayOutcome::Playing;
}

bool ExplainTimer::Update(float delta, const DataModels::ExplainData* explainData) {
    // Without data no time is counted, so the delay starts with the first frame that has some.
    if (m_ShowedExplain || explainData == nullptr) return false;
    m_ElapsedTime += delta;
    if (m_ElapsedTime < explainData->timeToShowFromStart()) return false;
    m_ShowedExplain = true;
    return true;
}

}  // namespace App::Sequence::QuestJumpHopper
