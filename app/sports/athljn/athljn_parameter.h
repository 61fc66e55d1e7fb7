#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/sports_parameter_base.h"

namespace App::Sports::Athljn {

/// The first field of every section of the long jump's tuning.
struct AthljnParameterBase {
    REFLECT_RECORD(FIELDS(name))
    std::string name;
};

struct AthljnSequenceParameter : AthljnParameterBase {
    REFLECT_RECORD(BASE(AthljnParameterBase), FIELDS(waitDuration))
    /// Seconds from the last clap to the start of the run-up.
    float waitDuration = 10;
};

/// The runway's fractions, from the start node (0) to the board's near edge (1).
struct AthljnStageParameter : AthljnParameterBase {
    REFLECT_RECORD(BASE(AthljnParameterBase),
                   FIELDS(startInputJumpNormalizedPos, finalRunUpNormalizedPos, runUpTimingObjectDeployNormalizedPos,
                          barrierArrowPos, barrierArrowEuler, barrierArrowScale, reffreePos, threshouldPowerByBGM))
    /// From here a tap takes off.
    float startInputJumpNormalizedPos = 0.1f;
    /// Here the marks end and the final run begins.
    float finalRunUpNormalizedPos = 0.91f;
    /// The 0 of the marks' placement.
    float runUpTimingObjectDeployNormalizedPos = 0.98f;
    Vec3 barrierArrowPos{0};
    Vec3 barrierArrowEuler{0};
    Vec3 barrierArrowScale{1};
    Vec3 reffreePos{2.044f, 0.05f, -5.554f};
    /// The share of Perfect grades above which the music turns strong.
    float threshouldPowerByBGM = 0.5f;
};

/// The look of a challenge letter's two markers: the take-off and the landing.
struct AthljnGhostParameter : AthljnParameterBase {
    REFLECT_RECORD(BASE(AthljnParameterBase),
                   FIELDS(barScaleOnCrossingOver, barLoaclPositionOnCrossingOver, iconScaleOnCrossingOver,
                          iconLocalPositionOnCrossingOver, barScaleOnLanding, barLocalPositionOnLanding,
                          iconScaleOnLanding, iconLocalPositionOnLanding))
    Vec3 barScaleOnCrossingOver{1};
    Vec3 barLoaclPositionOnCrossingOver{0};
    float iconScaleOnCrossingOver = 1;
    Vec3 iconLocalPositionOnCrossingOver{0};
    Vec3 barScaleOnLanding{1};
    Vec3 barLocalPositionOnLanding{0};
    float iconScaleOnLanding = 1;
    Vec3 iconLocalPositionOnLanding{0};
};

struct AthljnWarmUpParameter : AthljnParameterBase {
    REFLECT_RECORD(BASE(AthljnParameterBase), FIELDS(waitDuration))
    /// Seconds after each clap before the next ring.
    float waitDuration = 1;
};

struct AthljnReplayParameter : AthljnParameterBase {
    REFLECT_RECORD(BASE(AthljnParameterBase),
                   FIELDS(timeScale, hitStopDuration, judgeMoveDuration, velocityX, distance))
    float timeScale = 0.1f;
    float hitStopDuration = 5;
    float judgeMoveDuration = 5;
    /// Units per second of the walk back to the take-off point, and how far before it the walk starts.
    float velocityX = 0.5f;
    float distance = 0.15f;
};

/// Shared by every jumper.
struct AthljnCharacterGeneralParameter : AthljnParameterBase {
    REFLECT_RECORD(BASE(AthljnParameterBase),
                   FIELDS(minRunUpAnimationSpeed, maxRunUpAnimationSpeed, jumpYCurve, accelXCurve, airDushAccelCurve,
                          gravity, height, playerRunUpColliderOffsetYPos, playerRunUpColliderScaleY,
                          playerRunUpColliderScaleZ, specialJumpUsableCountMax, downVelocityX, downVelocityY,
                          downAccelX, downAccelY))
    float minRunUpAnimationSpeed = 1;
    float maxRunUpAnimationSpeed = 2;
    /// The flight's height over its progress 0..1, times `height`; it must end at 0.
    Curve jumpYCurve;
    /// The pace of the flight clock over its progress; it must stay above 0.
    Curve accelXCurve;
    Curve airDushAccelCurve;
    float gravity = 9.8f;
    float height = 1.5f;
    float playerRunUpColliderOffsetYPos = 0.02f;
    float playerRunUpColliderScaleY = 1;
    float playerRunUpColliderScaleZ = 1;
    int specialJumpUsableCountMax = 3;
    float downVelocityX = -0.15f;
    float downVelocityY = 0.8f;
    float downAccelX = -0.1f;
    float downAccelY = -1.5f;
};

/// One jumper's row. Powers are out of `maxRunUpPower`; lengths in units, speeds in units per second.
struct AthljnCharacterParameter : AthljnParameterBase {
    REFLECT_RECORD(BASE(AthljnParameterBase),
                   FIELDS(timingLinePosOffset, timingLineScale, jumpOriginOffset, m_WarmUpMotionSpeed, baseRunUpPower,
                          maxRunUpPower, baseRunUpVelociy, maxRunUpVelocity, accelOnRunUp, runSECoolTime, deformScale,
                          deformDuration, deformTiling, deformMarkSize, gradeMinMulti, gradeMaxMulti,
                          gradeMaxDistanceThresouldOnRunUp, minComboBonusMulti, maxComboBonusMulti, gravityRatio,
                          velocityYAfterSPJump, minJumpSpeed, maxJumpSpeed, minFlyDistance, maxFlyDistance, velocityY,
                          specialJumpVelocityX, specialJumpVelocityY, specialJumpAttenuationX, specialJumpAttenuationY,
                          specialWalkMotionSpeedMin, specialWalkMotionSpeedMax, stopSpecialWalkJumpVelocityThresould,
                          airDushRingMotionSpeed, barrierEffectScale))

    float GetComboMulti(float ratio) const;
    float GetFlyDistance(float runUpPower) const;
    float GetJumpSpeed(float runUpPower) const;
    float PowerRate(float runUpPower) const;

    float timingLinePosOffset = 0.065f;
    float timingLineScale = 1;
    float jumpOriginOffset = 0.01f;
    float m_WarmUpMotionSpeed = 1.5f;
    float baseRunUpPower = 10;
    float maxRunUpPower = 100;
    float baseRunUpVelociy = 1;
    float maxRunUpVelocity = 3;
    float accelOnRunUp = 0.1f;
    float runSECoolTime = 0.1f;
    float deformScale = 0.81f;
    float deformDuration = 0.3f;
    float deformTiling = 0.001f;
    float deformMarkSize = 0.9f;
    float gradeMinMulti = 0;
    float gradeMaxMulti = 1.3f;
    float gradeMaxDistanceThresouldOnRunUp = 0.05f;
    float minComboBonusMulti = 0;
    float maxComboBonusMulti = 1.3f;
    float gravityRatio = 0.55f;
    float velocityYAfterSPJump = 0.1f;
    float minJumpSpeed = 0.3f;
    float maxJumpSpeed = 0.8f;
    float minFlyDistance = 0.5f;
    float maxFlyDistance = 2;
    float velocityY = 2;
    float specialJumpVelocityX = 1.5f;
    float specialJumpVelocityY = 1.5f;
    float specialJumpAttenuationX = 0.25f;
    float specialJumpAttenuationY = 0.1f;
    float specialWalkMotionSpeedMin = 1;
    float specialWalkMotionSpeedMax = 3;
    float stopSpecialWalkJumpVelocityThresould = 0.04f;
    float airDushRingMotionSpeed = 2;
    float barrierEffectScale = 1;
};

/// The framing of one shot of the long jump, in the frame of `targetRotation` round its target.
struct AthljnCameraParameterBase : CameraRecord {
    REFLECT_RECORD(BASE(CameraRecord), FIELDS(targetRotation, zoomDistance))

    /// Facing down the runway.
    Quat targetRotation = Euler(0, 90, 0);
    float zoomDistance = 0;
};

/// The first preparation shot, and the seconds of the blend to the second and of the wait that follows it.
struct AthljnCameraPreparationParameter1 : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase), FIELDS(preparation2WarmUpTime))
    float preparation2WarmUpTime = 3;
};

/// The second preparation shot, held `waitDuration` seconds after the blend to it.
struct AthljnCameraPreparationParameter2 : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase), FIELDS(waitDuration))
    float waitDuration = 2;
};

/// The three shots that the warm-up cycles through: an orbit round the jumper, a travelling shot, and one that
/// travels and turns. Its own framing is not read.
struct AthljnCameraWarmUpParameter : AthljnCameraParameterBase {
    /// Turns round the jumper at `angularVelocity` degrees a second until it has turned `angularEnd`.
    struct Parameter1 : AthljnCameraParameterBase {
        REFLECT_RECORD(BASE(AthljnCameraParameterBase), FIELDS(clockWise, angularVelocity, angularEnd))
        bool clockWise = false;
        float angularVelocity = 20;
        float angularEnd = 90;
    };
    /// Moves its target from `startPosition` towards `endPosition` at `velocity` units a second.
    struct Parameter2 : AthljnCameraParameterBase {
        REFLECT_RECORD(BASE(AthljnCameraParameterBase), FIELDS(velocity, startPosition, endPosition))
        float velocity = 0.1f;
        Vec3 startPosition{0};
        Vec3 endPosition{0};
    };
    /// Travels as `Parameter2` and turns as `Parameter1`.
    struct Parameter3 : AthljnCameraParameterBase {
        REFLECT_RECORD(BASE(AthljnCameraParameterBase),
                       FIELDS(clockWise, angularVelocity, velocity, startPosition, endPosition, angularEnd))
        bool clockWise = false;
        float angularVelocity = 20;
        float velocity = 0.1f;
        Vec3 startPosition{0};
        Vec3 endPosition{0};
        float angularEnd = 90;
    };

    REFLECT_RECORD(BASE(AthljnCameraParameterBase), FIELDS(parameter1, parameter2, parameter3))
    Parameter1 parameter1;
    Parameter2 parameter2;
    Parameter3 parameter3;
};

/// A warm-up section that the file holds none of.
struct AthljnCameraWarmUpParameter2 : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase), FIELDS(changeDuration))
    float changeDuration = 5;
};

struct AthljnCameraRunUpParameter : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase), FIELDS(changeDuration))
    float changeDuration = 0.5f;
};

/// The flight's shot, and the seconds of the blend from it to the landing's.
struct AthljnCameraJumpParameter : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase), FIELDS(changeDuration))
    float changeDuration = 0.5f;
};

struct AthljnCameraNearJumpParameter : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase))
};

struct AthljnCameraLandingParameter : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase))
};

struct AthljnCameraReplayParameter1 : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase))
};

/// The replay's take-off shot, which zooms by `additionalZoomDistance` × `zoomCurve` over the hit stop.
struct AthljnCameraReplayParameter2 : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase),
                   FIELDS(additionalZoomDistance, zoomCurve, judgeShare, judgeZoomDistance, judgeTurnDuration))
    float additionalZoomDistance = -0.25f;
    Curve zoomCurve{{{0, 0, 2, 2, 0.3f, 0.3f}, {0.36116293f, 1, 0, 0, 0.3f, 0.3f}, {1, 1, 0, 0, 0.3f, 0.3f}}};
    /// Once the jumper has left, the shot pulls back to this zoom over so many seconds, following the jump into the
    /// sand; after a foul it turns this share of the way from the take-off to the judge instead, so that his red flag
    /// shows beside the board.
    float judgeShare = 0.5f;
    float judgeZoomDistance = 0;
    float judgeTurnDuration = 0.6f;
};

struct AthljnCameraSetResultParameter : AthljnCameraParameterBase {
    REFLECT_RECORD(BASE(AthljnCameraParameterBase))
};

/// The long jump's tuning, read from "Parameter/Athljn/AthljnParameter".
class AthljnParameter : public SportsParameterBase {
    REFLECT(AthljnParameter, SportsParameterBase,
            FIELDS(cameraPreparationParameter1, cameraPreparationParameter2, cameraWarmUpParameter,
                   cameraRunUpParameter, cameraJumpParameter, cameraNearJumpParameter, cameraLandingParameter,
                   cameraReplayParameter1, cameraReplayParameter2, cameraSetResultParameter, sequenceParameter,
                   stageParameter, ghostParamter, warmUpParameter, replayParameter, characterGeneralParameter,
                   characterParameters))

public:
    AthljnParameter();

    /// The row whose `name` is the character's name in lower case; else the row of its slot in the sport.
    const AthljnCharacterParameter& GetCharacterParameter(CharacterAlias::Id characterId) const;

    AthljnCameraPreparationParameter1 cameraPreparationParameter1;
    AthljnCameraPreparationParameter2 cameraPreparationParameter2;
    AthljnCameraWarmUpParameter cameraWarmUpParameter;
    AthljnCameraRunUpParameter cameraRunUpParameter;
    AthljnCameraJumpParameter cameraJumpParameter;
    AthljnCameraNearJumpParameter cameraNearJumpParameter;
    AthljnCameraLandingParameter cameraLandingParameter;
    AthljnCameraReplayParameter1 cameraReplayParameter1;
    AthljnCameraReplayParameter2 cameraReplayParameter2;
    AthljnCameraSetResultParameter cameraSetResultParameter;
    AthljnSequenceParameter sequenceParameter;
    AthljnStageParameter stageParameter;
    AthljnGhostParameter ghostParamter;
    AthljnWarmUpParameter warmUpParameter;
    AthljnReplayParameter replayParameter;
    AthljnCharacterGeneralParameter characterGeneralParameter;
    std::vector<AthljnCharacterParameter> characterParameters;

private:
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Athljn
