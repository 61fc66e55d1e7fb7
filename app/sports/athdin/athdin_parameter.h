#pragma once

#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/character/character_abilities.h"
#include "app/sports/common/sports_parameter_base.h"

namespace App::Sports::Athdin {

/// The tuning of the hammer throw: the play's waits, the thrower's turns and release, the hammer's flight, the throw
/// formulas, the throw meter's zones and the shots. Lengths are world units, times seconds, angles degrees.
class AthdinParameter : public SportsParameterBase {
    REFLECT(AthdinParameter, SportsParameterBase, FIELDS(seqParam, player, hammer, calcFormula, cameraParam, debug))

public:
    /// The waits of the play phase.
    struct SeqParam {
        REFLECT_RECORD(FIELDS(WaitTimeOverDisp, ChangeOverRangeSequence, ChangeLandingSequence, WaitTimeFoulDisp,
                              ChangeFoulSequence, ChangeFinishSequence))
        float WaitTimeOverDisp = 2;
        float ChangeOverRangeSequence = 2;
        float ChangeLandingSequence = 2;
        float WaitTimeFoulDisp = 2;
        float ChangeFoulSequence = 2;
        float ChangeFinishSequence = 2;
    };

    /// One slot of the sport's character list.
    /// Its technique widens the Perfect zone of the throw meter.
    struct Character : CharacterAbilities {
        REFLECT_RECORD(BASE(CharacterAbilities), FIELDS(MoveRadius))
        /// The circle's radius for this thrower: where it starts behind the mark, and how far it drifts.
        float MoveRadius = 0.1f;
    };

    struct Player {
        REFLECT_RECORD(FIELDS(RotationStartMotionSpeedRate, PowerChargeLimitTime, CircleRadius, ForwardRotateCount,
                              ThrowDelaySec, ThrowDelaySlowRate, ThrowReleaseSec, StopRotatePower, ModelScale,
                              GhostScale, character))
        float RotationStartMotionSpeedRate = 0.8f;
        /// Seconds of tap charging; the main turns begin at the first half turn after it.
        float PowerChargeLimitTime = 5;
        /// Taken off the distance from the mark to the landing.
        float CircleRadius = 0.1f;
        /// The main turns, of which the last is slowed for the release.
        int ForwardRotateCount = 5;
        float ThrowDelaySec = 0.04f;
        float ThrowDelaySlowRate = 0.1f;
        float ThrowReleaseSec = 0.02f;
        /// How fast the turn stops after the release, as a share of its speed per second.
        float StopRotatePower = 30;
        float ModelScale = 0.8f;
        float GhostScale = 1;
        std::vector<Character> character = std::vector<Character>(6);
    };

    struct Hammer {
        REFLECT_RECORD(FIELDS(LocalGravity, ThrowAddForce, RisingSlowRate, FallSlowRate, TapsMax, SpinInterpolate))
        Vec3 LocalGravity{0, -0.981f, 0};
        /// The push of one rise tap, before the character's dash.
        float ThrowAddForce = 0.2f;
        /// The flight's own time scale while it rises, and while it falls.
        float RisingSlowRate = 0.5f;
        float FallSlowRate = 1;
        int TapsMax = 5;
        float SpinInterpolate = 3;
    };

    struct PowerGaugeRateParam {
        REFLECT_RECORD(FIELDS(GaugeRate, GaugeColor))
        float GaugeRate = 1;
        Color GaugeColor{1, 1, 1, 1};
    };

    /// One zone of the throw meter: its width and the angle of its middle.
    struct ThrowUIParam {
        REFLECT_RECORD(FIELDS(Range, Rotate))
        int Range = 0;
        int Rotate = 0;
    };

    struct CalcFormula {
        REFLECT_RECORD(FIELDS(SpinStartSpeedRandomMin, SpinStartSpeedRandomMax, RotationSpeedAdd,
                              SpinAddCharacterSpeedRate, RotationSpeedMax, ThrowDegreeMin, ThrowDegreeCenter,
                              ThrowDegreeMax, ThrowBestEulerBase, ThrowBestEulerCharacterTechniqueRate, ThrowPlayDegree,
                              ThrowPowerMin, ThrowRate, AddForceCharacterDashRate, ThrowSlowRate),
                       FIELDS(PowerGaugeInputCountMax, PowerMaxThreshold, powerGaugeRateParams, throwUIParams))
        /// Degrees a second, both included.
        int SpinStartSpeedRandomMin = 120;
        int SpinStartSpeedRandomMax = 150;
        float RotationSpeedAdd = 10;
        float SpinAddCharacterSpeedRate = 6;
        float RotationSpeedMax = 360;
        /// Elevations of a Good release on either side, and of a Perfect one.
        float ThrowDegreeMin = 30;
        float ThrowDegreeCenter = 45;
        float ThrowDegreeMax = 80;
        float ThrowBestEulerBase = 6;
        float ThrowBestEulerCharacterTechniqueRate = 0.01f;
        float ThrowPlayDegree = 5;
        /// Launch speed = ThrowPowerMin + turns / ForwardRotateCount × charge × (power + speed) × ThrowRate.
        float ThrowPowerMin = 2;
        float ThrowRate = 0.005f;
        float AddForceCharacterDashRate = 0.001f;
        /// The time scale of the last turn.
        float ThrowSlowRate = 0.3f;
        int PowerGaugeInputCountMax = 30;
        float PowerMaxThreshold = 1.1f;
        std::vector<PowerGaugeRateParam> powerGaugeRateParams{{0.6f}, {0.8f}, {1.0f}};
        /// Perfect, Great, Good.
        std::vector<ThrowUIParam> throwUIParams{{10, 340}, {40, 340}, {180, 300}};
    };

    /// A shot round the circle or the hammer; the blend into it, and how long the play waits before it.
    struct CameraShot : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord), FIELDS(ChangeWaitTime))
        float ChangeWaitTime = 0.5f;
    };
    struct CameraSpin : CameraShot {
        REFLECT_RECORD(BASE(CameraShot), FIELDS(RotateSpeedX, RotateMaxX))
        /// Degrees of tilt per tick of the main turns, up to the greatest.
        float RotateSpeedX = 0.1f;
        float RotateMaxX = 30;
    };
    struct CameraShake : CameraShot {
        REFLECT_RECORD(BASE(CameraShot), FIELDS(ShakeTimer, ShakeMagnitude))
        float ShakeTimer = 0.1f;
        float ShakeMagnitude = 0.02f;
    };
    /// The fixed view over the field: it looks at `AtOffset` from `PositionOffset`, both in the world.
    struct CameraCheckField {
        REFLECT_RECORD(FIELDS(AtOffset, PositionOffset, Fovy, NearClip, FarClip, InterpolateTime, ChangeWaitTime))
        Vec3 AtOffset{0, 0.2f, 0};
        Vec3 PositionOffset{0, 0.15f, 0};
        float Fovy = 70;
        float NearClip = 0.1f;
        float FarClip = 1000;
        float InterpolateTime = 0;
        float ChangeWaitTime = 0.5f;
    };

    using CameraPreStart = CameraShot;
    using CameraPreStart2 = CameraShot;
    using CameraStart = CameraShot;
    using CameraHitStop = CameraShot;
    using CameraHitStop2 = CameraShot;
    using CameraHammer = CameraShot;
    using CameraHammerLandingShake = CameraShake;
    using CameraHammerLanding = CameraShot;
    using CameraOverRange = CameraShot;

    struct Camera {
        REFLECT_RECORD(FIELDS(preStart, preStart2, start, spin, hitStop, hitStop2, hammer, hammerLandingShake,
                              hammerLanding, over, checkField))
        Camera();

        CameraPreStart preStart;
        CameraPreStart2 preStart2;
        CameraStart start;
        CameraSpin spin;
        CameraHitStop hitStop;
        CameraHitStop2 hitStop2;
        CameraHammer hammer;
        CameraHammerLandingShake hammerLandingShake;
        CameraHammerLanding hammerLanding;
        CameraOverRange over;
        CameraCheckField checkField;
    };

    /// Read by no play code; kept as a part of the file.
    struct Debug {
        REFLECT_RECORD(FIELDS(RotationSpeedMax, InputPowerGauge, IsFixedPowerGauge, ThrowFixedPowerGauge, IsFixedDegree,
                              ThrowFixedDegree, IsOverrideDebugParam, Speed, Dash, Jump, Technique, Power))
        float RotationSpeedMax = 0;
        float InputPowerGauge = 0;
        bool IsFixedPowerGauge = false;
        float ThrowFixedPowerGauge = 100;
        bool IsFixedDegree = false;
        float ThrowFixedDegree = 45;
        bool IsOverrideDebugParam = false;
        int Speed = 100, Dash = 100, Jump = 100, Technique = 100, Power = 100;
    };

    SeqParam seqParam;
    Player player;
    Hammer hammer;
    CalcFormula calcFormula;
    Camera cameraParam;
    Debug debug;

private:
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Athdin
