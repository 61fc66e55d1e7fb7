#pragma once

// The rules of the climb's play state that stand alone: the camera's dead zone, the clock with its count-down beeps,
// and the one place where the climb is decided.

#include "app/quest/jump_hopper/jump_hopper_data.h"

namespace App::Sequence::QuestJumpHopper {

/// How the climb stands after a frame's check.
enum class PlayOutcome { Playing, Success, Failure };

/// The camera target's height: it follows only when the player leaves the band from `belowDistance` under it to
/// `aboveDistance` over it.
float FollowCameraHeight(float playerY, float targetY, float aboveDistance, float belowDistance);

/// The play state's clock: the elapsed time, capped at the limit, and the beeps of the last five seconds.
class PlayClock {
public:
    static constexpr int INITIAL_COUNT_DOWN_SE_INDEX = 5;

    /// The count-down starts again; the elapsed time does not.
    void Enter() { m_CountDownSeIndex = INITIAL_COUNT_DOWN_SE_INDEX; }
    /// One frame of play; true when a count-down beep is due this frame (at most one). Nothing runs without a limit.
    bool Update(float delta, const DataModels::VariationData::LevelSetting& levelSetting);

    float elapsedTime() const { return m_ElapsedTime; }
    /// 0..1 of the limit, 0 without one.
    float progress(const DataModels::VariationData::LevelSetting& levelSetting) const;

private:
    float m_ElapsedTime = 0;
    int m_CountDownSeIndex = INITIAL_COUNT_DOWN_SE_INDEX;
};

/// The goal comes first, so reaching it as the time runs out is a win; without a limit only the goal ends the climb.
PlayOutcome CheckPlay(float playerY, float goalHeight, float elapsedTime,
                      const DataModels::VariationData::LevelSetting& levelSetting);

/// The explanation panel opens once, that long after the start, counted only in frames that the quest updates.
class ExplainTimer {
public:
    /// True in the one frame in which the panel is due.
    bool Update(float delta, const DataModels::ExplainData* explainData);
    bool showedExplain() const { return m_ShowedExplain; }

private:
    bool m_ShowedExplain = false;
    float m_ElapsedTime = 0;
};

}  // namespace App::Sequence::QuestJumpHopper
