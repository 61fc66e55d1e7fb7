#pragma once

#include "app/sports/karinn/karinn_parameter.h"

namespace App::Sports::Karinn::Camera {

enum class CameraType {
    Start1,
    Start2,
    Player1Focus1,
    Player1Focus2,
    Player2Focus1,
    Player2Focus2,
    Play,
    Finish,
    Result1,
    Result2,
};

/// What the Play and Finish cameras carry from frame to frame: the smoothed target, back distance and near-to-far
/// ratio. Each blend moves a fixed share a frame.
struct KarinnFraming {
    float targetX = 0;
    float backDistance = 0;
    /// 0 framed near, 1 far.
    float targetRotationRatio = 0;
    Quat targetRotation{1, 0, 0, 0};

    /// The bout's view between the fighters at x0 and x1: nearer and turned to the near rotation while they are
    /// close, farther and turned to the far one as they part.
    void StepPlay(const Parameters::KarinnCameraPlayParameter& parameter, float x0, float x1);
    /// The bout's view as it would settle between the fighters at x0 and x1, taken at once: the shot starts framed
    /// instead of widening onto them.
    void SettlePlay(const Parameters::KarinnCameraPlayParameter& parameter, float x0, float x1);
    /// The finishing view, at `targetPositionPlayerRatio` of the way from player 0 to player 1.
    void StepFinish(const Parameters::KarinnCameraFinishParameter& parameter, float x0, float x1);
};

/// How far the fighters are past the nearest framing, from 0 to the length of the range; the range must be
/// positive, as the tuning's check keeps it.
float GetOverDistance(float minBetweenDistance, float maxBetweenDistance, float x0, float x1);

}  // namespace App::Sports::Karinn::Camera
