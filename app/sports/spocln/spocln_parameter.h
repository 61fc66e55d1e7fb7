#pragma once

#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/sports_parameter_base.h"
#include "app/sports/spocln/spocln_constants.h"

namespace App::Sports::Spocln {

/// Lengths marked "tenths" are in tenths of a unit (metres), and are multiplied by 0.1 where they are used. Angles are
/// degrees, times seconds, and touch lengths logical pixels.
constexpr float Tenths(float tenths) {
    return tenths * 0.1f;
}

/// The tuning of the climbing race: "Parameter/Spocln/SpoclnParameter".
class SpoclnParameter : public SportsParameterBase {
    REFLECT(SpoclnParameter, SportsParameterBase, FIELDS(comScore, sequence, player, hold, enemy, crowd, cameraAll))

public:
    /// The goal times in milliseconds of the three computer climbers of a variation, for a race booted from the debug
    /// title.
    struct ComScore {
        REFLECT_RECORD(FIELDS(value0, value1, value2))

        int value0 = 10000;
        int value1 = 20000;
        int value2 = 30000;
    };

    struct Sequence {
        REFLECT_RECORD(FIELDS(WarmupTimer, PreStartTimer, GoalTimer, FoulTimer, FoulAfterTimer, RetireTimer, TimeScale,
                              TouchNaviRace0, TouchNaviRace1, TouchNaviRace2, TouchNaviSp, StartTargetNaviTimer))

        float WarmupTimer = 2;
        float PreStartTimer = 2;
        float GoalTimer = 3;
        float FoulTimer = 2;
        float FoulAfterTimer = 0.5f;
        float RetireTimer = 2;
        /// Race seconds for each second of play.
        float TimeScale = 1;
        /// Where the touch guide of the first circle hold stands under each race camera, from the guide's rest.
        Vec3 TouchNaviRace0{0};
        Vec3 TouchNaviRace1{0};
        Vec3 TouchNaviRace2{0};
        Vec3 TouchNaviSp{0};
        /// From the start signal to the guide that shows where to pull, while nothing has been pulled.
        float StartTargetNaviTimer = 0.8f;
    };

    struct Character {
        REFLECT_RECORD(FIELDS(AbilityStamina, AbilityJumpVelocity, AbilityJumpAcc, AbilityJumpAccTimer,
                              AbilityJumpResistance, AbilityJumpGravity, AbilityRotationAngle, AbilityRotationSpeed,
                              AbilityJumpVelocitySpAction, AbilityJumpAccSpAction, AbilityJumpAccTimerSpAction,
                              AbilityJumpResistanceSpAction, AbilityJumpGravitySpAction, AbilityRotationAngleSpAction,
                              AbilityRotationSpeedSpAction, AbilitySpecialChargeRate, SpActionAnimationSpeed,
                              ColliderHeightFromBoneRoot, AbilitySpGaugeDecreaseRate))

        /// The most stamina, and the stamina at the start; a heart is 100.
        int AbilityStamina = 100;
        /// A jump leaves at this speed (units a second), speeds up by the acceleration while the push lasts, then
        /// slows by the resistance to its top, and falls back by the gravity.
        float AbilityJumpVelocity = 1.3f;
        float AbilityJumpAcc = 1.3f;
        float AbilityJumpAccTimer = 1.3f;
        float AbilityJumpResistance = 0;
        float AbilityJumpGravity = 0;
        /// Half the width of the cone, round straight up, in which a jump can be aimed.
        int AbilityRotationAngle = 100;
        /// Degrees a second on a circle hold, before `HoldCircleRotationSpeedRate`.
        int AbilityRotationSpeed = 100;
        float AbilityJumpVelocitySpAction = 100;
        float AbilityJumpAccSpAction = 1.3f;
        float AbilityJumpAccTimerSpAction = 1.3f;
        float AbilityJumpResistanceSpAction = 0;
        float AbilityJumpGravitySpAction = 0;
        int AbilityRotationAngleSpAction = 100;
        int AbilityRotationSpeedSpAction = 100;
        /// Times the gauge's gain of each hold.
        float AbilitySpecialChargeRate = 1;
        float SpActionAnimationSpeed = 1;
        /// Tenths from the body root to the middle of the capsule, along the jump.
        float ColliderHeightFromBoneRoot = 1.3f;
        /// Times the gauge's drain in special mode.
        float AbilitySpGaugeDecreaseRate = 1;
    };

    struct Player {
        REFLECT_RECORD(FIELDS(PositionX, PosCenterOffset, SwipeDistance, HoldRotationSpeedMin,
                              HoldRotationSpeedMinSpAction, HoldCircleRotationSpeedRate, StaminaGaugeOffset,
                              StaminaDecrease, FallCameraChaseY, RetireOffsetY, CameraYMin, FoulSideDistance,
                              GoalDistance, PlayerScale, HoldResponseTime, NoJumpTimer, ColliderRadius, ColliderHeight,
                              StaminaLowSeRate, TrailTime, ArrowPositionX, ArrowDistance, ArrowDistanceSpAction,
                              ArrowWidth, ArrowWidthSpAction, HoldAnimationInterpolateRate, FlickDistance, FlickTime,
                              PullInputDistance, HoldAdjustWidth, HoldAdjustAngle, HoldAdjustAngleSmall,
                              JumpStartInterpolateTime, BlendJumpStartAnimationSpeed, BlendJumpEndAnimationSpeed,
                              BlendJumpLoopDistanceMin, BlendJumpLoopDistanceMax, BlendJumpLoopSpeedMin,
                              BlendJumpLoopSpeedMax, BlendJumpLoopAdjustRate, GhostIconScale, GhostIconPosition,
                              character))

        /// Taken from a hold's x, to hang the climber in front of the wall.
        float PositionX = 0;
        /// Taken from the hang height: the space between the hold and the middle of the body.
        float PosCenterOffset = 0;
        float SwipeDistance = 100;
        float HoldRotationSpeedMin = 1;
        float HoldRotationSpeedMinSpAction = 1;
        /// Times a character's rotation speed on circle holds.
        float HoldCircleRotationSpeedRate = 75;
        Vec2 StaminaGaugeOffset{0};
        /// Stamina lost a second while it drains.
        float StaminaDecrease = 0.1f;
        /// Tenths: how far the race camera sinks below its highest point, the fall below it that ends a try, and the
        /// lowest that the camera looks.
        float FallCameraChaseY = 5;
        float RetireOffsetY = 3;
        float CameraYMin = 3;
        /// Tenths each side of the start's lane.
        float FoulSideDistance = 20;
        /// Tenths up to the race organizer's goal line.
        float GoalDistance = 50;
        float PlayerScale = 1;
        /// Seconds to settle onto a caught hold.
        float HoldResponseTime = 1;
        /// Seconds from a jump's start in which no hold is caught.
        float NoJumpTimer = 0.15f;
        /// Tenths: the climber's capsule.
        float ColliderRadius = 0.3f;
        float ColliderHeight = 0.3f;
        /// Percent of the most stamina below which the warning sounds.
        float StaminaLowSeRate = 20;
        float TrailTime = 1.2f;
        /// The depth of the aiming arrow.
        float ArrowPositionX = 1;
        float ArrowDistance = 2;
        float ArrowDistanceSpAction = 2;
        /// Tenths.
        float ArrowWidth = 0.1f;
        float ArrowWidthSpAction = 0.1f;
        /// Seconds of the cross-fades onto holds.
        float HoldAnimationInterpolateRate = 0.1f;
        float FlickDistance = 50;
        float FlickTime = 0.2f;
        /// The shortest pull, in logical pixels, that aims.
        float PullInputDistance = 0.2f;
        float HoldAdjustWidth = 0.5f;
        float HoldAdjustAngle = 25;
        float HoldAdjustAngleSmall = 15;
        /// Seconds to reach the hold's point before a jump from two hands leaves.
        float JumpStartInterpolateTime = 0.1f;
        float BlendJumpStartAnimationSpeed = 1.55f;
        float BlendJumpEndAnimationSpeed = 1.15f;
        float BlendJumpLoopDistanceMin = 2;
        float BlendJumpLoopDistanceMax = 5;
        float BlendJumpLoopSpeedMin = 0.2f;
        float BlendJumpLoopSpeedMax = 0.5f;
        /// Times the lean of the flying motion.
        float BlendJumpLoopAdjustRate = 2;
        float GhostIconScale = 1;
        Vec3 GhostIconPosition{0};
        /// One for each of the sport's characters, in the order of its list.
        std::vector<Character> character = std::vector<Character>(6);
    };

    struct Hold {
        REFLECT_RECORD(FIELDS(HoldScaleBig, HoldScaleSmall, HoldScaleCircle, HoldScaleRecovery, ColliderRadiusBig,
                              ColliderHeightBig, ColliderRadiusSmall, ColliderHeightSmall, ColliderRadiusCircle,
                              ColliderHeightCircle, ColliderRadiusRecovery, ColliderHeightRecovery,
                              SpActionGaugeRateBig, SpActionGaugeRateSmall, SpActionGaugeRateCircle,
                              SpActionGaugeRateRecovery, StaminaRecovery, ColliderSizeGoal, SpActionGaugeDecrease))

        float HoldScaleBig = 1;
        float HoldScaleSmall = 1.5f;
        float HoldScaleCircle = 1.5f;
        /// Also the goal's.
        float HoldScaleRecovery = 1.2f;
        /// Tenths: the capsules of the holds.
        float ColliderRadiusBig = 0.4f;
        float ColliderHeightBig = 0.4f;
        float ColliderRadiusSmall = 0.15f;
        float ColliderHeightSmall = 0.15f;
        float ColliderRadiusCircle = 0.15f;
        float ColliderHeightCircle = 0.15f;
        float ColliderRadiusRecovery = 0.3f;
        float ColliderHeightRecovery = 0.3f;
        /// Points of the special gauge (of 1000) for catching each kind.
        int SpActionGaugeRateBig = 140;
        int SpActionGaugeRateSmall = 200;
        int SpActionGaugeRateCircle = 200;
        int SpActionGaugeRateRecovery = 80;
        int StaminaRecovery = 50;
        /// The goal's box, in units.
        Vec3 ColliderSizeGoal{0};
        /// Gauge points lost a second in special mode.
        int SpActionGaugeDecrease = 5;
    };

    struct Enemy {
        REFLECT_RECORD(FIELDS(FlitvaneScale, ColliderRadiusFlitvane, ColliderHeightFlitvane, FlitvaneX,
                              SpHitEffectScale))

        float FlitvaneScale = 1;
        /// Tenths.
        float ColliderRadiusFlitvane = 0.05f;
        float ColliderHeightFlitvane = 0.05f;
        /// The depth at which the robot flies.
        float FlitvaneX = 4;
        float SpHitEffectScale = 1;
    };

    /// The crowd's control runs from `TargetRaceMin` at the foot of the wall to `TargetRaceMax` at the top.
    struct Crowd {
        REFLECT_RECORD(FIELDS(TargetRaceMin, TargetRaceMax))

        float TargetRaceMin = 0;
        float TargetRaceMax = 0.8f;
    };

    struct CameraWarmup : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord))
    };

    struct CameraRace : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord), FIELDS(ZoomDistance, SpeedUpZoomTimer, SpeedDownZoomTimer))

        float ZoomDistance = 0.3f;
        float SpeedUpZoomTimer = 0.5f;
        float SpeedDownZoomTimer = 2;
    };

    struct CameraGoal : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord))

        CameraGoal() { BackDistance = 0.3f; }
    };

    /// Held by nothing in the file; it frames a warm-up that a boss watches.
    struct CameraWarmupBoss : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord))
    };

    struct CameraAll {
        REFLECT_RECORD(FIELDS(RaceCameraStopDistance025, RaceCameraStopDistance050, RaceCameraStopDistance075,
                              RaceCameraStopDistance100, Race1CameraDistance_H025, Race2CameraDistance_H025,
                              Race1CameraDistance_H050, Race2CameraDistance_H050, Race1CameraDistance_H075,
                              Race2CameraDistance_H075, Race1CameraDistance_H100, Race2CameraDistance_H100, warmup,
                              race0, race1, race2, raceSp, goal))

        /// Tenths: the highest that the race camera looks on each wall.
        float RaceCameraStopDistance025 = 25;
        float RaceCameraStopDistance050 = 50;
        float RaceCameraStopDistance075 = 75;
        float RaceCameraStopDistance100 = 100;
        /// Tenths: above these heights a catch changes to the second, and to the third, race camera.
        float Race1CameraDistance_H025 = 8;
        float Race2CameraDistance_H025 = 16;
        float Race1CameraDistance_H050 = 16;
        float Race2CameraDistance_H050 = 32;
        float Race1CameraDistance_H075 = 25;
        float Race2CameraDistance_H075 = 50;
        float Race1CameraDistance_H100 = 33;
        float Race2CameraDistance_H100 = 66;
        CameraWarmup warmup;
        CameraRace race0;
        CameraRace race1;
        CameraRace race2;
        CameraRace raceSp;
        CameraGoal goal;
    };

    /// Units; 0 for a type outside the four.
    float GetCameraStopDistance(WallType wallType) const;
    float GetChangeRace1CameraPositionY(WallType wallType) const;
    float GetChangeRace2CameraPositionY(WallType wallType) const;
    /// The goal time of the computer climber `index` (0 to 2) of a variation; 0 for a variation beyond the table.
    int GetDebugTitleComValue(int variation, int index) const;

    std::vector<ComScore> comScore = std::vector<ComScore>(20);
    Sequence sequence;
    Player player;
    Hold hold;
    Enemy enemy;
    Crowd crowd;
    CameraAll cameraAll;

private:
    void OnCreate() override;
    /// A jump needs a resistance and a gravity above 0, or it never ends; a goal needs a box that can be touched.
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Spocln
