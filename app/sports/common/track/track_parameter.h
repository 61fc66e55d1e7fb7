#pragma once

#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/character/character_abilities.h"
#include "app/sports/common/sports_parameter_base.h"

namespace App::Sports {

/// The tuning files give lengths in tenths of a unit, which are metres, and abilities and rates in percent.
/// Speeds are units a second.
constexpr float FromTenths(float tenths) {
    return tenths * 0.1f;
}
constexpr float FromPercent(float percent) {
    return percent * 0.01f;
}
/// Most values are a base and an offset, of which a character gets as many percent as its ability.
constexpr float ByAbility(float base, float offset, int ability) {
    return base + offset * FromPercent(static_cast<float>(ability));
}
/// `slow` up to the speed `from`, `fast` from the speed `to` on, and linear in between.
constexpr float BySpeed(float speed, float from, float to, float slow, float fast) {
    if (speed <= from) return slow;
    return speed >= to ? fast : Lerp(slow, fast, InverseLerp(from, to, speed));
}

/// The sections that the sprint's and the hurdles' tuning files have in common. Each event extends them.
class TrackParameter : public SportsParameterBase {
    REFLECT(TrackParameter, SportsParameterBase)

public:
    struct Sequence {
        REFLECT_RECORD(FIELDS(StartTimer, StartRandomMin, StartRandomMax, AutoStartTimer, GoalTimer, GoalCameraDistance,
                              LastSpurtDistance, GoalMotionDistance, TutorialLastSpurtDistance, TimeScale))

        /// From taking the marks to "Ready", and from there to the signal.
        float StartTimer = 2;
        float StartRandomMin = 2;
        float StartRandomMax = 5;
        /// So long after the signal, a runner who still holds starts without a dash.
        float AutoStartTimer = 1;
        /// From the user's finish to the end of the play.
        float GoalTimer = 3;
        /// Distances run.
        float GoalCameraDistance = 35;
        float LastSpurtDistance = 50;
        float GoalMotionDistance = 95;
        float TutorialLastSpurtDistance = 30;
        /// Seconds on the race clock for each second of play.
        float TimeScale = 1;
    };

    /// Its dash gives the spurts, jump the acceleration, technique the cruising speed and power the start.
    struct Character : CharacterAbilities {
        REFLECT_RECORD(FIELDS(MoveAnimation_VelocityMin, MoveAnimation_VelocityMax, MoveAnimation_SpeedMin,
                              MoveAnimation_SpeedMax, DashAnimation_VelocityMin, DashAnimation_VelocityMax,
                              DashAnimation_SpeedMin, DashAnimation_SpeedMax, SpActionDashAnimation_Speed),
                       BASE(CharacterAbilities))

        /// How fast the two running motions play, over a range of the runner's speed.
        float MoveAnimation_VelocityMin = 0.5f;
        float MoveAnimation_VelocityMax = 0.6f;
        float MoveAnimation_SpeedMin = 1;
        float MoveAnimation_SpeedMax = 3;
        float DashAnimation_VelocityMin = 1;
        float DashAnimation_VelocityMax = 2;
        float DashAnimation_SpeedMin = 1;
        float DashAnimation_SpeedMax = 4;
        float SpActionDashAnimation_Speed = 5;
    };

    struct Player {
        REFLECT_RECORD(FIELDS(AccelerationBase, AccelerationOffset, Resistance, ResistanceLastSpurt, ResistanceGoalWalk,
                              TargetVelocity_DefaultBase, TargetVelocity_DefaultOffset, TargetVelocity_StartDashBase,
                              TargetVelocity_StartDashOffset, TargetVelocity_StartDashMinBase,
                              TargetVelocity_StartDashMinOffset, TargetVelocity_StartSpActionDashBase,
                              TargetVelocity_StartSpActionDashOffset, TargetVelocity_StartSpActionDashMinBase,
                              TargetVelocity_StartSpActionDashMinOffset, TargetVelocity_StartMiss,
                              TargetVelocity_GoalMotion, TargetVelocity_Goal, TargetVelocity_SuperStartDashRate,
                              TargetVelocity_LastSpurtRate, TargetVelocity_LastSpurtMaxRate),
                       FIELDS(StartDashTimer, StartSpActionDashTimer, StartMissAddTimer, StartMissSkipTimer,
                              SuperStartDashChargeTimerMin, SuperStartDashChargeTimerMax, SuperStartDashTimer,
                              StartEvaluationPerfectTime, StartEvaluationGreatTime, LastSpurtInputAddVelocityBase,
                              LastSpurtInputAddVelocityOffset, LastSpurtTapAdjustTimer, LastSpurtBlurSpeed,
                              LastSpurtBlurRatio, TrailTime, SwipeDistance, NoGoalTimerRate),
                       FIELDS(NeckEnable, NeckDistance, NeckBackDistance, NeckTimer, NeckSpeed, NeckReverseSpeed,
                              NeckIgnoreTimer, NeckIgnoreStartDistance, NeckIgnoreGoalDistance, GoalNeckEnable,
                              GoalNeckSpeed, GoalNeckNoTimer),
                       FIELDS(SpeedMeter0_CurrentVeclocity, SpeedMeter1_CurrentVeclocity, SpeedMeter2_CurrentVeclocity,
                              SpeedMeter3_CurrentVeclocity, SpeedMeterMax_CurrentVeclocity, GhostIconScale,
                              GhostIconPosition, GhostBarScale, GhostBarPosition, character))

        /// Speed gained in a sixtieth of a second below the target speed, and lost in a second above it.
        float AccelerationBase = 1;
        float AccelerationOffset = 1;
        float Resistance = 1;
        float ResistanceLastSpurt = 0.5f;
        float ResistanceGoalWalk = 2;

        float TargetVelocity_DefaultBase = 1;
        float TargetVelocity_DefaultOffset = 1;
        /// The dash for a release at the signal, and ("Min") for one at the last moment.
        float TargetVelocity_StartDashBase = 1;
        float TargetVelocity_StartDashOffset = 1;
        float TargetVelocity_StartDashMinBase = 1;
        float TargetVelocity_StartDashMinOffset = 1;
        float TargetVelocity_StartSpActionDashBase = 1;
        float TargetVelocity_StartSpActionDashOffset = 1;
        float TargetVelocity_StartSpActionDashMinBase = 1;
        float TargetVelocity_StartSpActionDashMinOffset = 1;
        float TargetVelocity_StartMiss = 0.1f;
        float TargetVelocity_GoalMotion = 1;
        float TargetVelocity_Goal = 1;
        /// Scales the acceleration during a super start.
        float TargetVelocity_SuperStartDashRate = 100;
        /// The last spurt without taps, and the most that taps can make of it.
        float TargetVelocity_LastSpurtRate = 130;
        float TargetVelocity_LastSpurtMaxRate = 250;

        float StartDashTimer = 1.3f;
        float StartSpActionDashTimer = 1.3f;
        /// How long after the signal a false starter gets going, and how soon the signal follows the user's.
        float StartMissAddTimer = 0.5f;
        float StartMissSkipTimer = 0.5f;
        /// A hold of this length gives a super start.
        float SuperStartDashChargeTimerMin = 0.3f;
        float SuperStartDashChargeTimerMax = 0.6f;
        float SuperStartDashTimer = 1.5f;
        float StartEvaluationPerfectTime = 0.3f;
        float StartEvaluationGreatTime = 0.5f;

        /// A tap accelerates by this much for one tick.
        float LastSpurtInputAddVelocityBase = 1;
        float LastSpurtInputAddVelocityOffset = 0;
        /// The user's taps count at most this often.
        float LastSpurtTapAdjustTimer = 1.0f / 60;
        float LastSpurtBlurSpeed = 0.2f;
        float LastSpurtBlurRatio = 0.5f;

        float TrailTime = 1.2f;
        float SwipeDistance = 100;
        /// Race seconds for each unit that a runner still has to go when the play ends.
        float NoGoalTimerRate = 1;

        /// The user's runner glances at a rival within `NeckDistance`, but not at one that it has only just passed.
        bool NeckEnable = true;
        float NeckDistance = 100;
        float NeckBackDistance = 10;
        float NeckTimer = 1;
        float NeckSpeed = 3;
        float NeckReverseSpeed = 5;
        float NeckIgnoreTimer = 3;
        float NeckIgnoreStartDistance = 20;
        float NeckIgnoreGoalDistance = 370;
        /// After the finish it looks at the camera.
        bool GoalNeckEnable = true;
        float GoalNeckSpeed = 3;
        float GoalNeckNoTimer = 1;

        /// The top speeds of the dial's five segments; they must rise.
        float SpeedMeter0_CurrentVeclocity = 5;
        float SpeedMeter1_CurrentVeclocity = 5;
        float SpeedMeter2_CurrentVeclocity = 5;
        float SpeedMeter3_CurrentVeclocity = 5;
        float SpeedMeterMax_CurrentVeclocity = 5;

        float GhostIconScale = 1;
        Vec3 GhostIconPosition{0};
        float GhostBarScale = 1;
        Vec3 GhostBarPosition{0};

        /// By the sport's character slots.
        std::array<Character, 6> character;
    };

    /// Each pair is blended by the AI level; a "RandomRate" is a chance in percent.
    struct Com {
        REFLECT_RECORD(FIELDS(StartMissRandomRate_Level0, StartMissRandomRate_Level99, StartRandomTimeMin_Level0,
                              StartRandomTimeMax_Level0, StartRandomTimeMin_Level99, StartRandomTimeMax_Level99,
                              SwipeRandomRate_Level0, SwipeRandomRate_Level99, SwipeIntervalTimer_Level0,
                              SwipeIntervalTimer_Level99, RepeatedTapRandomRate_Level0, RepeatedTapRandomRate_Level99,
                              RepeatedTapIntervalTimer_Level0, RepeatedTapIntervalTimer_Level99))

        float StartMissRandomRate_Level0 = 0;
        float StartMissRandomRate_Level99 = 0;
        /// The reaction to the signal.
        float StartRandomTimeMin_Level0 = 1;
        float StartRandomTimeMax_Level0 = 0.5f;
        float StartRandomTimeMin_Level99 = 0.5f;
        float StartRandomTimeMax_Level99 = 0;
        float SwipeRandomRate_Level0 = 5;
        float SwipeRandomRate_Level99 = 20;
        float SwipeIntervalTimer_Level0 = 0.1f;
        float SwipeIntervalTimer_Level99 = 0.1f;
        /// In the last spurt a tap is tried in every tick, once the interval since the last one is over.
        float RepeatedTapRandomRate_Level0 = 5;
        float RepeatedTapRandomRate_Level99 = 20;
        float RepeatedTapIntervalTimer_Level0 = 0.1f;
        float RepeatedTapIntervalTimer_Level99 = 0.1f;
    };

    /// The crowd's excitement from 0 to 1, and the seconds that it takes to get there.
    struct Crowd {
        REFLECT_RECORD(FIELDS(TimerWarmup, TargetWarmup, TimerReady, TargetReady, TimerStartKeep, TimerStart,
                              TargetStart, TargetRaceMin, TargetRaceMax, TimerGoal0, TargetGoal0, TimerGoal1,
                              TargetGoal1))

        float TimerWarmup = 2;
        float TargetWarmup = 0.2f;
        float TimerReady = 3;
        float TargetReady = 0.3f;
        float TimerStartKeep = 0.5f;
        float TimerStart = 1;
        float TargetStart = 0.4f;
        float TargetRaceMin = 0.4f;
        float TargetRaceMax = 0.8f;
        float TimerGoal0 = 1;
        float TargetGoal0 = 0.9f;
        float TimerGoal1 = 2;
        float TargetGoal1 = 1;
    };

    using Camera = CameraRecord;

    struct Sections {
        const Sequence& sequence;
        const Player& player;
        const Com& com;
        const Crowd& crowd;
    };

    virtual Sections common() const = 0;
};

}  // namespace App::Sports
