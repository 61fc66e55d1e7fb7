/*
 * Moves the user off the lane for a stretch of path time and passes the other lanes through
 * unchanged. Both path queries take TrackLanes' answer and hand it to ConvertPathDataParam, which
 * adds the slide for player 0 once Initialize has stored a tuning.
 */
#include "app/sports/athhun/athhun_track_lane_controller.h"

namespace App::Sports::Athhun {

Task AthhunTrackLaneController::Initialize(Ref<AthhunParameter> parameter) {
    m_Parameter = parameter;
    co_await Load(FINE_STEP);
}

PathDataParam AthhunTrackLaneController::GetParamFast(int playerIndex, float normalizedTime) const {
    return ConvertPathDataParam(playerIndex, TrackLanes::GetParamFast(playerIndex, normalizedTime));
}

PathDataParam AthhunTrackLaneController::GetPathDataParam(int playerIndex, float currentTime, float velocity,
                                                          bool isLoop, bool isReverse) const {
    return ConvertPathDataParam(playerIndex,
                                TrackLanes::GetPathDataParam(playerIndex, currentTime, velocity, isLoop, isReverse));
}

PathDataParam AthhunTrackLaneController::ConvertPathDataParam(int playerIndex, PathDataParam data) const {
    if (playerIndex == 0 && m_Parameter) data.Position += GetStartSlide(m_Parameter->player, data.NormalizedTime);
    return data;
}

Vec3 AthhunTrackLaneController::GetStartSlide(const AthhunParameter::Player& player, float normalizedTime) {
    const float start = player.StartSlideTrackTimeStart, end = player.StartSlideTrackTimeEnd;
    // Also covers a window of no length: with start equal to end one of the tests holds, so the
    // division below does not see zero.
    if (normalizedTime < start || normalizedTime >= end) return Vec3(0);
    // The fraction falls from 1 at the start towards 0 at the end: in a window from 0.1 to 0.3,
    // time 0.2 gives 0.5. The projection drops the slide's height.
    return ProjectOnPlane(player.StartSlideDistance, VEC3_UP) * -FromTenths((end - normalizedTime) / (end - start));
}

}  // namespace App::Sports::Athhun
