/*
 * Gathers the tuning numbers of the race into records, one for each concern, with lookups that
 * turn a character, slope number, spot id, ramp tag or placed object into the numbers that apply.
 * Each record lists its fields in a reflection macro and gives most of them in-class defaults,
 * which stand until another value is set. The lookups by number, id and tag fall back to a fixed
 * entry instead of failing, so a wrong key shows up as odd tuning, not as an error. The jump
 * lookup by object returns a pointer and can answer null. Whole units and tenths are mixed, so
 * check a field's note before comparing two lengths.
 */
#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/character/character_abilities.h"
#include "app/sports/common/sports_parameter_base.h"
#include "app/sports/cycbmn/cycbmn_constants.h"

namespace App::Sports::Cycbmn {

class CycbmnStageObject;

/// The tuning of the BMX race, "Parameter/Cycbmn/CycbmnParameter". Times are seconds, angles degrees, rates 0 to 1;
/// lengths that the notes call tenths are tenths of a unit (`CycbmnMath::ToMeter`). A COM pair `XLv0`/`XLv99` is
/// blended by the rider's AI level.
class CycbmnParameter : public SportsParameterBase {
    // The list names the members by their own identifiers, so a member that is renamed or removed
    // has to change here too, and a new one has to be added by hand. The same goes for the list at
    // the head of each record below.
    REFLECT(CycbmnParameter, SportsParameterBase,
            FIELDS(input, course, ring, mud, flitvane, trundlor, jumpRamp, jumpRamp2, jumpRamp3, jumpRamp4, jumpRamp5,
                   jumpRamp6, jumpSpot001, jumpSpot002, jumpSpot003, jumpSpot004, jumpSpot005, jumpSpot006, jumpSpot007,
                   jumpSpot008, jumpSpot009, jumpSpot010, jumpSpotArch, jumpSpotAfterBank01, sequence, player, npc,
                   anime, charaAnimes, effect, ui, sound, tutorial, cameraIntro, cameraIntro2, cameraStart, cameraPlay,
                   cameraPlayBank, cameraPlayBank2, cameraPlayBank3, cameraJumpGreat, cameraJumpBlue, cameraTrick,
                   cameraLandingDash, cameraGoal, cameraGoal2, characters))

public:
    // Limits that tell a tap from a swipe and scale the steering. At the default of 0.05 seconds a
    // tap lasts at most three frames at 60 frames a second; a touch of 0.06 seconds is already too
    // long.
    struct Input {
        REFLECT_RECORD(FIELDS(SwipeTurnMarginDistance, TapLimitTimeFromTouchDown, HandlingMinDistance,
                              HandlingMaxDistance))
        float SwipeTurnMarginDistance = 0;
        /// The longest touch that is still a tap.
        float TapLimitTimeFromTouchDown = 0.05f;
        /// Logical pixels of a swipe from where the finger went down: below the least nothing steers, at the most
        /// the steering is full.
        float HandlingMinDistance = 1;
        // Has to stay above HandlingMinDistance, because the steering runs from nothing to full
        // between the two. With 1 and 120, a swipe of 150 pixels steers no harder than one of 120.
        float HandlingMaxDistance = 120;
    };

    // Forces and measures of the road. LoadWidth is in tenths, so its default of 10 is one unit,
    // while Gravity is in whole units. GravityOffset counts once for each point of jump ability:
    // at 0.005, a rider with 100 points gets an upward force of 0.5.
    struct Course {
        REFLECT_RECORD(FIELDS(Gravity, GravityOffset, UpperVelocityOnBank, Slope1AntiGravity, Slope2AntiGravity,
                              Slope3AntiGravity, Slope4AntiGravity, Slope5AntiGravity, Slope6AntiGravity,
                              Slope7AntiGravity, Slope8AntiGravity, Slope9AntiGravity, Slope10AntiGravity,
                              Slope11AntiGravity, Slope12AntiGravity, Slope13AntiGravity, Slope14AntiGravity,
                              Slope15AntiGravity, Slope16AntiGravity, Slope17AntiGravity, Slope18AntiGravity,
                              Slope19AntiGravity, Slope20AntiGravity, Slope21AntiGravity, LoadWidth, PushOutVelocity,
                              PushOutResistVelocity, PushOutEffectlyLimitAngleMin, PushOutEffectlyLimitAngleMax))
        /// The world's vertical gravity during the race, in units a second squared.
        float Gravity = -9.81f;
        /// An upward force for each point of jump ability.
        float GravityOffset = 0;
        float UpperVelocityOnBank = 0;
        // One field for each slope number that SlopeAntiGravity accepts. Slope 1 doubles as the
        // fallback, so changing it also changes what the numbers 0 or 22 give. A further slope
        // needs its field, its entry in the reflection list and its case in the lookup.
        float Slope1AntiGravity = 0, Slope2AntiGravity = 0, Slope3AntiGravity = 0, Slope4AntiGravity = 0,
              Slope5AntiGravity = 0, Slope6AntiGravity = 0, Slope7AntiGravity = 0, Slope8AntiGravity = 0,
              Slope9AntiGravity = 0, Slope10AntiGravity = 0, Slope11AntiGravity = 0, Slope12AntiGravity = 0,
              Slope13AntiGravity = 0, Slope14AntiGravity = 0, Slope15AntiGravity = 0, Slope16AntiGravity = 0,
              Slope17AntiGravity = 0, Slope18AntiGravity = 0, Slope19AntiGravity = 0, Slope20AntiGravity = 0,
              Slope21AntiGravity = 0;
        /// The road's width on the banks, tenths.
        float LoadWidth = 10;
        float PushOutVelocity = 7;
        float PushOutResistVelocity = 5;
        // With the next field this spans 60 to 120 degrees, a band that reaches 30 degrees to each
        // side of a right angle. Moving only one of the two makes the band lopsided.
        float PushOutEffectlyLimitAngleMin = 60;
        float PushOutEffectlyLimitAngleMax = 120;

        /// Slope 1 to 21; any other number gives slope 1's.
        float SlopeAntiGravity(int slope) const;
    };

    // Size, spin and worth of the rings. The default RotateSpeed of 360 is one full turn a second;
    // as the turn is shared, rings cannot be given different speeds here.
    struct Ring {
        REFLECT_RECORD(FIELDS(Scale, RotateSpeed, RedCount))
        float Scale = 1;
        /// Degrees a second of the turn that every ring shares.
        float RotateSpeed = 360;
        /// Rings that a red ring is worth.
        int RedCount = 10;
    };

    struct Mud {
        // ResistVelocity is subtracted from the acceleration, so the default of 0 leaves a rider
        // in mud with the acceleration unchanged, and a larger value slows more.
        REFLECT_RECORD(FIELDS(ResistVelocity, Scale, Scale2))
        /// Taken from the acceleration while a rider is in mud.
        float ResistVelocity = 0;
        float Scale = 1;
        float Scale2 = 1;
    };

    /// A robot. The walking one has the turning keys too.
    struct Robot {
        // Both robots, flitvane and trundlor, use this one record, so a field added for one of
        // them appears in the other's data too. Some names begin with a small "base" and others
        // with "Base"; the spelling has to match the member exactly.
        REFLECT_RECORD(FIELDS(Center, Radius, Height, Scale, baseEndPosition, baseMoveSpeed, baseDefaultMoveRatio,
                              BaseAnimationSpeed, BaseTurnTime, RotationTimeRateAtReturn, SubtractRingCount,
                              SlowDownVelocity, ExplodeEffectScale))
        /// The capsule's centre, and its radius and height in tenths.
        Vec3 Center{0};
        // In tenths, like the height: the defaults come to a radius of 0.1 unit and a height of
        // 0.2. The height is then exactly twice the radius, so scale both together to keep the
        // shape.
        float Radius = 1;
        float Height = 2;
        float Scale = 1;
        Vec3 baseEndPosition{1, 0, 0};
        /// Units a second.
        float baseMoveSpeed = 2;
        // A rate from 0 to 1, unlike baseMoveSpeed above it, which is a speed: at the default of 2
        // units a second, a path one unit long takes half a second.
        float baseDefaultMoveRatio = 0;
        float BaseAnimationSpeed = 1;
        float BaseTurnTime = 2;
        float RotationTimeRateAtReturn = 0.3f;
        int SubtractRingCount = 3;
        float SlowDownVelocity = 3;
        float ExplodeEffectScale = 1;
    };

    /// How a jump leaves: its elevation, its speed and the lift while flying from it. A placed object or spot that
    /// overrides them answers its own.
    struct JumpPoint {
        // Only the three plain fields are reflected. A derived type that answers through the
        // getters has to keep and reflect its own values.
        REFLECT_RECORD(FIELDS(JumpElevationAngleGreat, JumpForceGreat, AntiGravity))
        virtual ~JumpPoint() = default;
        // Ask the getters, not the fields, when the point may belong to a placed object: the call
        // is virtual and can give an override's answer, while the field still holds this record's
        // number. Copying a derived point into a plain JumpPoint loses its overrides.
        virtual float GetJumpElevationAngle() const { return JumpElevationAngleGreat; }
        virtual float GetJumpForce() const { return JumpForceGreat; }
        virtual float GetAntiGravity() const { return AntiGravity; }

        // Degrees above the horizontal. At 80 degrees and a speed of 10, about 9.8 of the speed
        // goes upward and only about 1.7 forward; lowering the angle trades height for distance.
        float JumpElevationAngleGreat = 80;
        float JumpForceGreat = 10;
        // Lift during the flight from this point, apart from the slopes' anti-gravity in Course.
        // The default of 0 adds none, so the flight then gets no help from its jump point.
        float AntiGravity = 0;
    };

    // Three complete jump points for one spot, each with its own angle, speed and lift. They share
    // nothing, so a change to Red leaves Blue and None as they were.
    struct JumpSpotSettings {
        REFLECT_RECORD(FIELDS(Red, Blue, None))
        JumpPoint Red, Blue, None;
    };

    struct Sequence {
        REFLECT_RECORD(FIELDS(TimeScale, StartTimeMin, StartTimeMax, LeftStartTimeOnMiss, AutoStartTime, BoardPlaySpeed,
                              IntroToStartFadeTime, AfterGoalMoveMaxSpeed, AfterGoalMoveDistance,
                              AfterGoalPlayerGapDistance, GoalCameraTime))
        float TimeScale = 1;
        // The lower end of a range that StartTimeMax closes; keep it at or below that value. With
        // the defaults the range is 3 seconds wide, from 3 to 6.
        float StartTimeMin = 3;
        float StartTimeMax = 6;
        float LeftStartTimeOnMiss = 0.5f;
        /// Race seconds after which a rider that has not let go starts by itself.
        float AutoStartTime = 3;
        float BoardPlaySpeed = 0.1f;
        float IntroToStartFadeTime = 0.5f;
        /// The run after the goal: tenths a second, and tenths, and tenths more for each place behind.
        float AfterGoalMoveMaxSpeed = 10;
        // In tenths, and lengthened by AfterGoalPlayerGapDistance for each place behind. With the
        // defaults the first rider's run is 10 tenths, or 1 unit, and the third's is 10 + 2 x 10 =
        // 30 tenths, or 3 units. At AfterGoalMoveMaxSpeed, 1 unit a second, the first run takes at
        // least a second.
        float AfterGoalMoveDistance = 10;
        float AfterGoalPlayerGapDistance = 10;
        float GoalCameraTime = 2;
    };

    // Handling, speed, crashes, dashes and the ghost marks of a rider. Where an offset belongs to
    // an ability, it is multiplied by the ability's points: a MaxSpeedOffset of 0.02 with 100
    // points adds 2, and 0 takes the ability out of the sum. NoGoalTimerRate works on the distance
    // left: 20 units at 0.1 make 2 seconds.
    struct Player {
        REFLECT_RECORD(FIELDS(
            MinAngularVelocity, MaxAngularVelocity, MaxAngularVelocityOffset, MinAngularVelocityOnBank,
            MaxAngularVelocityOnBank, MaxAngularVelocityOnBankOffset, InnerAngularVelocityForOverMax,
            AngularVelocityScaleOnAir, HandlingLimitationAngle, HandlingLimitationAngleOffset,
            HandlingLimitationAngleOnBank, HandlingLimitationAngleOnBankOffset, Drag, MinSpeed, MaxSpeed,
            MaxSpeedOffset, Velocity, ResistVelocityOnHandling, SlowDownVelocityAtCrashOnWall,
            SlowDownReduceVelocityAtCrashOnWallOffset, ReflectionVelocityAtCrashOnWall,
            CorrectAngularVelocityAtCrashOnWall, CorrectAngularTimeAtCrashOnWall, CorrectAngularInnerOffset,
            CorrectAngluarInnerOffsetOnBank, LandingDashDragInterpolateTime, LandingDashEntryTime,
            LandingDashVelocityGreat, LandingDashVelocityOffset, RingDashVelocityOffset, GroundCastLength,
            FixedJumpDuration, TrickCommandInputTime, TrickAfterLandedVelocityGreat, TrickAfterLandedVelocityOffset,
            StartEvaluationGreatTime, StartEvaluationPerfectTime, StartDashTime, StartDashVelocityOnDefault,
            StartDashVelocityOnGood, StartDashVelocityOnGreat, StartDashVelocityOnPerfect,
            StartDashVelocityScaleOnDefault, StartDashVelocityScaleOnGood, StartDashVelocityScaleOnGreat,
            StartDashVelocityScaleOnPerfect, SlowDownVelocityAtCrashOnRamp, SlowDownReduceVelocityAtCrashOnRampOffset,
            ReflectionVelocityAtCrashOnRamp, SlowDownVelocityAtCrashOnPlayer,
            SlowDownReduceVelocityAtCrashOnPlayerOffset, CrashSideReflectionVelocity, CrashSideReflectionVelocityOffset,
            CrashFrontReflectionVelocity, CrashFrontReflectionVelocityOffset, CrashFrontAngle, CrashIgnoreBackAngle,
            JumpRampEdgeValidateAngle, JumpRampGetOverHeight, NoGoalTimerRate, CanRingDashMinCount,
            RingDashGaugeCapacity, RingDashVelocityMin, RingDashVelocityMax, RingDashTime, GhostIconScale,
            GhostIconPosition, GhostCircleScale, GhostCirclePosition))
        float MinAngularVelocity = 25;
        // Degrees a second, the upper end of the turning range that starts at MinAngularVelocity.
        // Turning through 30 degrees takes about 0.55 seconds at 55 and 1.2 seconds at 25.
        float MaxAngularVelocity = 55;
        float MaxAngularVelocityOffset = 0;
        // The fields ending in OnBank are separate numbers that merely start out equal to the ones
        // for flat road. Retuning the flat road does not carry over to the banks.
        float MinAngularVelocityOnBank = 25;
        float MaxAngularVelocityOnBank = 55;
        float MaxAngularVelocityOnBankOffset = 0;
        float InnerAngularVelocityForOverMax = 3;
        // A factor and not a speed: 0.7 turns the default maximum of 55 degrees a second into
        // 38.5.
        float AngularVelocityScaleOnAir = 0.7f;
        float HandlingLimitationAngle = 30;
        float HandlingLimitationAngleOffset = 0;
        float HandlingLimitationAngleOnBank = 30;
        float HandlingLimitationAngleOnBankOffset = 0;
        // Settles the cruising speed together with the target speed, so it is more than a braking
        // value: raising it lowers the speed that riders reach even when MaxSpeed stays the same.
        float Drag = 10;
        /// The target speed is the size of the driving force; with the drag it sets the speed a rider settles at.
        float MinSpeed = 0;
        // The size of the driving force rather than a speed in units a second. At the default of 0
        // there is no drive from this field, so it needs a real value before riders can race.
        float MaxSpeed = 0;
        float MaxSpeedOffset = 0;
        float Velocity = 0;
        float ResistVelocityOnHandling = 0;
        float SlowDownVelocityAtCrashOnWall = 0;
        float SlowDownReduceVelocityAtCrashOnWallOffset = 0;
        float ReflectionVelocityAtCrashOnWall = 0;
        float CorrectAngularVelocityAtCrashOnWall = 0;
        float CorrectAngularTimeAtCrashOnWall = 0;
        float CorrectAngularInnerOffset = 0;
        float CorrectAngluarInnerOffsetOnBank = 0;
        float LandingDashDragInterpolateTime = 0;
        float LandingDashEntryTime = 0;
        float LandingDashVelocityGreat = 0;
        float LandingDashVelocityOffset = 0;
        float RingDashVelocityOffset = 0;
        /// Tenths.
        float GroundCastLength = 0.01f;
        float FixedJumpDuration = 0.1f;
        float TrickCommandInputTime = 0.5f;
        float TrickAfterLandedVelocityGreat = 0;
        float TrickAfterLandedVelocityOffset = 0;
        // The wider of two time limits; StartEvaluationPerfectTime has to stay below it for both
        // grades to be reachable. With 0.3 and 0.1, a time of 0.2 seconds fits this limit but not
        // the perfect one.
        float StartEvaluationGreatTime = 0.3f;
        float StartEvaluationPerfectTime = 0.1f;
        float StartDashTime = 3;
        // The four dash velocities climb in even steps of 4, from 4 to 16, so each better grade
        // gains the same amount. Keep them rising, or a better start would earn a weaker dash.
        float StartDashVelocityOnDefault = 4;
        float StartDashVelocityOnGood = 8;
        float StartDashVelocityOnGreat = 12;
        float StartDashVelocityOnPerfect = 16;
        // The four scales are separate factors beside the velocities. At 1 a factor changes
        // nothing, so the grades then differ by their velocities alone.
        float StartDashVelocityScaleOnDefault = 1;
        float StartDashVelocityScaleOnGood = 1;
        float StartDashVelocityScaleOnGreat = 1;
        float StartDashVelocityScaleOnPerfect = 1;
        float SlowDownVelocityAtCrashOnRamp = 0;
        float SlowDownReduceVelocityAtCrashOnRampOffset = 0;
        float ReflectionVelocityAtCrashOnRamp = 0;
        float SlowDownVelocityAtCrashOnPlayer = 0;
        float SlowDownReduceVelocityAtCrashOnPlayerOffset = 0;
        float CrashSideReflectionVelocity = 5;
        float CrashSideReflectionVelocityOffset = 0;
        float CrashFrontReflectionVelocity = 3;
        float CrashFrontReflectionVelocityOffset = 0;
        float CrashFrontAngle = 30;
        float CrashIgnoreBackAngle = 30;
        float JumpRampEdgeValidateAngle = 30;
        /// Tenths.
        float JumpRampGetOverHeight = 0.3f;
        /// Seconds for each unit of course still to ride, for a rider that has not finished.
        float NoGoalTimerRate = 0.1f;
        // Counted in rings, like the capacity below, and has to stay at or under it to be
        // reachable. Of 75 rings, 50 are two thirds of the gauge; with red rings worth 10, five of
        // them get there and eight are needed to reach 75.
        int CanRingDashMinCount = 50;
        int RingDashGaugeCapacity = 75;
        // The maximum is twice the minimum by default. Keep this one the smaller, so that the
        // range does not turn round.
        float RingDashVelocityMin = 1.3f;
        float RingDashVelocityMax = 2.6f;
        float RingDashTime = 1;
        float GhostIconScale = 1;
        Vec3 GhostIconPosition{0};
        float GhostCircleScale = 1;
        Vec3 GhostCirclePosition{0};
    };

    // Behaviour of the computer riders. A pair ending in Lv0 and Lv99 gives the values for the
    // weakest and strongest level, and riders between them get a blend; a field without the ending
    // is the same for all of them. Setting both ends alike takes the level out of that trait.
    struct Npc {
        REFLECT_RECORD(FIELDS(StartDashChargeDelayMinTime, StartDashChargeDelayMaxTimeLv0,
                              StartDashChargeDelayMaxTimeLv99, StartDashReleaseDelayMinTime,
                              StartDashReleaseDelayMaxTimeLv0, StartDashReleaseDelayMaxTimeLv99, MaxSpeedOffsetLv0,
                              MaxSpeedOffsetLv99, EndMaxSpeedOffsetCourseProgress, BankOffsetFromPathLv0,
                              BankOffsetFromPathLv99, TrickIntervalLv0, TrickIntervalLv99, BankOffsetFromPath01,
                              BankOffsetFromPath02, BankOffsetFromPath03, Bank01EnterCourseRate, Bank01ExitCourseRate,
                              Bank02EnterCourseRate, Bank02ExitCourseRate, Bank03EnterCourseRate, Bank03ExitCourseRate,
                              SearchAngleLv0, SearchAngleLv99, SearchDistanceLv0, SearchDistanceLv99,
                              ReleasePointDistance, ThroughJumpRampIntervalLv0, ThroughJumpRampIntervalLv99,
                              ThroughMudIntervalLv0, ThroughMudIntervalLv99, RingDashGaugeRateLv0,
                              RingDashGaugeRateLv99, RingDashTriggerRateLv0, RingDashTriggerRateLv99,
                              RingDashIntervalLv0, RingDashIntervalLv99))
        float StartDashChargeDelayMinTime = 0;
        // The maximum shrinks with the level while the minimum is shared. An even blend gives 1.5
        // seconds, and level 99 gives 0, equal to the minimum. Raising StartDashChargeDelayMinTime
        // above 0 would put it over the Lv99 maximum, so raise both together; the release delays
        // below are built alike.
        float StartDashChargeDelayMaxTimeLv0 = 3, StartDashChargeDelayMaxTimeLv99 = 0;
        float StartDashReleaseDelayMinTime = 0;
        float StartDashReleaseDelayMaxTimeLv0 = 3, StartDashReleaseDelayMaxTimeLv99 = 0;
        float MaxSpeedOffsetLv0 = 0, MaxSpeedOffsetLv99 = 5;
        // A share of the course, like the bank rates below: 0.7 lies shortly before the end of the
        // third bank by default, at 0.71.
        float EndMaxSpeedOffsetCourseProgress = 0.7f;
        // The pair changes sign from one end to the other, so weak and strong riders lie on
        // opposite sides of the path, and an even blend gives 0, on the path itself.
        float BankOffsetFromPathLv0 = 3, BankOffsetFromPathLv99 = -3;
        float TrickIntervalLv0 = 10, TrickIntervalLv99 = 0;
        /// The three lines across a bank, tenths from the course line.
        float BankOffsetFromPath01 = -3, BankOffsetFromPath02 = 0, BankOffsetFromPath03 = 3;
        // Enter and exit are shares of the whole course. By default the three stretches rise in
        // order without overlapping, so a progress lies in one bank at most: 0.50 is in the
        // second, 0.40 in none. Keep that order when the course changes, and keep each enter below
        // its exit.
        float Bank01EnterCourseRate = 0.29f, Bank01ExitCourseRate = 0.35f;
        float Bank02EnterCourseRate = 0.48f, Bank02ExitCourseRate = 0.53f;
        float Bank03EnterCourseRate = 0.65f, Bank03ExitCourseRate = 0.71f;
        // Angle and distance both grow with the level: an even blend gives 12.5 degrees and a
        // distance of 12.5, against 5 and 10 for the weakest rider.
        float SearchAngleLv0 = 5, SearchAngleLv99 = 20;
        float SearchDistanceLv0 = 10, SearchDistanceLv99 = 15;
        float ReleasePointDistance = 3;
        float ThroughJumpRampIntervalLv0 = 10, ThroughJumpRampIntervalLv99 = 0;
        float ThroughMudIntervalLv0 = 10, ThroughMudIntervalLv99 = 0;
        /// The gauge's fill (0 to 1) from which a computer rider thinks of a ring dash, and the chance in percent.
        float RingDashGaugeRateLv0 = 60, RingDashGaugeRateLv99 = 30;
        // A chance in percent, not a rate from 0 to 1 like others in this class: 10 means one time
        // in ten, and an even blend gives 25.
        float RingDashTriggerRateLv0 = 10, RingDashTriggerRateLv99 = 40;
        // Both ends are 10, so by default the level makes no difference to this interval.
        float RingDashIntervalLv0 = 10, RingDashIntervalLv99 = 10;
    };

    // Timing of the rider's and bicycle's motion. HeightAtPlayOnLanding is in tenths, so the
    // default of 5 starts the landing pose half a unit above the ground; a larger value starts it
    // earlier in the fall.
    struct Anime {
        REFLECT_RECORD(FIELDS(HeightAtPlayOnLanding, StartMissPlayTime, InterpolateRotationRateOnGround,
                              StartDashToRunTime, StartMissToRunTime, RunToBoostTime, BoostLoopTime, BoostToRunTime,
                              WheelRotationSpeed, CrankRotationSpeed, HandlingRollSpeed, HandlingRollLimit,
                              ToJumpStartTime, ToJumpPoseTime, ToJumpLoopTime, ToJumpLandingTime, JumpLandingToRunTime,
                              ToLTrickStartTime, ToLTrickLoopTime, ToLTrickEndTime, LTrickEndToRunTime,
                              ToRTrickStartTime, ToRTrickLoopTime, ToRTrickEndTime, RTrickEndToRunTime,
                              ToDTrickStartTime, ToDTrickLoopTime, ToDTrickEndTime, DTrickEndToRunTime,
                              TrickRotationCountGreat, TrickRotationTimeGreat, WinToRunTime, DamageFacialTime,
                              NeckEnableDistance, NeckSpeed, NeckReturnSpeed, NeckTime, NeckIgnoreTime,
                              NeckIgnoreTimeOnLandingDash))
        /// Tenths above the ground below which the landing pose begins.
        float HeightAtPlayOnLanding = 5;
        float StartMissPlayTime = 1;
        float InterpolateRotationRateOnGround = 0.3f;
        float StartDashToRunTime = 0.5f;
        float StartMissToRunTime = 0.5f;
        float RunToBoostTime = 0.25f;
        float BoostLoopTime = 1;
        float BoostToRunTime = 0.25f;
        float WheelRotationSpeed = 180;
        float CrankRotationSpeed = 180;
        // Degrees a second towards HandlingRollLimit. With 30 and 10 the full lean is reached in a
        // third of a second; raising only the limit also lengthens the time to reach it.
        float HandlingRollSpeed = 30;
        float HandlingRollLimit = 10;
        // Times for passing into each stage of the jump. The loop's 0 leaves no time for the
        // passage, while its neighbours take a quarter of a second; the three trick groups below
        // use the same pattern.
        float ToJumpStartTime = 0.25f, ToJumpPoseTime = 0.25f, ToJumpLoopTime = 0, ToJumpLandingTime = 0.25f;
        float JumpLandingToRunTime = 0.25f;
        float ToLTrickStartTime = 0.25f, ToLTrickLoopTime = 0, ToLTrickEndTime = 0.25f, LTrickEndToRunTime = 0.25f;
        float ToRTrickStartTime = 0.25f, ToRTrickLoopTime = 0, ToRTrickEndTime = 0.25f, RTrickEndToRunTime = 0.25f;
        float ToDTrickStartTime = 0.25f, ToDTrickLoopTime = 0, ToDTrickEndTime = 0.25f, DTrickEndToRunTime = 0.25f;
        int TrickRotationCountGreat = 1;
        float TrickRotationTimeGreat = 0.4f;
        float WinToRunTime = 0.5f;
        float DamageFacialTime = 1;
        /// Tenths.
        float NeckEnableDistance = 10;
        float NeckSpeed = 2;
        float NeckReturnSpeed = 1;
        float NeckTime = 3;
        float NeckIgnoreTime = 3;
        float NeckIgnoreTimeOnLandingDash = 0.5f;
    };

    // Playback rates kept for each character apart from the shared Anime times. RunSpeedRate
    // multiplies the riding speed: at 5 units a second the default of 1.4 gives a pedalling speed
    // of 7.
    struct CharaDerivedAnime {
        REFLECT_RECORD(FIELDS(StartSpeedRate, StartLoopSpeedRate, StartDashSpeedRate, RunSpeedRate, BoostSpeedRate))
        float StartSpeedRate = 1;
        float StartLoopSpeedRate = 0.5f;
        float StartDashSpeedRate = 1;
        /// The pedalling speed for each unit a second.
        float RunSpeedRate = 1.4f;
        float BoostSpeedRate = 2.5f;
    };

    struct Effect {
        REFLECT_RECORD(FIELDS(ChargeScaleBase, ShineScaleBase, SuperShineScaleBase, DashScaleBase, Dash2ScaleBase,
                              FocusingLineScaleBase, StartDashScaleBase, RunningDustScaleBase, RunningVapourScaleBase,
                              ClashScaleBase, SplashMudScaleBase, TrickScaleBase, LandingImpactScaleBase,
                              LostRingScaleBase, JumpSuccessScaleBase, DustSBorderSpeed, DustMBorderSpeed,
                              VapourBorderSpeed, DirtDuration, DryDuration, DirtDurationOnExplosion,
                              DryDurationOnExplosion))
        float ChargeScaleBase = 1, ShineScaleBase = 1, SuperShineScaleBase = 1, DashScaleBase = 1, Dash2ScaleBase = 1,
              FocusingLineScaleBase = 1, StartDashScaleBase = 1, RunningDustScaleBase = 1, RunningVapourScaleBase = 1,
              ClashScaleBase = 1, SplashMudScaleBase = 1, TrickScaleBase = 1, LandingImpactScaleBase = 1,
              LostRingScaleBase = 1, JumpSuccessScaleBase = 1;
        /// Ground speeds in units a second.
        float DustSBorderSpeed = 0.2f;
        // Higher than DustSBorderSpeed, and needs to stay so for the two borders to mark separate
        // steps: a ground speed of 0.5 is over 0.2 but under 0.8.
        float DustMBorderSpeed = 0.8f;
        float VapourBorderSpeed = 0.1f;
        float DirtDuration = 2;
        float DryDuration = 2;
        float DirtDurationOnExplosion = 1;
        float DryDurationOnExplosion = 1;
    };

    struct UI {
        REFLECT_RECORD(FIELDS(StartSignalTime, SpeedMeterMax, LongTouchNaviPosition, ReleaseNaviPosition,
                              TouchNaviPosition, RepeatedTapNaviPosition, FlickNaviPosition))
        float StartSignalTime = 0.75f;
        float SpeedMeterMax = 15;
        Vec2 LongTouchNaviPosition{0};
        Vec2 ReleaseNaviPosition{0};
        Vec2 TouchNaviPosition{0};
        Vec2 RepeatedTapNaviPosition{0};
        Vec2 FlickNaviPosition{0};
    };

    struct Sound {
        REFLECT_RECORD(FIELDS(GameInTime, GameInValue, StartTime, StartValue, TrickTime, TrickValue, PostTrickTime,
                              GoalTime, GoalValue, EndValueMin, EndInterval, EndAddValue, BottomValueMax,
                              BottomInterval, BottomAddValue, RunSpeedMax, RunSpeedMin, EndRunBeginAisac,
                              EndRunEndAisac))
        float GameInTime = 1, GameInValue = 0.1f;
        float StartTime = 2, StartValue = 0.25f;
        float TrickTime = 1, TrickValue = 1;
        float PostTrickTime = 2;
        float GoalTime = 1, GoalValue = 0.9f;
        float EndValueMin = 0.55f;
        // The step is negative and EndValueMin is its floor: from GoalValue, 0.9, down to 0.55
        // takes seven steps of 0.05, or 14 seconds at one step every 2 seconds. BottomAddValue is
        // positive and has a ceiling instead.
        float EndInterval = 2, EndAddValue = -0.05f;
        float BottomValueMax = 0.55f;
        float BottomInterval = 10, BottomAddValue = 0.1f;
        float RunSpeedMax = 3, RunSpeedMin = 0;
        float EndRunBeginAisac = 0.4f, EndRunEndAisac = 0.1f;
    };

    struct Tutorial {
        REFLECT_RECORD(FIELDS(DelayTimeFromStart, DelayTimeFromBeforeTutorial))
        float DelayTimeFromStart = 1;
        float DelayTimeFromBeforeTutorial = 2;
    };

    /// The race camera, with its blends back from a jump, a trick and a landing dash.
    struct CameraPlay : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord),
                       FIELDS(InterpolateTimeFromJump, InterpolateTimeFromTrick, InterpolateTimeFromLandingDash))
        CameraPlay();
        // Default member values can be given here only for the record's own three fields; defaults
        // for the inherited CameraRecord fields have to come from the constructor.
        float InterpolateTimeFromJump = 0.2f;
        float InterpolateTimeFromTrick = 0.2f;
        float InterpolateTimeFromLandingDash = 0.2f;
    };

    // Not a CameraRecord, unlike the other camera entries: it holds just a distance, a field of
    // view and the times for going in and coming out, so it cannot be passed where a full camera
    // record is wanted.
    struct CameraLandingDash {
        REFLECT_RECORD(FIELDS(FrontDistance, Fovy, InterpolateTime, ExitInterpolateTime))
        float FrontDistance = 4;
        float Fovy = 120;
        float InterpolateTime = 0.5f;
        float ExitInterpolateTime = 0.8f;
    };

    /// The six abilities, 100 each by default; an ability adds its points times the matching offset.
    struct Character : CharacterAbilities {
        REFLECT_RECORD(BASE(CharacterAbilities), FIELDS(AbilitySp))
        int AbilitySp = 100;
    };

    CycbmnParameter();

    /// Entry 0 for a character outside the first six of the sport's list.
    const Character& FindCharacterParam(CharacterAlias::Id characterId) const;
    // Returns a reference, as FindCharacterParam does; do not keep one across a change to the
    // lists, because a vector that grows moves its elements.
    const CharaDerivedAnime& FindCharacterAnimeParam(CharacterAlias::Id characterId) const;
    /// The slope of an anti-gravity trigger, by the first number in its object's name.
    float FindSlopeAntiGravity(const GameObject& trigger) const;
    /// The jump point of a placed ramp or of a stadium jump spot; none for anything else.
    static const JumpPoint* FindJumpParameter(Ref<GameObject> jumpObjectRoot);
    /// By `JumpSpotId`; an unknown id gives the first spot's.
    const JumpSpotSettings& FindJumpSpotSettings(int spotId) const;
    // The writable twin of the lookup above. An unknown id yields the first spot's settings here
    // as well, so writing through the result would then change that spot.
    JumpSpotSettings& FindJumpSpotSettings(int spotId) {
        // The as_const picks the const overload; without it this function would call itself
        // without end. Casting the const away is allowed because this overload can be called only
        // on an object that is not const.
        return const_cast<JumpSpotSettings&>(std::as_const(*this).FindJumpSpotSettings(spotId));
    }
    /// By the ramp object's tag; an unknown tag gives `jumpRamp`.
    const JumpPoint& FindRampJumpPoint(std::string_view tag) const;

    Input input;
    Course course;
    Ring ring;
    Mud mud;
    Robot flitvane;
    Robot trundlor;
    // jumpRamp also serves ramps whose tag is unknown, so retuning it reaches those too.
    JumpPoint jumpRamp, jumpRamp2, jumpRamp3, jumpRamp4, jumpRamp5, jumpRamp6;
    JumpSpotSettings jumpSpot001, jumpSpot002, jumpSpot003, jumpSpot004, jumpSpot005, jumpSpot006, jumpSpot007,
        jumpSpot008, jumpSpot009, jumpSpot010, jumpSpotArch, jumpSpotAfterBank01;
    Sequence sequence;
    Player player;
    Npc npc;
    Anime anime;
    std::vector<CharaDerivedAnime> charaAnimes;
    Effect effect;
    UI ui;
    Sound sound;
    Tutorial tutorial;
    CameraRecord cameraIntro, cameraIntro2, cameraStart;
    CameraPlay cameraPlay;
    CameraRecord cameraPlayBank, cameraPlayBank2, cameraPlayBank3;
    CameraRecord cameraJumpGreat, cameraJumpBlue, cameraTrick;
    CameraLandingDash cameraLandingDash;
    CameraRecord cameraGoal, cameraGoal2;
    // Entry 0 stands in for characters outside the first six, so the list must hold at least one
    // entry, and its first entry should suit a stranger.
    std::vector<Character> characters;

private:
    // Private here, yet still reached through the base class, since the call is virtual.
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Cycbmn
