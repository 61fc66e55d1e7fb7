#pragma once

#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/sports_parameter_base.h"

namespace App::Sports::Aqudvn {

/// The high dive's tuning, read from "Parameter/Aqudvn/AqudvnParameter". Times are seconds, angles degrees, lengths
/// world units; the flight lies in the plane of constant x, y up, z along the course.
class AqudvnParameter : public SportsParameterBase {
    REFLECT(AqudvnParameter, SportsParameterBase,
            FIELDS(sequence, characters, game, crowd, cameraWarmup, cameraIntroduction, cameraStart, cameraStartInput,
                   cameraPlay, cameraFinish))

public:
    struct Sequence {
        REFLECT_RECORD(FIELDS(WarmupDuration, WalkingDuration, ShowingCurrenEndResultDuration, SkippedScoreDuration,
                              LookBackDuration, CrossFadeSwitchDuration, FinishDuration))
        float WarmupDuration = 3;
        float WalkingDuration = 2;
        /// The least time after the entry before the look-back.
        float ShowingCurrenEndResultDuration = 2;
        float SkippedScoreDuration = 1;
        float LookBackDuration = 2;
        float CrossFadeSwitchDuration = 0.5f;
        float FinishDuration = 3;
    };

    /// One diver's take-off, spin, extra jump and plunge.
    struct Character {
        REFLECT_RECORD(FIELDS(NormalJumpVelocityMin, NormalJumpVelocityMax, FireAngleMin, FireAngleMax, GravityRatio,
                              NormalJumpRollingSpeedMin, NormalJumpRollingSpeedMax, NormalJumpRollingSpeedMaxCount,
                              NormalJumpRollingCountPerSec, MultiJumpVelocityH, MultiJumpVelocityV,
                              MultiJumpAttenuationForward, MultiJumpAttenuationUp, MultiJumpCoolTime,
                              MultiJumpMotionTime, MultiJumpRollingSpeedMin, MultiJumpRollingSpeedMax, DiveBalance,
                              PathPointSamplingDuration, PathPointCount, CenterOfGravityMovementSpeed, PreSwoopTime,
                              SwoopVelocity, SwoopRotationSpeed))
        /// Take-off speed at the shortest and at a full drag.
        float NormalJumpVelocityMin = 0.72f;
        float NormalJumpVelocityMax = 1.296f;
        /// Above the horizontal.
        float FireAngleMin = 20;
        float FireAngleMax = 80;
        float GravityRatio = 1.1f;
        float NormalJumpRollingSpeedMin = 0.5f;
        float NormalJumpRollingSpeedMax = 5.5f;
        /// Rings in one jump for the top spin; below 1 the spin stays at its least.
        int NormalJumpRollingSpeedMaxCount = 50;
        float NormalJumpRollingCountPerSec = 3;
        float MultiJumpVelocityH = 0.15f;
        float MultiJumpVelocityV = 1.15f;
        float MultiJumpAttenuationForward = 0.7f;
        float MultiJumpAttenuationUp = 0.8f;
        float MultiJumpCoolTime = 1.5f;
        float MultiJumpMotionTime = 1.25f;
        float MultiJumpRollingSpeedMin = 0.2f;
        float MultiJumpRollingSpeedMax = 5;
        /// Factor on the entry angle: below 1 forgives a crooked entry.
        float DiveBalance = 1;
        float PathPointSamplingDuration = 0.1f;
        int PathPointCount = 15;
        /// Drift along the course at full steering.
        float CenterOfGravityMovementSpeed = 0.05f;
        float PreSwoopTime = 0;
        float SwoopVelocity = 3;
        float SwoopRotationSpeed = 10;
    };

    struct Game {
        REFLECT_RECORD(FIELDS(RingPoint, SpecialRingPoint, DivePoint, RollingPoint, DiveAngleLimitGame, DiveAngleGreat,
                              DiveAnglePerfect, DiveViewAngleMax, DiveGradeScale, Gravity, WaterHeight, SaveAreaPosR,
                              SaveAreaPosL, SaveAreaPosLD, SaveAreaPosU, HitCeilVelocity, HitCeilFreezeTime,
                              AddWaveDuration, ReduceWaveDuration, LimitCameraHeightMin, TrailDuration, TrailWidthRatio,
                              SplashRatioMin, SplashRatioMax, MinSwipeDistance, MaxSwipeDistance,
                              CenterOfGravityMovementSwipeDistance, WetDuration, DryDuration, RingScale,
                              SpecialRingScale, SpringScale, DummySpringScale, SwitchScale, Tutorial1121Delay,
                              JumpingRampArea, UnderJumpingRampArea, GhostIconScale, GhostIconPosition,
                              FirstEndDisplayTime, DefaultEndDisplayTime, CameraPlayDistanceMin, CameraPlayLookAhead,
                              CameraPlayLeadTime, CameraPlayBodyReach, CameraPlayRingReach, CameraPlayFrame,
                              CameraPlayBodyFrame, CameraPlayEaseTime))
        /// Hundredths of a point per ring and per special ring; whole points of a straight entry; hundredths per roll.
        int RingPoint = 20;
        int SpecialRingPoint = 100;
        int DivePoint = 10;
        int RollingPoint = 10;
        /// A flick counts as a plunge only this close to straight down; the cap of the entry measure.
        float DiveAngleLimitGame = 45;
        float DiveAngleGreat = 20;
        float DiveAnglePerfect = 7.5f;
        float DiveViewAngleMax = 90;
        float DiveGradeScale = 0.75f;
        float Gravity = 9.8f;
        float WaterHeight = -0.2f;
        Vec3 SaveAreaPosR{0, 0, 3};
        Vec3 SaveAreaPosL{0, 0, 6.385f};
        Vec3 SaveAreaPosLD{0, -0.325f, 6.3f};
        Vec3 SaveAreaPosU{0, 3, 4.5f};
        float HitCeilVelocity = 2.5f;
        float HitCeilFreezeTime = 1000;
        float AddWaveDuration = 1;
        float ReduceWaveDuration = 3;
        float LimitCameraHeightMin = 0.4f;
        float TrailDuration = 0.75f;
        float TrailWidthRatio = 0.3f;
        float SplashRatioMin = 0.15f;
        float SplashRatioMax = 1;
        /// Pixels: a drag loads power beyond the first, and is full the second beyond it.
        float MinSwipeDistance = 30;
        float MaxSwipeDistance = 360;
        float CenterOfGravityMovementSwipeDistance = 60;
        float WetDuration = 8;
        float DryDuration = 5;
        float RingScale = 1.5f;
        float SpecialRingScale = 1.5f;
        float SpringScale = 1.25f;
        float DummySpringScale = 1.25f;
        float SwitchScale = 2;
        float Tutorial1121Delay = 1;
        /// The ledge: its upper z, its top, its lower z. Coming down onto it is a foul.
        Vec3 JumpingRampArea{6.4f, 0.34f, 6};
        /// The wall under the ledge: its z, and the height below which a diver crashes into it.
        Vec2 UnderJumpingRampArea{6.1f, 0.34f};
        float GhostIconScale = 1;
        Vec3 GhostIconPosition{0};
        float FirstEndDisplayTime = 1.25f;
        float DefaultEndDisplayTime = 0.5f;
        /// The flight's view comes as near as the least distance, and goes as far as the flight's camera group's
        /// `BackDistance` to hold the diver, where he will be after the lead's seconds, and the next ring on his
        /// course: from when he will reach it in the look-ahead's first seconds, whole from its second. It holds the
        /// diver's middle with the body's reach round it and a ring's middle with the ring's, in units, inside the
        /// frame's shares of the picture's half width, of its lower half and of its upper half (clear of the HUD), and
        /// eases to that over about the ease's seconds.
        float CameraPlayDistanceMin = 0.6f;
        Vec2 CameraPlayLookAhead{1.2f, 0.8f};
        float CameraPlayLeadTime = 0.4f;
        float CameraPlayBodyReach = 0.1f;
        float CameraPlayRingReach = 0.1f;
        Vec3 CameraPlayFrame{0.85f, 0.75f, 0.9f};
        Vec2 CameraPlayBodyFrame{0.85f, 0.5f};
        float CameraPlayEaseTime = 0.3f;
    };

    /// Ramps of the crowd's "crowd_x" control: to the target over the timer's seconds.
    struct Crowd {
        REFLECT_RECORD(FIELDS(TimerWarmup, TargetWarmup, TimerIntroduction, TargetIntroduction, TimerSkip, TargetSkip,
                              Timer2End, Target2End, TimerReady, TargetReady, TimerStart, TargetStart, TimerDive,
                              TargetDive, TimerGoal0, TargetGoal0, TimerGoal1, TargetGoal1, TimerGoal2, TargetGoal2))
        float TimerWarmup = 2, TargetWarmup = 0.1f;
        float TimerIntroduction = 1, TargetIntroduction = 0.4f;
        float TimerSkip = 0.5f, TargetSkip = 0.4f;
        float Timer2End = 5, Target2End = 0.05f;
        float TimerReady = 3, TargetReady = 0.05f;
        float TimerStart = 1, TargetStart = 0.05f;
        float TimerDive = 1.25f, TargetDive = 0.5f;
        float TimerGoal0 = 8, TargetGoal0 = 0.05f;
        float TimerGoal1 = 0.75f, TargetGoal1 = 0.7f;
        float TimerGoal2 = 0.5f, TargetGoal2 = 0;
    };

    struct CameraBlock : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord))
        CameraBlock(float front, float back, Vec3 at, Vec3 position, Vec3 angle, float fov,  // NOLINT: tuning
                    float interpolateTime)
            : CameraRecord{front, back, at, position, angle, fov, 0.09f, 1000, interpolateTime} {}
        CameraBlock() = default;
    };

    Sequence sequence;
    /// One row for each of the sport's six characters, in the order of its list.
    std::vector<Character> characters = std::vector<Character>(6);
    Game game;
    Crowd crowd;
    CameraBlock cameraWarmup{4, 0.65f, {0, 0.1f, 0}, {0, 0.1f, 0}, {0, -130, 0}, 90, 0};
    CameraBlock cameraIntroduction{4, 0.65f, {0, 0.1f, 0}, {0, 0.1f, 0}, {0, -90, 0}, 90, 3};
    CameraBlock cameraStart{0, 20, {-5.2f, 1.6f, 0}, {-5.2f, 1.5f, 0}, {0, -90, 0}, 10, 2};
    CameraBlock cameraStartInput{0, 20, {-5.2f, 1.6f, 0}, {-5.2f, 1.5f, 0}, {0, -90, 0}, 10, 2};
    CameraBlock cameraPlay{0, 19, Vec3(0), Vec3(0), {0, -90, 0}, 10, 1};
    CameraBlock cameraFinish{2.5f, 0.26f, {0, -0.18f, 0}, {0, 0.11f, 0}, {0, -130, 0}, 90, 0};

private:
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Aqudvn
