#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/sports_parameter_base.h"

namespace App::Sports::Athjan {

/// The tuning of the javelin: the play's waits, the run-up, aim, throw and flight, the effects, the HUD, the crowd,
/// the shots and the course objects. Times are seconds and angles degrees; a length or speed marked "tenths" is in
/// tenths of a world unit and is read through `AthjanMath::ToMeter`. Animation frames count at 60 a second.
class AthjanParameter : public SportsParameterBase {
    REFLECT(AthjanParameter, SportsParameterBase,
            FIELDS(sequence, input, player, tavrinUnique, lisseUnique, gravonUnique, dastroUnique, morUnique, anime,
                   morAnime, effect, ui, sound, stage),
            FIELDS(cameraIntro, cameraIntro2, cameraReady, cameraRunUp, cameraAim, cameraJavelin, cameraJavelinLanded,
                   stageObject))

public:
    /// The waits of the play and of each attempt.
    struct Sequence {
        REFLECT_RECORD(FIELDS(CrossFadeTime, EndShowTime, StartTimeMin, StartTimeMax, AutoStartTime, WaitTimeAtReady,
                              WaitTimeAtThrowEnd, WaitTimeAtThrowFailed, WaitTimeAtFunbari,
                              EndLineCloseIntervalOnSuccess, WaitTimeAtFinish, TutorialRunUpTime))
        /// The blend into the ready shot, and how long the phase fades between ends; more than a frame.
        float CrossFadeTime = 1;
        float EndShowTime = 1;
        /// The start signal comes after a random wait within these.
        float StartTimeMin = 0;
        float StartTimeMax = 0;
        /// After the signal the run-up starts by itself, graded Miss.
        float AutoStartTime = 3;
        float WaitTimeAtReady = 1;
        float WaitTimeAtThrowEnd = 1;
        float WaitTimeAtThrowFailed = 1;
        /// The balancing hold at the line.
        float WaitTimeAtFunbari = 1;
        float EndLineCloseIntervalOnSuccess = 1;
        float WaitTimeAtFinish = 1;
        /// The delay of the first end's run-up lessons, counted from the moment the aim switch shows.
        float TutorialRunUpTime = 1;
    };

    /// Swipe steering, in screen pixels.
    struct Input {
        REFLECT_RECORD(FIELDS(SwipeTurnMarginDistance, HandlingMinDistance, HandlingMaxDistance))
        /// The travel that confirms that a swipe has turned back.
        float SwipeTurnMarginDistance = 0;
        /// Below the least length the steering is 0, at the greatest it is full; the greatest exceeds the least.
        float HandlingMinDistance = 1;
        float HandlingMaxDistance = 120;
    };

    struct Player {
        REFLECT_RECORD(
            FIELDS(PerfectRunUpTime, GreatRunUpTime, SpSpeed, PerfectSpeed, GreatSpeed, GoodSpeed, DefaultSpeed,
                   ThrowStrokeSpeedScale, ThrowEndStrokeSpeedScale, LineOverSpeedScale, FunbariEnableDistance,
                   ReduceSpeedOnAim, MinSpeed, AimDefaultAngularOffsetX, AimHorizontalAngularSpeed,
                   AimVerticalAngularSpeed, AimVerticalAngleMax, AimVerticalAngleMin, AimHorizontalAngleLimit),
            FIELDS(BlurSpeedRateMin, BlurSpeedRateMax, BlurRotationRangeMin, BlurRotationRangeMax, Gravity, AddGravity,
                   AddGravityTriggerDistance, FirstDistanceRate, SpThrowSpeedScale, PerfectThrowSpeedScale,
                   GreatThrowSpeedScale, GoodThrowSpeedScale, DefaultThrowSpeedScale, MinJavelinSpeed, EnableSwipeLevel,
                   ThresholdSwipeRateLv1, ThresholdSwipeRateLv2, SwipeVelocityLv1, SwipeVelocityLv2, SwipeVelocityLv3),
            FIELDS(CaveInLength, VerticalForce, HorizontalForce, TakeOverLastInputVelocityOnFlight,
                   VerticalAccumulateSubAmount, VerticalAccumulateMin, VerticalAccumulateMax,
                   JavelinHolizontalAngleLimit, JavelinWindPowerScale, BonusDistancePerRing, RingDashVelocity,
                   RedRingDashVelocity, MiniAirDashVelocity, AirDashVelocity, FlitvaneSubVelocity))
        /// A release within this time after the start signal grades Perfect, within the next Great, later Good.
        float PerfectRunUpTime = 0;
        float GreatRunUpTime = 0;
        /// Run-up speeds by grade, in tenths a second.
        float SpSpeed = 16;
        float PerfectSpeed = 10;
        float GreatSpeed = 6;
        float GoodSpeed = 3;
        float DefaultSpeed = 1;
        /// Shares of the run-up speed kept in the stroke, the follow-through and a run over the line.
        float ThrowStrokeSpeedScale = 0.5f;
        float ThrowEndStrokeSpeedScale = 0.5f;
        float LineOverSpeedScale = 0.5f;
        /// The least room to the line, in tenths, that still lets the thrower hold on at it.
        float FunbariEnableDistance = 0.5f;
        /// Tenths a second lost while aiming, down to the floor.
        float ReduceSpeedOnAim = 1;
        float MinSpeed = 1;
        /// The throw's elevation is this less the aim's pitch.
        float AimDefaultAngularOffsetX = 30;
        float AimHorizontalAngularSpeed = 1;
        float AimVerticalAngularSpeed = 1;
        float AimVerticalAngleMax = 30;
        float AimVerticalAngleMin = -30;
        float AimHorizontalAngleLimit = 30;
        /// The aim's sway: its rate in radians a second and its amplitude in degrees, each drawn within its range.
        float BlurSpeedRateMin = 1;
        float BlurSpeedRateMax = 3;
        float BlurRotationRangeMin = 1;
        float BlurRotationRangeMax = 1.3f;
        /// World units a second squared: not in tenths.
        float Gravity = 9.81f;
        /// The extra gravity's growth a second once the javelin is past the trigger distance, both in tenths.
        float AddGravity = 0;
        float AddGravityTriggerDistance = 90;
        float FirstDistanceRate = 0.1f;
        /// Throw speed = run-up speed × the grade's share.
        float SpThrowSpeedScale = 1.5f;
        float PerfectThrowSpeedScale = 2;
        float GreatThrowSpeedScale = 2.5f;
        float GoodThrowSpeedScale = 4;
        float DefaultThrowSpeedScale = 6;
        float MinJavelinSpeed = 1;
        /// With the levels on, the steering's strength steps at the two thresholds of the input's length.
        bool EnableSwipeLevel = false;
        float ThresholdSwipeRateLv1 = 0.4f;
        float ThresholdSwipeRateLv2 = 0.7f;
        float SwipeVelocityLv1 = 1;
        float SwipeVelocityLv2 = 5;
        float SwipeVelocityLv3 = 10;
        /// How far behind the head, in tenths, the javelin lands and is measured.
        float CaveInLength = 0.2f;
        float VerticalForce = 20;
        float HorizontalForce = 20;
        bool TakeOverLastInputVelocityOnFlight = true;
        /// The vertical steering angle decays by this a second without input, within its clamps.
        float VerticalAccumulateSubAmount = 30;
        float VerticalAccumulateMin = -20;
        float VerticalAccumulateMax = 40;
        /// The javelin's yaw stays within this either side of the course.
        float JavelinHolizontalAngleLimit = 60;
        float JavelinWindPowerScale = 1;
        float BonusDistancePerRing = 1;
        /// Boosts of the rings, in tenths a second, and what the robot takes.
        float RingDashVelocity = 2;
        float RedRingDashVelocity = 5;
        float MiniAirDashVelocity = 10;
        float AirDashVelocity = 20;
        float FlitvaneSubVelocity = 10;
    };

    /// One character's adjustments.
    struct CharacterUnique {
        REFLECT_RECORD(FIELDS(FootRadius, ReduceSpeedScaleOnAim, ResistBlurRangeScaleOnAim, JavelinControlForceScale,
                              ThrowSpeedScale))
        /// The room before the line, in tenths, at which the thrower counts as reaching it.
        float FootRadius = 0.4f;
        float ReduceSpeedScaleOnAim = 1;
        float ResistBlurRangeScaleOnAim = 1;
        float JavelinControlForceScale = 1;
        float ThrowSpeedScale = 1;
    };

    /// The motions' frames, blends and the speeds at which the moving clips play at rate 1 (tenths a second).
    struct Animation {
        REFLECT_RECORD(FIELDS(ToWaitLoopBlendTime, ToTakeWaitLoopBlendTime, ToStartBlendTime, ToRunLoopBlendTime,
                              ToStepLoopBlendTime, ToThrowBlendTime, ToThrowEndBlendTime, ToLineOverBlendTime,
                              ToFunbariLoopBlendTime, ToFunbariSafeBlendTime, ToFunbariOutBlendTime),
                       FIELDS(RunStartAssumedSpeed, RunLoopAssumedSpeed, StepLoopAssumedSpeed, ThrowAssumedSpeed,
                              ThrowEndAssumedSpeed, LineOverAssumedSpeed, StartMoveFrame, ThrowLeftStartFrame,
                              ThrowLeftEndFrame, ThrowReleaseFrame, ThrowEndMoveStartFrame, ThrowEndMoveEndFrame))
        float ToWaitLoopBlendTime = 0;
        float ToTakeWaitLoopBlendTime = 0;
        float ToStartBlendTime = 0;
        float ToRunLoopBlendTime = 0;
        float ToStepLoopBlendTime = 0;
        float ToThrowBlendTime = 0;
        float ToThrowEndBlendTime = 0;
        float ToLineOverBlendTime = 0;
        float ToFunbariLoopBlendTime = 0;
        float ToFunbariSafeBlendTime = 0;
        float ToFunbariOutBlendTime = 0;
        float RunStartAssumedSpeed = 6;
        float RunLoopAssumedSpeed = 6;
        float StepLoopAssumedSpeed = 4;
        float ThrowAssumedSpeed = 4;
        float ThrowEndAssumedSpeed = 5.75f;
        float LineOverAssumedSpeed = 4;
        /// The run start's frame from which the thrower moves.
        int StartMoveFrame = 51;
        /// Within these frames of the step loop the throw takes its left variant.
        int ThrowLeftStartFrame = 4;
        int ThrowLeftEndFrame = 22;
        /// The throw's frame at which the javelin leaves the hand.
        int ThrowReleaseFrame = 54;
        int ThrowEndMoveStartFrame = 10;
        int ThrowEndMoveEndFrame = 22;
    };

    struct Effect {
        REFLECT_RECORD(FIELDS(AuraScaleBase, ChargeScaleBase, StartDashScaleBase, SweatScaleBase, DirectionScaleBase,
                              FocusingLineScaleBase, ShineScaleBase, RedShineScaleBase, MiniAirDashShineScaleBase,
                              AirDashShineScaleBase, ExplosionScaleBase, WindScaleBase, WindPowerThresholdS,
                              WindPowerThresholdM, WindOffsetX, WindOffsetY, SpDashBlurEffectRate),
                       FIELDS(DirectionGuideForwardOffset, DirectionGuideLength, DirectionGuideDirectionScale,
                              DirectionGuideCurveVariable, SweatTime, JavelinTrailTime, JavelinTailEffectTime,
                              JavelinTailHighThresholdSpeed, JavelinTailMiddleThresholdSpeed, JavelinTailHighScaleBase,
                              JavelinTailMiddleScaleBase, JavelinWindHighScaleBase, JavelinWindMiddleScaleBase,
                              JavelinDashScaleBase, JavelinStickScaleBase, SimulationLineColorOnHit))
        float AuraScaleBase = 1;
        float ChargeScaleBase = 1;
        float StartDashScaleBase = 1;
        float SweatScaleBase = 1;
        float DirectionScaleBase = 1;
        float FocusingLineScaleBase = 1;
        /// The shine of a ring taken, times the ring's scale, by kind.
        float ShineScaleBase = 1;
        float RedShineScaleBase = 1;
        float MiniAirDashShineScaleBase = 2;
        float AirDashShineScaleBase = 5;
        float ExplosionScaleBase = 1;
        /// The wind's effect: small up to the first power, medium up to the second, large above.
        float WindScaleBase = 1;
        float WindPowerThresholdS = 3;
        float WindPowerThresholdM = 7;
        float WindOffsetX = 6;
        float WindOffsetY = 0;
        float SpDashBlurEffectRate = 0.7f;
        /// The steering guide ahead of the head, in tenths, and how it bends.
        float DirectionGuideForwardOffset = 1;
        float DirectionGuideLength = 1;
        float DirectionGuideDirectionScale = 0.02f;
        float DirectionGuideCurveVariable = 10;
        float SweatTime = 1;
        float JavelinTrailTime = 2;
        float JavelinTailEffectTime = 1;
        float JavelinTailHighThresholdSpeed = 1.4f;
        float JavelinTailMiddleThresholdSpeed = 1.2f;
        float JavelinTailHighScaleBase = 1;
        float JavelinTailMiddleScaleBase = 1;
        float JavelinWindHighScaleBase = 1;
        float JavelinWindMiddleScaleBase = 1;
        float JavelinDashScaleBase = 1;
        float JavelinStickScaleBase = 1;
        /// The predicted line's colours while it meets a course object.
        Gradient SimulationLineColorOnHit;
    };

    struct UI {
        REFLECT_RECORD(FIELDS(LineEndDistanceLv2, LineEndDistanceLv3, LineEndColorLv1, LineEndColorLv2, LineEndColorLv3,
                              SightNearDistance, SightFarDistance, SightNearScale, SightFarScale, LongTouchNaviPosition,
                              ReleaseNaviPosition, GhostIconScale, GhostIconPosition))
        /// The line counter's colour by the room left, in tenths.
        float LineEndDistanceLv2 = 20;
        float LineEndDistanceLv3 = 10;
        Color LineEndColorLv1{1, 1, 1, 1};
        Color LineEndColorLv2{1, 0.92156863f, 0.015686275f, 1};
        Color LineEndColorLv3{1, 0, 0, 1};
        /// The sight's scale between a near and a far distance (tenths), which differ.
        float SightNearDistance = 0.01f;
        float SightFarDistance = 30;
        float SightNearScale = 1.5f;
        float SightFarScale = 0.5f;
        Vec2 LongTouchNaviPosition{0, 0};
        Vec2 ReleaseNaviPosition{0, 0};
        float GhostIconScale = 5;
        Vec3 GhostIconPosition{0, 0, 0};
    };

    /// The crowd's level, 0 to 1, as the match opens, at the start signal and in the flight.
    struct Sound {
        REFLECT_RECORD(FIELDS(IntroCheerAisacValueStart, IntroCheerAisacValueEnd, IntroCheerAisacTransitionTime,
                              GoCheerAisacValueStart, GoCheerAisacValueEnd, GoCheerAisacTransitionTime,
                              FlyCheerAisacValueStart, FlyCheerAisacValueEnd))
        float IntroCheerAisacValueStart = 0;
        float IntroCheerAisacValueEnd = 0.2f;
        float IntroCheerAisacTransitionTime = 2;
        float GoCheerAisacValueStart = 0.2f;
        float GoCheerAisacValueEnd = 0.4f;
        float GoCheerAisacTransitionTime = 4;
        float FlyCheerAisacValueStart = 0.4f;
        float FlyCheerAisacValueEnd = 0.8f;
    };

    struct Stage {
        REFLECT_RECORD(FIELDS(SideLineOffsetAngle))
        /// Half the valid sector's angle, either side of its axis.
        float SideLineOffsetAngle = 14;
    };

    /// A shot round its target, read each tick by its camera.
    struct CameraCommon : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord))
        CameraCommon();
    };

    struct CameraAim : CameraCommon {
        REFLECT_RECORD(BASE(CameraCommon), FIELDS(InitialPitch))
        /// The aim pivot's pitch as the run-up starts, and the base of the aim's pitch.
        float InitialPitch = 0;
    };

    /// The shot that follows the javelin in flight.
    struct CameraFlight : CameraCommon {
        REFLECT_RECORD(BASE(CameraCommon),
                       FIELDS(isFixedRotationY, fixedAngleY, isFixedRotationZ, fixedAngleZ, targetLerpRatio))
        bool isFixedRotationY = false;
        float fixedAngleY = -180;
        bool isFixedRotationZ = false;
        float fixedAngleZ = 0;
        /// The share by which the followed pose moves towards the javelin each tick.
        float targetLerpRatio = 0.7f;
    };

    struct StageObject {
        REFLECT_RECORD(FIELDS(ringRotationSpeed, flitvaneCenter, flitvaneRadius, flitvaneHeight))
        /// The rings' spin about the vertical.
        float ringRotationSpeed = 100;
        /// The robot's capsule, its radius and height in tenths.
        Vec3 flitvaneCenter{0, 0, 0};
        float flitvaneRadius = 1;
        float flitvaneHeight = 1;
    };

    /// The adjustments of a character: Lisse, Gravon, Dastro and Vorlune have their own, everyone else Tavrin's.
    const CharacterUnique& FindUnique(CharacterAlias::Id who) const;
    /// The motions' table: Mordax has his own, everyone else the common one.
    const Animation& FindAnimation(CharacterAlias::Id who) const;

    Sequence sequence;
    Input input;
    Player player;
    CharacterUnique tavrinUnique, lisseUnique, gravonUnique, dastroUnique, morUnique;
    Animation anime, morAnime;
    Effect effect;
    UI ui;
    Sound sound;
    Stage stage;
    CameraCommon cameraIntro, cameraIntro2, cameraReady, cameraRunUp;
    CameraAim cameraAim;
    CameraFlight cameraJavelin;
    CameraCommon cameraJavelinLanded;
    StageObject stageObject;

private:
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Athjan
