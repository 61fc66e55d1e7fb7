/*
 * Gives the hurdles their own defaults for tuning inherited from the shared track, and gathers the
 * values of either spring into one record.
 */
#include "app/sports/athhun/athhun_parameter.h"

namespace App::Sports::Athhun {

REGISTER(AthhunParameter);

// These members belong to the base struct, so they are assigned in the body; a derived initializer
// list cannot name them.
AthhunParameter::Sequence::Sequence() {
    StartRandomMin = 1;
    StartRandomMax = 2;
    GoalCameraDistance = 55;
    LastSpurtDistance = 320;
    GoalMotionDistance = 385;
    TutorialLastSpurtDistance = 300;
}

AthhunParameter::Player::Player() {
    LastSpurtInputAddVelocityOffset = 1;
    LastSpurtTapAdjustTimer = 0.03f;
    LastSpurtBlurSpeed = LastSpurtBlurRatio = 0;
    NeckDistance = NeckBackDistance = 5;
}

// The record is filled by position, so both lists must follow the field order of Spring. All the
// fields are floats, and two swapped values would still compile.
AthhunParameter::Spring AthhunParameter::Player::GetSpring(bool isSecondKind) const {
    if (isSecondKind) {
        return {TargetVelocity_JumpSpring2,      JumpSpring2HeightMax,    JumpSpring2UpVelocityFirst,
                JumpSpring2UpVelocityMin,        JumpSpring2UpAcc,        JumpSpring2Gravity,
                JumpSpring2SpActionDashGravity,  JumpSpring2RotationXMax, JumpSpring2RotationXSpeed,
                JumpSpring2RotationXSpeedReverse};
    }
    return {TargetVelocity_JumpSpring,      JumpSpringHeightMax,    JumpSpringUpVelocityFirst,
            JumpSpringUpVelocityMin,        JumpSpringUpAcc,        JumpSpringGravity,
            JumpSpringSpActionDashGravity,  JumpSpringRotationXMax, JumpSpringRotationXSpeed,
            JumpSpringRotationXSpeedReverse};
}

}  // namespace App::Sports::Athhun
