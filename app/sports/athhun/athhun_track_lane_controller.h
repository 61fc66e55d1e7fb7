#pragma once

#include "app/sports/athhun/athhun_parameter.h"
#include "app/sports/common/track/track_lanes.h"

namespace App::Sports::Athhun {

/// The laps of the hurdles, with the finish at path time 0.
class AthhunTrackLaneController : public TrackLanes {
public:
    /// Without a tuning, as on the result screen, the user's lane has no start slide.
    Task Initialize(Ref<AthhunParameter> parameter = {});

    PathDataParam GetParamFast(int playerIndex, float normalizedTime) const override;
    PathDataParam GetPathDataParam(int playerIndex, float currentTime, float velocity, bool isLoop = true,
                                   bool isReverse = false) const override;

    /// How far off its lane the user is at that path time. A slide of no length is none.
    static Vec3 GetStartSlide(const AthhunParameter::Player& player, float normalizedTime);

private:
    PathDataParam ConvertPathDataParam(int playerIndex, PathDataParam data) const;

    Ref<AthhunParameter> m_Parameter;
};

}  // namespace App::Sports::Athhun
