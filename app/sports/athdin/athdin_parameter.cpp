/*
 * Gives the camera shots their defaults and checks the tuning against the limits the play depends
 * on. Single values are handed to the check with their limit and a fallback. The two lists are
 * checked by their length, and a list that fails is replaced here.
 */
#include "app/sports/athdin/athdin_parameter.h"

#include "framework/resource/parameter_check.h"

namespace App::Sports::Athdin {

REGISTER(AthdinParameter);

namespace {

// The back distance comes before the front one. Both are plain floats, so swapped arguments would
// still compile.
AthdinParameter::CameraShot Shot(float backDistance, float frontDistance, Vec3 at, Vec3 position, Vec3 angle,
                                 float fovy) {
    AthdinParameter::CameraShot shot;
    shot.FrontDistance = frontDistance;
    shot.BackDistance = backDistance;
    shot.AtOffset = at;
    shot.PositionOffset = position;
    shot.PositionAngle = angle;
    shot.Fovy = fovy;
    return shot;
}

}  // namespace

AthdinParameter::Camera::Camera() {
    const CameraShot circle = Shot(0.4f, 5, {0, 0.2f, 0}, {0, 0.15f, 0}, {0, 0, 0}, 70);
    const CameraShot flight = Shot(3.5f, 0, {0, 0, 0}, {0, 0.5f, 0}, {0, 45, 0}, 70);
    // Whole shots are copied here, so the single fields changed below have to come after this
    // line.
    preStart = preStart2 = start = hitStop = hitStop2 = over = circle;
    preStart2.InterpolateTime = hitStop2.InterpolateTime = 3;
    // Narrower than the 70 of hitStop2, so the 3 second blend into that shot widens the view
    // again.
    hitStop.Fovy = 30;
    // Assigns the CameraShot part alone; the tilt speed and limit of the spin keep their own
    // defaults.
    static_cast<CameraShot&>(spin) = circle;
    spin.InterpolateTime = 0.5f;
    hammer = hammerLanding = flight;
    static_cast<CameraShot&>(hammerLandingShake) = flight;
    hammerLanding.InterpolateTime = 0.5f;
}

void AthdinParameter::OnCheck(Fwk::ParameterCheck& check) {
    // A wait of 0 never reports its end, and the play would hang there.
    check.Above("player.ThrowDelaySec", player.ThrowDelaySec, 0.0f, 0.04f);
    check.Above("player.ThrowReleaseSec", player.ThrowReleaseSec, 0.0f, 0.02f);
    // Fewer main turns never show the throw meter.
    check.AtLeast("player.ForwardRotateCount", player.ForwardRotateCount, 5, 5);
    check.Above("seqParam.ChangeLandingSequence", seqParam.ChangeLandingSequence, 0.0f, 2.0f);
    check.Above("seqParam.ChangeFinishSequence", seqParam.ChangeFinishSequence, 0.0f, 2.0f);
    check.Above("seqParam.ChangeOverRangeSequence", seqParam.ChangeOverRangeSequence, 0.0f, 2.0f);
    check.Above("seqParam.ChangeFoulSequence", seqParam.ChangeFoulSequence, 0.0f, 2.0f);
    check.Above("cameraParam.hitStop2.InterpolateTime", cameraParam.hitStop2.InterpolateTime, 0.0f, 0.5f);
    check.Above("cameraParam.hammerLandingShake.ShakeTimer", cameraParam.hammerLandingShake.ShakeTimer, 0.0f, 0.1f);
    check.That("hammer.LocalGravity.y", hammer.LocalGravity.y, hammer.LocalGravity.y < 0, "must be below 0", -0.981f);
    check.AtLeast("calcFormula.PowerGaugeInputCountMax", calcFormula.PowerGaugeInputCountMax, 1, 30);
    // The play phase reads zones 0, 1 and 2 with at(), which throws on a shorter list. A list of
    // two or four zones is dropped as a whole for the default three.
    int zones = static_cast<int>(calcFormula.throwUIParams.size());
    if (!check.That("calcFormula.throwUIParams", zones, zones == 3, "must have three zones", 3))
        calcFormula.throwUIParams = CalcFormula{}.throwUIParams;
    // One character is enough to pass; an empty list becomes the six default ones.
    int rows = static_cast<int>(player.character.size());
    if (!check.AtLeast("player.character", rows, 1, 6)) player.character = Player{}.character;
}

}  // namespace App::Sports::Athdin
