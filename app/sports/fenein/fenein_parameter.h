#pragma once

#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/sports_parameter_base.h"

namespace App::Sports::Fenein {

/// The long axis of a capsule volume.
enum class Direction { AxisX, AxisY, AxisZ };

/// The ease of a lunge, a knock-back and a blur's zoom: quick to its end at a third of the way, then held.
Curve FeneinEaseCurve();

/// The fencing tuning, "Parameter/Fenein/FeneinParameter". Distances are world units along the piste (x), times
/// seconds, angles degrees; a "frame" is a sixtieth of an attack clip's normalized length. The four per-character
/// arrays are keyed by the character's file name in `name`: the last record of that name is the one taken.
class FeneinParameter : public SportsParameterBase {
public:
    struct AisacStep {
        REFLECT_RECORD(FIELDS(volume, duration))

        /// The crowd's "crowd_x" control, and the seconds of the ramp to it.
        float volume = 0;
        float duration = 0;
    };

    struct FeneinAisacParameter {
        REFLECT_RECORD(FIELDS(name, preStart1, gameStart, gameStartAfter, addPoint))

        std::string name;
        AisacStep preStart1{0.3f, 2};
        AisacStep gameStart{0.4f, 1};
        AisacStep gameStartAfter{0.1f, 3};
        AisacStep addPoint{1, 2};
    };

    /// The user's gestures: pixels and seconds.
    struct FeneinInputParameter {
        REFLECT_RECORD(FIELDS(name, flickDistance, flickTime, slideDistance, guardInputDelay,
                              attackHighInputDurationThresould, attackHighInputDistanceThresould, attackJumpAngleMin,
                              attackJumpAngleMax))

        std::string name;
        float flickDistance = 30;
        float flickTime = 1;
        float slideDistance = 100;
        /// How long a downward swipe's touch stays down before it guards.
        float guardInputDelay = 1;
        /// A touch released sooner than this and nearer than the distance to where it went down is a tap.
        float attackHighInputDurationThresould = 1;
        float attackHighInputDistanceThresould = 25;
        /// A flick whose angle (0 rightward, 90 upward) lies in [min, max] is a jump attack.
        float attackJumpAngleMin = 30;
        float attackJumpAngleMax = 120;
    };

    struct FeneinRankScoreParameter {
        REFLECT_RECORD(FIELDS(name, repost, attack, attackMiss, lineOut))

        std::string name;
        int repost = 20;
        int attack = 10;
        int attackMiss = -1;
        int lineOut = -5;
    };

    struct FeneinSequenceParameter {
        REFLECT_RECORD(FIELDS(name, durationBeforeAllez, durationAfterAddPoint))

        std::string name;
        float durationBeforeAllez = 1.5f;
        float durationAfterAddPoint = 1.5f;
    };

    struct FeneinCharacterGeneralParameter {
        REFLECT_RECORD(FIELDS(name, atbDecrementRateWhenBeParade, atbIncrementWhenParade, jumpEffectEndTime,
                              justGuardTime, failedGuardHitBackDistance, disapearGuardTimeOnFailed))

        std::string name;
        /// The share of its gauge that a parried fencer loses.
        float atbDecrementRateWhenBeParade = 0.5f;
        /// The share of a full gauge that a parry gains.
        float atbIncrementWhenParade = 0.5f;
        float jumpEffectEndTime = 0.5f;
        /// A guard released within this of being struck is a just guard; held past it, a failed one.
        float justGuardTime = 0.5f;
        float failedGuardHitBackDistance = 0.02f;
        float disapearGuardTimeOnFailed = 0.02f;
    };

    /// A capsule in its owner's frame.
    struct ColliderParameter {
        REFLECT_RECORD(FIELDS(center, radius, height, direction))

        Vec3 center{0};
        float radius = 0;
        float height = 0;
        int direction = int(Direction::AxisX);
    };

    struct FeneinCharacterParameter {
        REFLECT_RECORD(FIELDS(
            name, basePowerParameter, powerHitBackDistance, movementAmount, stepMovementAmount,
            attackHighChargeDuration, attackHighStunDuration, attackHighHitMinFrame, attackHighHitMaxFrame,
            attackHighClashMinFrame, attackHighClashMaxFrame, attackHighDokiDOkiMinFrame, attackHighDokiDokiMaxFrame,
            attackHighStepDistance, attackLowStunDuration, attackLowHitMinFrame, attackLowHitMaxFrame,
            attackLowClashMinFrame, attackLowClashMaxFrame, attackLowDokiDokiMinFrame, attackLowDokiDokiMaxFrame,
            attackJumpChargeDuration, attackJumpStunDuration, attackJumpHitMinFrame, attackJumpHitMaxFrame,
            attackJumpClashMinFrame, attackJumpClashMaxFrame, attackJumpDokiDokiMinFrame, attackJumpDokiDokiMaxFrame,
            attackStepChargeDuration, attackStepTrailTime, attackStepStunDuration, attackStepHitMinFrame,
            attackStepHitMaxFrame, attackStepClashMinFrame, attackStepClashMaxFrame, attackStepDokiDokiMinFrame,
            attackStepDokiDokiMaxFrame, attackStepStepDistance, attackStepTransitionAttackMotionNormalizedTime,
            attackStepAttackMotionStartNormalizedTime, attackStepMotionStepSpeed, attackStepMotionAttackSpeed,
            stepAttackAnimationCurve, beParadeStunDurtion, clashStunDurtion, hitBackAnimationCurve, pushOutBackDuration,
            damageHitBackDistance, hitBoxColliderParameter, saberColliderParameter, spaceBoxColliderParameter,
            guardBoxColliderParameter))

        std::string name;
        /// The stronger fencer wins a clash.
        int basePowerParameter = 10;
        float powerHitBackDistance = 0;
        /// A walk's distance a second.
        float movementAmount = 0.1f;
        /// One step's distance.
        float stepMovementAmount = 0.4f;
        float attackHighChargeDuration = 1;
        float attackHighStunDuration = 0.2f;
        int attackHighHitMinFrame = 18;
        int attackHighHitMaxFrame = 31;
        int attackHighClashMinFrame = 20;
        int attackHighClashMaxFrame = 30;
        int attackHighDokiDOkiMinFrame = 20;
        int attackHighDokiDokiMaxFrame = 30;
        float attackHighStepDistance = 0.1f;
        float attackLowStunDuration = 0.2f;
        int attackLowHitMinFrame = 20;
        int attackLowHitMaxFrame = 40;
        int attackLowClashMinFrame = 20;
        int attackLowClashMaxFrame = 25;
        int attackLowDokiDokiMinFrame = 20;
        int attackLowDokiDokiMaxFrame = 25;
        float attackJumpChargeDuration = 1;
        float attackJumpStunDuration = 0.2f;
        int attackJumpHitMinFrame = 20;
        int attackJumpHitMaxFrame = 40;
        int attackJumpClashMinFrame = 20;
        int attackJumpClashMaxFrame = 25;
        int attackJumpDokiDokiMinFrame = 20;
        int attackJumpDokiDokiMaxFrame = 25;
        float attackStepChargeDuration = 2;
        float attackStepTrailTime = 0.3f;
        float attackStepStunDuration = 0.2f;
        int attackStepHitMinFrame = 20;
        int attackStepHitMaxFrame = 40;
        int attackStepClashMinFrame = 20;
        int attackStepClashMaxFrame = 25;
        int attackStepDokiDokiMinFrame = 20;
        int attackStepDokiDokiMaxFrame = 25;
        float attackStepStepDistance = 0.1f;
        float attackStepTransitionAttackMotionNormalizedTime = 0.4f;
        float attackStepAttackMotionStartNormalizedTime = 0.4f;
        float attackStepMotionStepSpeed = 1.5f;
        float attackStepMotionAttackSpeed = 1.5f;
        Curve stepAttackAnimationCurve = FeneinEaseCurve();
        float beParadeStunDurtion = 0.5f;
        float clashStunDurtion = 0.2f;
        Curve hitBackAnimationCurve = FeneinEaseCurve();
        float pushOutBackDuration = 0.2f;
        float damageHitBackDistance = 0.04f;
        ColliderParameter hitBoxColliderParameter;
        ColliderParameter saberColliderParameter;
        ColliderParameter spaceBoxColliderParameter;
        ColliderParameter guardBoxColliderParameter{Vec3(0), 0.16f, 0.15f, int(Direction::AxisX)};
    };

    /// The computer's values: each Min/Max pair is blended by its level; delays and errors are drawn below the bound.
    struct FeneinCharacterAIParameter {
        REFLECT_RECORD(FIELDS(name, attackHighStartDurationMin, attackHighStartDurationMax, attackLowStartDurationMin,
                              attackLowStartDurationMax, attackJumpStartDurationMin, attackJumpStartDurationMax,
                              attackStepStartDurationMin, attackStepStartDurationMax, guardStartDurationMin,
                              guardStartDurationMax, afterMoveDurationMin, afterMoveDurationMax, attackRange,
                              attackRangeErrorMin, attackRangeErrorMax, idleTimeDurationMin, idleTimeDurationMax,
                              decrementATBRateMin, decrementATBRateMax, censorUpdateSpan, actionInterval))

        std::string name;
        float attackHighStartDurationMin = 0;
        float attackHighStartDurationMax = 1;
        float attackLowStartDurationMin = 0;
        float attackLowStartDurationMax = 1;
        float attackJumpStartDurationMin = 0;
        float attackJumpStartDurationMax = 1;
        float attackStepStartDurationMin = 0;
        float attackStepStartDurationMax = 1;
        float guardStartDurationMin = 0;
        float guardStartDurationMax = 1;
        float afterMoveDurationMin = 0;
        float afterMoveDurationMax = 1;
        /// Reach in front of the fencer.
        float attackRange = 0.25f;
        float attackRangeErrorMin = 0;
        float attackRangeErrorMax = 0.2f;
        float idleTimeDurationMin = 0;
        float idleTimeDurationMax = 1;
        /// The computer's gauge rate in percent at level 0 and 99.
        int decrementATBRateMin = 100;
        int decrementATBRateMax = 300;
        float censorUpdateSpan = 0.2f;
        float actionInterval = 1;
    };

    /// Gauge refill a second and costs, on a gauge of 100.
    struct FeneinCharacterATBParameter {
        REFLECT_RECORD(FIELDS(name, RecoveryATBAmount, AttackHighOneShotCost, AttackLowOneShotCost,
                              AttackJumpOneShotCost, AttackStepOneShotCost, GuardOneShotCost, GuardTimeCost))

        std::string name;
        float RecoveryATBAmount = 10;
        float AttackHighOneShotCost = 100;
        float AttackLowOneShotCost = 100;
        float AttackJumpOneShotCost = 100;
        float AttackStepOneShotCost = 100;
        float GuardOneShotCost = 25;
        /// A second of guarding.
        float GuardTimeCost = 5;
    };

    /// The playback speed and cross-fade seconds of each of the 25 clips.
    struct FeneinAnimationParameter {
        REFLECT_RECORD(FIELDS(
            name, readyLoopAnimationSpeed, readyLoopCrossFadeDuration, readySetAnimationSpeed,
            readySetCrossFadeDuration, waitLoopAnimationSpeed, waitLoopCrossFadeDuration, forwardLoopAnimationSpeed,
            forwardLoopCrossFadeDuration, backLoopAnimationSpeed, backLoopCrossFadeDuration, forwardStepAnimationSpeed,
            forwardStepCrossFadeDuration, backStepAnimationSpeed, backStepCrossFadeDuration, attackHighAnimationSpeed,
            attackHighCrossFadeDuration, attackLowAnimationSpeed, attackLowCrossFadeDuration, attackJumpAnimationSpeed,
            attackJumpCrossFadeDuration, chargeAnimationSpeed, chargeCrossFadeDuration, chargeLoopAnimationSpeed,
            chargeLoopCrossFadeDuration, pradAnimationSpeed, pradCrossFadeDuration, repostAnimationSpeed,
            repostCrossFadeDuration, guardAnimationSpeed, guardCrossFadeDuration, balanceBreakAnimationSpeed,
            balanceBreakCrossFadeDuration, clashAnimationSpeed, clashCrossFadeDuration, downAnimationSpeed,
            downCrossFadeDuration, downLoopAnimationSpeed, downLoopCrossFadeDuration, happyAnimationSpeed,
            happyCrossFadeDuration, happyLoopAnimationSpeed, happyLoopCrossFadeDuration, sadAnimationSpeed,
            sadCrossFadeDuration, sadLoopAnimationSpeed, sadLoopCrossFadeDuration, damageHighAnimationSpeed,
            damageHighCrossFadeDuration, failedGuardAnimationSpeed, failedGuardCrossFadeDuration))

        static constexpr float DEFAULT_ANIMATION_SPEED = 1.0f;
        static constexpr float DEFAULT_CROSS_FADE_DURATION = 0.0f;
        static constexpr float DEFAULT_RANGE_MIN = 0.0f;
        static constexpr float DEFAULT_RANGE_MAX = 3.0f;

        /// Fills the two maps by animation state hash from the fields.
        void CreateDictionary();

        std::string name;
        float readyLoopAnimationSpeed = 1, readyLoopCrossFadeDuration = 0;
        float readySetAnimationSpeed = 1, readySetCrossFadeDuration = 0;
        float waitLoopAnimationSpeed = 1, waitLoopCrossFadeDuration = 0;
        float forwardLoopAnimationSpeed = 1, forwardLoopCrossFadeDuration = 0;
        float backLoopAnimationSpeed = 1, backLoopCrossFadeDuration = 0;
        float forwardStepAnimationSpeed = 1, forwardStepCrossFadeDuration = 0;
        float backStepAnimationSpeed = 1, backStepCrossFadeDuration = 0;
        float attackHighAnimationSpeed = 1, attackHighCrossFadeDuration = 0;
        float attackLowAnimationSpeed = 1, attackLowCrossFadeDuration = 0;
        float attackJumpAnimationSpeed = 1, attackJumpCrossFadeDuration = 0;
        float chargeAnimationSpeed = 1, chargeCrossFadeDuration = 0;
        float chargeLoopAnimationSpeed = 1, chargeLoopCrossFadeDuration = 0;
        float pradAnimationSpeed = 1, pradCrossFadeDuration = 0;
        float repostAnimationSpeed = 1, repostCrossFadeDuration = 0;
        float guardAnimationSpeed = 1, guardCrossFadeDuration = 0;
        float balanceBreakAnimationSpeed = 1, balanceBreakCrossFadeDuration = 0;
        float clashAnimationSpeed = 1, clashCrossFadeDuration = 0;
        float downAnimationSpeed = 1, downCrossFadeDuration = 0;
        float downLoopAnimationSpeed = 1, downLoopCrossFadeDuration = 0;
        float happyAnimationSpeed = 1, happyCrossFadeDuration = 0;
        float happyLoopAnimationSpeed = 1, happyLoopCrossFadeDuration = 0;
        float sadAnimationSpeed = 1, sadCrossFadeDuration = 0;
        float sadLoopAnimationSpeed = 1, sadLoopCrossFadeDuration = 0;
        float damageHighAnimationSpeed = 1, damageHighCrossFadeDuration = 0;
        float failedGuardAnimationSpeed = 1, failedGuardCrossFadeDuration = 0;

        /// Not in the file.
        std::map<int, float> animationSpeedDictionary;
        std::map<int, float> crossFadeDurationDictionary;
    };

    struct FeneinCameraBlurParameter {
        REFLECT_RECORD(FIELDS(name, zoomDistance, blurRate, curve))

        std::string name;
        /// Added to the shot's distance at the curve's peak.
        float zoomDistance = -0.25f;
        float blurRate = 0.8f;
        Curve curve = FeneinEaseCurve();
    };

    struct FeneinCameraOtherParameter {
        REFLECT_RECORD(FIELDS(name, crossFadeChangeDuration, introPeformDuration, playNear2playFarInterpolate,
                              playNear2playFarDistanceThresould, preStart12PreStart2Interpolate,
                              comIntro2PlayCrossFadeDuration, hitStopDuration, specialCutInPeformDuration,
                              slowMotionDurationOnSuccessGuard, slowMotionTimeScaleOnSuccessGuard,
                              slowMotionDurationOnGameEnd, slowMotionTimeScaleOnGameEnd, slowMotionDurationOnGuardBreak,
                              slowMotionTimeScaleOnGuardBreak, shakeMagnitudeOnHit, shakeTotalTimeOnHit,
                              shakeOneTimeOnHit, shakeMagnitudeOnGuardBreak, shakeTotalTimeOnGuardBreak,
                              shakeOneTimeOnGuardBreak, shakeMagnitudeOnGameSet, shakeTotalTimeOnGameSet,
                              shakeOneTimeOnGameSet))

        std::string name;
        float crossFadeChangeDuration = 0.3f;
        float introPeformDuration = 1.5f;
        float playNear2playFarInterpolate = 1;
        /// The user is near its end when its place moved back by this is out; there the far camera films.
        float playNear2playFarDistanceThresould = 5;
        float preStart12PreStart2Interpolate = 5;
        float comIntro2PlayCrossFadeDuration = 1;
        float hitStopDuration = 1;
        float specialCutInPeformDuration = 1.5f;
        float slowMotionDurationOnSuccessGuard = 1.5f;
        float slowMotionTimeScaleOnSuccessGuard = 0.3f;
        float slowMotionDurationOnGameEnd = 3;
        float slowMotionTimeScaleOnGameEnd = 0.3f;
        float slowMotionDurationOnGuardBreak = 3;
        float slowMotionTimeScaleOnGuardBreak = 0.3f;
        Vec3 shakeMagnitudeOnHit{0.005f, 0, 0};
        float shakeTotalTimeOnHit = 0.5f;
        float shakeOneTimeOnHit = 0.5f;
        Vec3 shakeMagnitudeOnGuardBreak{0.005f, 0, 0};
        float shakeTotalTimeOnGuardBreak = 0.5f;
        float shakeOneTimeOnGuardBreak = 0.5f;
        Vec3 shakeMagnitudeOnGameSet{0.005f, 0, 0};
        float shakeTotalTimeOnGameSet = 0.5f;
        float shakeOneTimeOnGameSet = 0.5f;
    };

    struct FeneinDokiDokiHitParameter {
        REFLECT_RECORD(FIELDS(name, camera1PeformDuration, camera2PeformDuration, camera3PeformDuration))

        float totalPeformTime() const { return camera1PeformDuration + camera2PeformDuration + camera3PeformDuration; }

        std::string name;
        float camera1PeformDuration = 1;
        float camera2PeformDuration = 1;
        float camera3PeformDuration = 1;
    };

    /// The placement of a fixed production camera about its target.
    struct FeneinCameraPerformParameter : CameraPlacementRecord {
        REFLECT_RECORD(FIELDS(name), BASE(CameraPlacementRecord))

        std::string name;
    };

    /// A play camera that follows both fencers: it backs off as they part, between the two distances, and turns
    /// towards a side view as they close in from the nearer one.
    struct FeneinCameraPlayParameter : CameraLensRecord {
        REFLECT_RECORD(FIELDS(name, targetPositionInterpolationDelay, targetNearRotation, targetFarRotation,
                              targetCloseTurnAngle, delayTargetRotation, nearBackDistance, farBackDistance,
                              delayBackDistance, minBetweenDistance, maxBetweenDistance, additionalZoomDistance),
                       BASE(CameraLensRecord))

        FeneinCameraPlayParameter() {
            frontDistance = 1;
            positionOffset = {0, 0.1f, 0};
            fovy = 50;
            nearClip = 0.1f;
        }

        std::string name;
        float targetPositionInterpolationDelay = 0.1f;
        Quat targetNearRotation{-4.371139e-8f, 0, 1, 0};
        Quat targetFarRotation{-0.25881904f, 0, 0.9659258f, 0};
        /// How many degrees of yaw the shot turns from the near rotation as the fencers close from the nearer
        /// distance to touching, easing at both ends, so that the nearer fencer does not hide the other.
        float targetCloseTurnAngle = 0;
        float delayTargetRotation = 0.1f;
        float nearBackDistance = 0.8f;
        float farBackDistance = 2;
        float delayBackDistance = 0.1f;
        float minBetweenDistance = 0.2f;
        float maxBetweenDistance = 0.6f;
        /// The near camera's zoom of a parry; the far camera has none.
        float additionalZoomDistance = -0.5f;
    };

    REFLECT(FeneinParameter, SportsParameterBase,
            FIELDS(aisacParameter, inputParameter, rankScoreParameter, sequenceParameter, characterGeneralParameter,
                   characterParameterArray, characterAIParameterArray, characterATBParameterArray,
                   animationParameterArray, dokidokiHit1BlurParameter, dokidokiHit2BlurParameter,
                   dokidokiHit3BlurParameter, hitBlurParameter, specialCutInBlurParameter, cameraOtherParameter,
                   dokidokiHitParameter, cameraPreStart1Parameter, cameraPreStart2Parameter, cameraUserIntroParameter1,
                   cameraComIntroParameter1, cameraUserIntroParameter2, cameraComIntroParameter2,
                   cameraPlayNearParameter, cameraPlayFarParameter, cameraDokiDokiCut1Parameter,
                   cameraDokiDokiCut2Parameter, cameraDokiDokiCut3Parameter, cameraUserSpecialCutInParameter,
                   cameraComSpecialCutInParameter, cameraResultParameter1, cameraResultParameter2))

public:
    static constexpr std::string_view PATH = "Parameter/Fenein/FeneinParameter";

    /// The last record whose `name` is `fileName`, or null: a character without one cannot fence.
    template <class Record>
    static const Record* FindRecord(const std::vector<Record>& records, std::string_view fileName) {
        const Record* found = nullptr;
        for (const Record& record : records) {
            if (record.name == fileName) found = &record;
        }
        return found;
    }

    FeneinAisacParameter aisacParameter;
    FeneinInputParameter inputParameter;
    FeneinRankScoreParameter rankScoreParameter;
    FeneinSequenceParameter sequenceParameter;
    FeneinCharacterGeneralParameter characterGeneralParameter;
    std::vector<FeneinCharacterParameter> characterParameterArray;
    std::vector<FeneinCharacterAIParameter> characterAIParameterArray;
    std::vector<FeneinCharacterATBParameter> characterATBParameterArray;
    std::vector<FeneinAnimationParameter> animationParameterArray;
    FeneinCameraBlurParameter dokidokiHit1BlurParameter;
    FeneinCameraBlurParameter dokidokiHit2BlurParameter;
    FeneinCameraBlurParameter dokidokiHit3BlurParameter;
    FeneinCameraBlurParameter hitBlurParameter;
    FeneinCameraBlurParameter specialCutInBlurParameter;
    FeneinCameraOtherParameter cameraOtherParameter;
    FeneinDokiDokiHitParameter dokidokiHitParameter;
    FeneinCameraPerformParameter cameraPreStart1Parameter;
    FeneinCameraPerformParameter cameraPreStart2Parameter;
    FeneinCameraPerformParameter cameraUserIntroParameter1;
    FeneinCameraPerformParameter cameraComIntroParameter1;
    FeneinCameraPerformParameter cameraUserIntroParameter2;
    FeneinCameraPerformParameter cameraComIntroParameter2;
    FeneinCameraPlayParameter cameraPlayNearParameter;
    FeneinCameraPlayParameter cameraPlayFarParameter;
    FeneinCameraPerformParameter cameraDokiDokiCut1Parameter;
    FeneinCameraPerformParameter cameraDokiDokiCut2Parameter;
    FeneinCameraPerformParameter cameraDokiDokiCut3Parameter;
    FeneinCameraPerformParameter cameraUserSpecialCutInParameter;
    FeneinCameraPerformParameter cameraComSpecialCutInParameter;
    FeneinCameraPerformParameter cameraResultParameter1;
    FeneinCameraPerformParameter cameraResultParameter2;

protected:
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Fenein
