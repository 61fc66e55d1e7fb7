#pragma once

#include "app/sports/ath10n/ath10n_work.h"
#include "app/sports/common/track/track_player.h"

namespace App::Sports::Ath10n {

/// A sprinter needs no input beyond the start and the last spurt.
using Ath10nPlayerControl = TrackPlayerControl;

/// A sprinter.
class Ath10nPlayer : public TrackPlayer {
    REFLECT(Ath10nPlayer, TrackPlayer)

public:
    /// It has passed the point where the goal camera stops; the other two give that point.
    bool isGoalCameraStop() const { return m_GoalCameraStop.has_value(); }
    Vec3 goalCameraStopPosition() const { return m_GoalCameraStop.value().Position; }
    Quat goalCameraStopRotation() const { return m_GoalCameraStop.value().Rotate; }

private:
    void SetUpEvent() override;
    float GetStartTrackTime(int slot) const override;
    float GetStopTrackTime() const override;
    bool IsCheckGoalObject() const override { return sequence().IsCheckGoalObject; }
    void SendStartTutorial() override;
    int GetLastSpurtTutorialId() const override { return sequence().TutorialEventIdLastSpurt; }
    bool HasReached(float tenths) const override { return runDistance() >= FromTenths(tenths); }
    void PlayLastSpurtAnimation() override;
    void OnStep(const PathDataParam& step) override;
    void OnGoal() override;
    void UpdateEvent() override;
    void ResetRace() override;

    void CheckGoalCamera();
    const Ath10nParameter::Sequence& sequence() const { return m_Sprint->parameter().sequence; }

    Ref<Ath10nWork> m_Sprint;
    std::optional<PathDataParam> m_GoalCameraStop;
};

}  // namespace App::Sports::Ath10n
