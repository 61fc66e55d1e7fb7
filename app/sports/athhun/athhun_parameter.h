#pragma once

#include "app/sports/common/track/track_parameter.h"

namespace App::Sports::Athhun {

/// The tuning of the hurdles.
class AthhunParameter : public TrackParameter {
    REFLECT(AthhunParameter, TrackParameter, FIELDS(sequence, player, com, crowd, cameraAll, hurdleObject))

public:
    struct Sequence : TrackParameter::Sequence {
        REFLECT_RECORD(BASE(TrackParameter::Sequence),
                       FIELDS(HitStopTimer, HurdleTouchNaviDistanceNear, HurdleTouchNaviDistanceFar,
                              HurdleTouchNaviSpeedNear, HurdleTouchNaviSpeedFar, HurdleJumpTutorialDistanceNear,
                              HurdleJumpTutorialDistanceFar, HurdleJumpTutorialSpeedNear, HurdleJumpTutorialSpeedFar,
                              LandSpActionDashNaviOffsetX, LandSpActionDashNaviOffsetY))
        Sequence();

        float HitStopTimer = 0.02f;
        /// How far before a hurdle the guide shows, and the lesson opens, over a range of speeds.
        float HurdleTouchNaviDistanceNear = 12;
        float HurdleTouchNaviDistanceFar = 12;
        float HurdleTouchNaviSpeedNear = 1;
        float HurdleTouchNaviSpeedFar = 1;
        float HurdleJumpTutorialDistanceNear = 12;
        float HurdleJumpTutorialDistanceFar = 12;
        float HurdleJumpTutorialSpeedNear = 1;
        float HurdleJumpTutorialSpeedFar = 1;
        /// The place of the second input guide.
        float LandSpActionDashNaviOffsetX = 0;
        float LandSpActionDashNaviOffsetY = 0;
    };

    /// A flight off one kind of spring. The rise slows to `upVelocityMin`, and ends at `heightMax`.
    struct Spring {
        float targetVelocity, heightMax, upVelocityFirst, upVelocityMin, upAcc, gravity, spActionDashGravity;
        /// The runner's forward tilt in degrees, and how fast it comes and goes.
        float rotationXMax, rotationXSpeed, rotationXSpeedReverse;
    };

    struct Player : TrackParameter::Player {
        REFLECT_RECORD(
            BASE(TrackParameter::Player),
            FIELDS(ResistanceHurdleHit, ResistanceJumpHurdleHit, TargetVelocity_JumpSpring, TargetVelocity_JumpSpring2,
                   TargetVelocity_LandDashRate, TargetVelocity_LandSpActionDashRate, TargetVelocity_JumpRate,
                   TargetVelocity_HurdleHitRateBase, TargetVelocity_HurdleHitRateOffset,
                   TargetVelocity_JumpRateHurdleHitBase, TargetVelocity_JumpRateHurdleHitOffset, LandDashTimer,
                   LandSpActionDashTimer, LandSpActionDashInputTimer, LandSpActionDashEffectScale,
                   LandSpActionDashHeight),
            FIELDS(JumpHeightMinBase, JumpHeightMinOffset, JumpHeightMaxBase, JumpHeightMaxOffset, JumpUpVelocityFirst,
                   JumpUpVelocityMin, JumpUpAcc, JumpGravity, JumpSpActionDashGravity, JumpGaugeMaxHeight),
            FIELDS(JumpSpringHeightMax, JumpSpringUpVelocityFirst, JumpSpringUpVelocityMin, JumpSpringUpAcc,
                   JumpSpringGravity, JumpSpringSpActionDashGravity, JumpSpringRotationXMax, JumpSpringRotationXSpeed,
                   JumpSpringRotationXSpeedReverse),
            FIELDS(JumpSpring2HeightMax, JumpSpring2UpVelocityFirst, JumpSpring2UpVelocityMin, JumpSpring2UpAcc,
                   JumpSpring2Gravity, JumpSpring2SpActionDashGravity, JumpSpring2RotationXMax,
                   JumpSpring2RotationXSpeed, JumpSpring2RotationXSpeedReverse, JumpSpring2DamageAnimationStartTimer),
            FIELDS(StartSlideTrackTimeStart, StartSlideTrackTimeEnd, StartSlideDistance))
        Player();

        Spring GetSpring(bool isSecondKind) const;

        /// After a hit on the ground, and in the air.
        float ResistanceHurdleHit = 1;
        float ResistanceJumpHurdleHit = 1;
        float TargetVelocity_JumpSpring = 1;
        float TargetVelocity_JumpSpring2 = 1;
        /// Shares of the running speed.
        float TargetVelocity_LandDashRate = 200;
        float TargetVelocity_LandSpActionDashRate = 200;
        float TargetVelocity_JumpRate = 80;
        float TargetVelocity_HurdleHitRateBase = 10;
        float TargetVelocity_HurdleHitRateOffset = 30;
        float TargetVelocity_JumpRateHurdleHitBase = 65;
        float TargetVelocity_JumpRateHurdleHitOffset = 0;

        float LandDashTimer = 1.3f;
        float LandSpActionDashTimer = 1.3f;
        /// So long after a landing, and below this height before it, a tap gives the special dash.
        float LandSpActionDashInputTimer = 0.2f;
        float LandSpActionDashHeight = 1;
        float LandSpActionDashEffectScale = 2;

        /// A jump rises while the finger stays down, between these two heights.
        float JumpHeightMinBase = 10;
        float JumpHeightMinOffset = 0;
        float JumpHeightMaxBase = 10;
        float JumpHeightMaxOffset = 0;
        float JumpUpVelocityFirst = 10;
        float JumpUpVelocityMin = 1;
        float JumpUpAcc = 1;
        float JumpGravity = 1.5f;
        float JumpSpActionDashGravity = 2;
        float JumpGaugeMaxHeight = 3;

        float JumpSpringHeightMax = 20;
        float JumpSpringUpVelocityFirst = 10;
        float JumpSpringUpVelocityMin = 1;
        float JumpSpringUpAcc = 1;
        float JumpSpringGravity = 1.5f;
        float JumpSpringSpActionDashGravity = 2;
        float JumpSpringRotationXMax = 80;
        float JumpSpringRotationXSpeed = 50;
        float JumpSpringRotationXSpeedReverse = 25;

        float JumpSpring2HeightMax = 20;
        float JumpSpring2UpVelocityFirst = 10;
        float JumpSpring2UpVelocityMin = 1;
        float JumpSpring2UpAcc = 1;
        float JumpSpring2Gravity = 1.5f;
        float JumpSpring2SpActionDashGravity = 2;
        float JumpSpring2RotationXMax = 80;
        float JumpSpring2RotationXSpeed = 50;
        float JumpSpring2RotationXSpeedReverse = 25;
        float JumpSpring2DamageAnimationStartTimer = 0.2f;

        /// The user starts this far off its lane, and slides into it between these path times.
        float StartSlideTrackTimeStart = 1;
        float StartSlideTrackTimeEnd = 1;
        Vec3 StartSlideDistance{0};
    };

    struct Com : TrackParameter::Com {
        REFLECT_RECORD(BASE(TrackParameter::Com),
                       FIELDS(LandSpActionDashRandomRate_Level0, LandSpActionDashRandomRate_Level99,
                              JumpRandomRate_Level0, JumpRandomRate_Level99, JumpVelocityMin, JumpVelocityMax,
                              JumpDisntaceMin, JumpDisntaceMax, JumpLandSpringVelocityMin, JumpLandSpringVelocityMax,
                              JumpLandSpringDisntaceMin, JumpLandSpringDisntaceMax))

        float LandSpActionDashRandomRate_Level0 = 20;
        float LandSpActionDashRandomRate_Level99 = 50;
        /// Rolled for each hurdle.
        float JumpRandomRate_Level0 = 100;
        float JumpRandomRate_Level99 = 100;
        /// How far before a hurdle it takes off, over a range of speeds; and before a spring that it aims for.
        float JumpVelocityMin = 1;
        float JumpVelocityMax = 1;
        float JumpDisntaceMin = 6;
        float JumpDisntaceMax = 6;
        float JumpLandSpringVelocityMin = 1;
        float JumpLandSpringVelocityMax = 1;
        float JumpLandSpringDisntaceMin = 6;
        float JumpLandSpringDisntaceMax = 6;
    };

    struct CameraAll {
        REFLECT_RECORD(FIELDS(warmup, warmupBoss, warmup2, warmup2Boss, start, race, jumpSpring, jumpSpring2, goal))

        struct CameraRace : Camera {
            REFLECT_RECORD(BASE(Camera),
                           FIELDS(ZoomDistance, SpeedUpZoomTimer, SpeedDownZoomTimer, ShakeTimer, ShakeMagnitude))

            /// It pulls back this far in a dash, and takes so many seconds out and in.
            float ZoomDistance = 0.3f;
            float SpeedUpZoomTimer = 0.5f;
            float SpeedDownZoomTimer = 2;
            /// When the user hits a hurdle.
            float ShakeTimer = 0.1f;
            float ShakeMagnitude = 0.02f;
        };

        Camera warmup;
        Camera warmupBoss;
        Camera warmup2{.InterpolateTime = 0.5f};
        Camera warmup2Boss{.InterpolateTime = 0.5f};
        Camera start{.InterpolateTime = 0.5f};
        CameraRace race;
        /// On the way up from a spring, and on the way down.
        Camera jumpSpring{.BackDistance = 0.3f};
        Camera jumpSpring2{.BackDistance = 0.3f};
        Camera goal{.BackDistance = 0.3f};
    };

    /// A hurdle that is hit slides along the lane, faster the faster its runner was.
    struct HurdleObject {
        REFLECT_RECORD(FIELDS(Crush_VelocityMin, Crush_VelocityMax, Crush_PlayerVelocityMin, Crush_PlayerVelocityMax,
                              CrushTimer))

        float Crush_VelocityMin = 2;
        float Crush_VelocityMax = 7;
        float Crush_PlayerVelocityMin = 0.5f;
        float Crush_PlayerVelocityMax = 1.5f;
        float CrushTimer = 0.5f;
    };

    Sections common() const override { return {sequence, player, com, crowd}; }

    Sequence sequence;
    Player player;
    Com com;
    Crowd crowd;
    CameraAll cameraAll;
    HurdleObject hurdleObject;
};

}  // namespace App::Sports::Athhun
