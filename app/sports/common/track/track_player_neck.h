#pragma once

#include "app/data/timer.h"
#include "app/sports/common/track/track_parameter.h"

namespace App::Sports {

class TrackPlayer;

/// Turns the head of the user's runner: to a rival close behind, and after the finish to the camera.
class TrackPlayerNeck {
public:
    /// The runner owns this.
    explicit TrackPlayerNeck(TrackPlayer& player) : m_Player(player) {}

    void UpdateNeckControl();
    void OnGoal() { m_NeckTimer.SetStartTime(tuning().GoalNeckNoTimer); }

private:
    enum class Phase { Search, Look, Rest };

    const TrackParameter::Player& tuning() const;
    bool MayGlance() const;
    void Glance();
    Ref<TrackPlayer> ChooseTarget();
    void LookAt(Vec3 position, float speed);
    void FaceForward();

    TrackPlayer& m_Player;
    Phase m_NeckPhase = Phase::Search;
    Ref<TrackPlayer> m_NeckTargetPlayer;
    Timer m_NeckTimer;
    /// By slot: that rival was ahead, and has not yet fallen well behind.
    std::vector<bool> m_IsNeckPlayerForward;
};

}  // namespace App::Sports
