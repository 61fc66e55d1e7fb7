/*
 * Turns the fighters' two x positions into a camera target, rotation and back distance. Both views
 * measure how far the gap exceeds the near limit and blend the stored values towards the goals for
 * that gap, so the result depends on the frames before. Settling runs the same step with full
 * blends.
 */
#include "app/sports/karinn/camera/karinn_camera_framing.h"

namespace App::Sports::Karinn::Camera {

float GetOverDistance(float minBetweenDistance, float maxBetweenDistance, float x0, float x1) {
    // With limits 2 and 6, a gap of 1 gives 0, a gap of 3 gives 1 and a gap of 9 gives 4.
    const float gap = std::clamp(std::abs(x0 - x1), minBetweenDistance, maxBetweenDistance);
    return std::max(gap - minBetweenDistance, 0.0f);
}

void KarinnFraming::StepPlay(const Parameters::KarinnCameraPlayParameter& parameter, float x0, float x1) {
    const float range = parameter.maxBetweenDistance - parameter.minBetweenDistance;
    // With back distances 4 and 8 over a range of 4 the slope is 1, so an excess of 2 aims at 6.
    const float slope = (parameter.farBackDistance - parameter.nearBackDistance) / range;
    const float over = GetOverDistance(parameter.minBetweenDistance, parameter.maxBetweenDistance, x0, x1);
    targetRotationRatio =
        std::clamp(std::lerp(targetRotationRatio, over / range, parameter.derayTargetRotation), 0.0f, 1.0f);
    targetX = std::lerp(targetX, (x0 + x1) * 0.5f, parameter.targetPositionInterpolationDeray);
    // Uses the ratio already blended above, so the turn is smoothed without a blend of its own.
    targetRotation = glm::slerp(parameter.targetNearRotation, parameter.targetFarRotation, targetRotationRatio);
    backDistance = std::lerp(backDistance, parameter.nearBackDistance + slope * over, parameter.derayBackDistance);
}

void KarinnFraming::SettlePlay(const Parameters::KarinnCameraPlayParameter& parameter, float x0, float x1) {
    Parameters::KarinnCameraPlayParameter atOnce = parameter;
    // A share of 1 lands each blend on its goal whatever was stored before; the copy leaves the
    // tuning itself unchanged.
    atOnce.targetPositionInterpolationDeray = atOnce.derayTargetRotation = atOnce.derayBackDistance = 1;
    StepPlay(atOnce, x0, x1);
}

void KarinnFraming::StepFinish(const Parameters::KarinnCameraFinishParameter& parameter, float x0, float x1) {
    const float range = parameter.maxBetweenDistance - parameter.minBetweenDistance;
    const float over = GetOverDistance(parameter.minBetweenDistance, parameter.maxBetweenDistance, x0, x1);
    targetX = std::lerp(targetX, x0 + (x1 - x0) * parameter.targetPositionPlayerRatio,
                        parameter.targetPositionInterpolationDeray);
    targetRotation = parameter.targetRotation;
    backDistance =
        std::lerp(backDistance,
                  parameter.nearBackDistance + (parameter.farBackDistance - parameter.nearBackDistance) / range * over,
                  parameter.derayBackDistance);
}

}  // namespace App::Sports::Karinn::Camera
