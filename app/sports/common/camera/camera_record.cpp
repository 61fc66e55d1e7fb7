/*
 * Mixes two camera records field by field, giving a shot that lies between them.
 */
#include "app/sports/common/camera/camera_record.h"

namespace App::Sports {

CameraRecord CameraRecord::Lerp(const CameraRecord& from, const CameraRecord& to, float rate) {
    rate = ::Engine::Clamp01(rate);
    // Angles are mixed as plain numbers without wrapping: from 350 to 10 degrees, a rate of 0.5
    // gives 180, not 0.
    const auto blend = [rate](const auto& a, const auto& b) { return a + (b - a) * rate; };
    return {
        .FrontDistance = blend(from.FrontDistance, to.FrontDistance),
        .BackDistance = blend(from.BackDistance, to.BackDistance),
        .AtOffset = blend(from.AtOffset, to.AtOffset),
        .PositionOffset = blend(from.PositionOffset, to.PositionOffset),
        .PositionAngle = blend(from.PositionAngle, to.PositionAngle),
        .Fovy = blend(from.Fovy, to.Fovy),
        .NearClip = blend(from.NearClip, to.NearClip),
        .FarClip = blend(from.FarClip, to.FarClip),
        .InterpolateTime = to.InterpolateTime,
    };
}

}  // namespace App::Sports
