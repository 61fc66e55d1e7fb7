#pragma once

#include "app/sports/common/path/path_controller.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sports {

/// The four lane paths of the running sport, by player slot.
class TrackLanes : public Trackable {
public:
    virtual PathDataParam GetParamFast(int playerIndex, float normalizedTime) const;
    /// The place `velocity` units on from `currentTime`.
    virtual PathDataParam GetPathDataParam(int playerIndex, float currentTime, float velocity, bool isLoop = true,
                                           bool isReverse = false) const;
    void Release();

protected:
    /// Steps of the walk along a path, in path time. A tick's move is exact only while it is shorter than one step.
    static constexpr float FINE_STEP = 0.0005f;
    static constexpr float COARSE_STEP = 0.01f;

    /// Throws DataError when a path is missing or unusable.
    Task Load(float timeStep);

private:
    Ref<TrackLaneController> m_TrackLaneControllerComponent;
    Fwk::GameObjectHandlePtr m_TrackLaneControllerHandle;
    float m_TimeStep = FINE_STEP;
};

}  // namespace App::Sports
