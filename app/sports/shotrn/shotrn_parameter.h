#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/character/character_abilities.h"
#include "app/sports/common/random/min_max_value.h"
#include "app/sports/common/sports_parameter_base.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/shotrn/shotrn_constants.h"

namespace App::Sports::Shotrn {

/// The random ranges of one clay's shot. Angles are degrees, lengths world units (ten metres).
struct ShotrnClayRandomParameter {
    REFLECT_RECORD(FIELDS(accelerationAnimationCurve, speed, verticalAngle, horizontalAngle, distance,
                          curveChangeRateAnimationCurve, curve))

    ShotrnClayRandomParameter();

    /// The rate of the flight's time over its normalised time; held to 0.1 .. 1 in flight.
    Curve accelerationAnimationCurve;
    /// Multiplies the flight's time.
    MinMaxValue speed{0.1f, 5};
    /// The elevation; strictly between 0 and 90.
    MinMaxValue verticalAngle{10, 80};
    /// Left or right of the launcher's base angle.
    MinMaxValue horizontalAngle{-30, 30};
    /// From the launch point to the landing point; above 0.
    MinMaxValue distance{0.1f, 100};
    /// The share of the swerve over the normalised flight time.
    Curve curveChangeRateAnimationCurve;
    /// The largest sideways swerve.
    MinMaxValue curve{-5, 5};
};

/// The stage's rule, its switches, its times and how quickly the clays get harder.
struct ShotrnGameLogicParameter {
    REFLECT_RECORD(FIELDS(gameRule, forceExtra, forceSpawnFlitvane, noticeRenderTime, claySpeedLevelUpEveryNum,
                          clayLevelSpeedIncrementAmount, clayShotInterval, clayShotIntervalLevelUpEveryNum,
                          clayShotIntervalDecrementAmount, clayDelayLevelUpEveryNum, baseShootDelay,
                          clayLevelShootDelayDecrementAmount, gravityScale, gameEndTime))

    GameRule gameRule = GameRule::Single;
    /// The UFO and the four colours of clay fly.
    bool forceExtra = false;
    /// Every clay of a normal volley is a flying robot.
    bool forceSpawnFlitvane = false;
    /// Seconds of the launch line before a normal launch.
    float noticeRenderTime = 1;
    /// Launches per level of each kind; 0 never levels.
    int claySpeedLevelUpEveryNum = 3;
    float clayLevelSpeedIncrementAmount = 0.2f;
    float clayShotInterval = 2;
    int clayShotIntervalLevelUpEveryNum = 3;
    float clayShotIntervalDecrementAmount = 0.2f;
    int clayDelayLevelUpEveryNum = 3;
    /// Seconds between the clays of a Triple volley at level 0.
    float baseShootDelay = 0.2f;
    float clayLevelShootDelayDecrementAmount = 0.01f;
    /// World units a second squared, on every clay.
    float gravityScale = 9.8f;
    /// Seconds of the match.
    float gameEndTime = 120;
};

/// The four colours of Extra: their weights in a volley and their points.
struct ShotrnExtraParameter {
    REFLECT_RECORD(FIELDS(clayPinkProbabillityPercent, clayPinkScore, clayGreenProbabillityPercent, clayGreenScore,
                          clayBlueProbabillityPercent, clayBlueScore, clayBlackProbabillityPercent, clayBlackScore))

    int clayPinkProbabillityPercent = 25;
    /// Also the score of a flying robot.
    int clayPinkScore = 1;
    int clayGreenProbabillityPercent = 25;
    int clayGreenScore = 3;
    int clayBlueProbabillityPercent = 25;
    int clayBlueScore = 5;
    int clayBlackProbabillityPercent = 25;
    int clayBlackScore = -1;
};

/// What every power-up's setting has.
struct EfficacyGeneralSetting {
    REFLECT_RECORD(FIELDS(m_EffectiveCount, m_Unchoiceable, m_Probabillity, m_Color))

    EfficacyType m_EfficacyType = EfficacyType::None;
    /// Uses before it wears off.
    int m_EffectiveCount = 0;
    /// Never offered on a UFO.
    bool m_Unchoiceable = false;
    /// Its weight in the choice of a UFO's power-up.
    int m_Probabillity = 0;
    Color m_Color{1, 0, 0, 1};
};

struct SlowNextClaySetSetting {
    REFLECT_RECORD(FIELDS(efficacyGeneralSetting, spawnThresouldSpecialGauge, claySpeed, additionalScale))
    EfficacyGeneralSetting efficacyGeneralSetting;
    float spawnThresouldSpecialGauge = 50;
    float claySpeed = 5;
    float additionalScale = 0;
};

struct LifeUpSetting {
    REFLECT_RECORD(FIELDS(efficacyGeneralSetting, spawnThresouldLife))
    EfficacyGeneralSetting efficacyGeneralSetting;
    int spawnThresouldLife = 1;
};

struct MaxSpecialGaugeSetting {
    REFLECT_RECORD(FIELDS(efficacyGeneralSetting, spawnThresouldSpecialGauge, m_AdditionalSpecialGaugeRate))
    EfficacyGeneralSetting efficacyGeneralSetting;
    float spawnThresouldSpecialGauge = 50;
    float m_AdditionalSpecialGaugeRate = 50;

    float CalcAdditionalSpecialGauge(float amount) const { return m_AdditionalSpecialGaugeRate + amount; }
};

struct AddMaxRateScoreSetting {
    REFLECT_RECORD(FIELDS(efficacyGeneralSetting, m_AdditionalScoreRate))
    EfficacyGeneralSetting efficacyGeneralSetting;
    float m_AdditionalScoreRate = 50;

    /// The score raised by the rate, rounded up; never below 1.
    int CalcAdditionalScore(int currentScore) const;
};

struct IncreaseAimAreaSetting {
    REFLECT_RECORD(FIELDS(efficacyGeneralSetting, spawnThresouldSpecialGauge, m_AdditionalScaleRate))
    EfficacyGeneralSetting efficacyGeneralSetting;
    float spawnThresouldSpecialGauge = 50;
    /// Percent of the aim's size added while it lasts.
    float m_AdditionalScaleRate = 50;

    float additionalScale() const { return m_AdditionalScaleRate / 100; }
};

/// One of the UFO's paths: how fast it is walked, and the descent before it.
struct UFOPathInfo {
    REFLECT_RECORD(FIELDS(pathType, speed, backHomeSpeed, spawnStartPos, spawnEndPos, ufoSpawnPeformTime))

    PathType pathType = PathType::Path1;
    /// World units a second along the path.
    float speed = 1.5f;
    /// World units a second of the rise after it.
    float backHomeSpeed = 5;
    Vec3 spawnStartPos{0, 10, -0.7f};
    Vec3 spawnEndPos{0, 1, -0.7f};
    /// Seconds of the descent.
    float ufoSpawnPeformTime = 5;
};

/// The UFO of Extra, its paths, when it comes, and its five power-ups.
struct ShotrnUFOParameter {
    REFLECT_RECORD(FIELDS(m_PathInfoArray, baseUfoRePopTime, ufoRePopTimeOffsetMinMaxValue, lifeUpEfficacySetting,
                          addMaxRateScoreEfficacySetting, maxSpecialGaugeEfficacySetting,
                          slowNextClaySetEfficacySetting, increaseAimAreaEfficacySetting))

    ShotrnUFOParameter();
    /// The first entry of that path, or none.
    const UFOPathInfo* GetPathInfo(PathType pathType) const;

    std::vector<UFOPathInfo> m_PathInfoArray;
    float baseUfoRePopTime = 15;
    MinMaxValue ufoRePopTimeOffsetMinMaxValue{5, 60};
    LifeUpSetting lifeUpEfficacySetting;
    AddMaxRateScoreSetting addMaxRateScoreEfficacySetting;
    MaxSpecialGaugeSetting maxSpecialGaugeEfficacySetting;
    SlowNextClaySetSetting slowNextClaySetEfficacySetting;
    IncreaseAimAreaSetting increaseAimAreaEfficacySetting;
};

/// A character's abilities: speed gives the shot's motion, dash the gauge that a hit fills, jump the special's length,
/// technique the reload's motion and power the reticle's size.
struct ShotrnCharacterParameter : CharacterAbilities {
    REFLECT_RECORD(FIELDS(charId), BASE(CharacterAbilities))

    CharacterAlias::Id charId = CharacterAlias::Id::Tavrin;
};

/// The shooter's tuning, partly scaled by the character's abilities.
struct ShotrnPlayerParameter {
    REFLECT_RECORD(FIELDS(m_CharacterParameterArray, m_ShotMotionMinMaxValue, m_SpecialGaugeIncrementBonusMinMaxValue,
                          m_SpecialGaugeTimeBonusMinMaxValue, m_ReloadMotionMinMaxValue, m_HitBoxMinMaxValue,
                          baseHitBoxScale, maxShotGunRange, baseSpecialIncrementAmount, baseSpecialSpecialTime,
                          rifleShotShakeMagnitude, rifleShotShakeTime, rifleShotShakeMagnitudeAtUI,
                          rifleShotShakeMagnitudeOffsetXAtUIMinMaxValue, rifleShotShakeMagnitudeOffsetYAtUIMinMaxValue,
                          rifleShotShakeTimeAtUI))

    /// The first row of that character, or none: a character without a row plays with neutral abilities.
    const ShotrnCharacterParameter* getCharacterParameter(CharacterAlias::Id charId) const;
    float GetShotAnimationScale(CharacterAlias::Id charId) const;
    float GetSpecialGaugeIncrementBonus(CharacterAlias::Id charId) const;
    float GetSpecialGaugeTimeBonus(CharacterAlias::Id charId) const;
    float GetReloadAnimationScale(CharacterAlias::Id charId) const;
    float GetHitBoxBonusScale(CharacterAlias::Id charId) const;

    std::vector<ShotrnCharacterParameter> m_CharacterParameterArray = std::vector<ShotrnCharacterParameter>(5);
    MinMaxValue m_ShotMotionMinMaxValue{1, 3};
    MinMaxValue m_SpecialGaugeIncrementBonusMinMaxValue{0, 5};
    MinMaxValue m_SpecialGaugeTimeBonusMinMaxValue{0, 10};
    MinMaxValue m_ReloadMotionMinMaxValue{1, 3};
    MinMaxValue m_HitBoxMinMaxValue{0, 3};
    float baseHitBoxScale = 1;
    float maxShotGunRange = 30;
    float baseSpecialIncrementAmount = 0.05f;
    float baseSpecialSpecialTime = 1.5f;
    float rifleShotShakeMagnitude = 0.005f;
    float rifleShotShakeTime = 0.1f;
    float rifleShotShakeMagnitudeAtUI = 2;
    MinMaxValue rifleShotShakeMagnitudeOffsetXAtUIMinMaxValue{-0.5f, 0.5f};
    MinMaxValue rifleShotShakeMagnitudeOffsetYAtUIMinMaxValue{0, 1};
    float rifleShotShakeTimeAtUI = 0.1f;

private:
    /// An ability of the row as a share, 0.5 for a character without a row.
    float Share(CharacterAlias::Id charId, int ShotrnCharacterParameter::* ability) const;
};

/// How a drag turns the shooter. Angles are degrees; the yaw's limits are relative to 180.
struct ShotrnPlayerInputParameter {
    REFLECT_RECORD(FIELDS(inverseInputHorizontal, inverseInputVertical, rotRateHorizontal, rotRateVertical, minXAngle,
                          maxXAngle, minYAngle, maxYAngle))

    bool inverseInputHorizontal = false;
    bool inverseInputVertical = false;
    /// Degrees of pitch for each pixel of vertical drag, over a second of ticks.
    float rotRateHorizontal = 1;
    /// Degrees of yaw for each pixel of horizontal drag, over a second of ticks.
    float rotRateVertical = 1;
    float minXAngle = 0;
    float maxXAngle = 90;
    float minYAngle = -35;
    float maxYAngle = 0;
};

/// The bonus of an early hit on one kind: all of `bonusMax` up to `timeRangeMin` seconds of flight, none from
/// `timeRangeMax`.
struct EarlyShotBonusInfo {
    REFLECT_RECORD(FIELDS(targetType, timeRangeMin, timeRangeMax, bonusMax))

    EarlyShotBonusInfo() = default;
    explicit EarlyShotBonusInfo(TargetType type) : targetType(type) {}

    TargetType targetType = TargetType::ClayPink;
    float timeRangeMin = 1;
    float timeRangeMax = 2;
    int bonusMax = 30;
};

struct ShotrnEarlyShotBonusParameter {
    REFLECT_RECORD(FIELDS(earlyShotBonusInfos))

    ShotrnEarlyShotBonusParameter();
    /// The first entry of that kind, or the first entry.
    const EarlyShotBonusInfo& GetEarlyShotBonusInfo(TargetType type) const;

    std::vector<EarlyShotBonusInfo> earlyShotBonusInfos;
};

struct ShotrnComboParameter {
    REFLECT_RECORD(FIELDS(m_ComboRewardTable, m_ComboMaxValue))

    /// Whole points for a run of `comboCount` clean volleys.
    int GetComboReward(int comboCount) const;

    std::vector<int> m_ComboRewardTable{0, 10, 20, 100};
    int m_ComboMaxValue = 100;
};

struct ShotrnTrailParameter {
    REFLECT_RECORD(FIELDS(TrailName, TrailFadeoutTime, TrailVertexDistance, TrailWidthScale))

    std::string TrailName = "ITEMWHITE";
    float TrailFadeoutTime = 0.4f;
    float TrailVertexDistance = 0.001f;
    float TrailWidthScale = 1.5f;
};

struct ShotrnUIParameter {
    REFLECT_RECORD(FIELDS(inputNaviPosition, lerpSpeed, markSpriteScale))

    Vec2 inputNaviPosition{0, 470};
    /// How quickly the aim's size eases to its wanted size.
    float lerpSpeed = 1.5f;
    float markSpriteScale = 25;
};

struct ShotrnClayInjectionMachineParameter {
    REFLECT_RECORD(FIELDS(clayInjectionMachineInitialPos, clayBaseHorizontalAngle, injectionHorizontalLengthMinMax,
                          noticeRenderLength))

    Vec3 clayInjectionMachineInitialPos{0};
    /// Added to every shot's horizontal angle, in degrees.
    float clayBaseHorizontalAngle = 180;
    /// The sideways spread of the special's launches.
    MinMaxValue injectionHorizontalLengthMinMax{-0.5f, 0.5f};
    /// The share of the flight that the launch line's direction is taken over.
    float noticeRenderLength = 0.1f;
};

/// The framing of a shot; each block below adds the blend or hold that its moment needs.
struct ShotrnCameraBlock {
    REFLECT_RECORD(FIELDS(generalParameter))

    ShotrnCameraBlock();
    CameraRecord generalParameter;
};

/// The opening sweep's first shot, and its blend into the second.
struct ShotrnCameraPreStartParameter : ShotrnCameraBlock {
    REFLECT_RECORD(BASE(ShotrnCameraBlock), FIELDS(interpolateTime))
    float interpolateTime = 0;
};

/// The opening's second shot, held this long after the blend before play may start.
struct ShotrnCameraPreStartParameter2 : ShotrnCameraBlock {
    REFLECT_RECORD(BASE(ShotrnCameraBlock), FIELDS(waitTime))
    float waitTime = 0;
};

struct ShotrnCameraPlayParameter : ShotrnCameraBlock {
    REFLECT_RECORD(BASE(ShotrnCameraBlock))
};

/// The special's first shot: the blend to its second, which is also the hit stop of its start.
struct ShotrnCameraSPBeginParameter : ShotrnCameraBlock {
    REFLECT_RECORD(BASE(ShotrnCameraBlock), FIELDS(interpolateTime))
    float interpolateTime = 1;
};

/// The special's second shot; `waitTime` is the hit stop while its banner shows.
struct ShotrnCameraSPEndParameter : ShotrnCameraBlock {
    REFLECT_RECORD(BASE(ShotrnCameraBlock), FIELDS(waitTime))
    float waitTime = 0;
};

/// The event's tuning, "Parameter/Shotrn/ShotrnParameter".
class ShotrnParameter : public SportsParameterBase {
    REFLECT(ShotrnParameter, SportsParameterBase,
            FIELDS(playerParameter, playerInputParameter, earlyShotBonusParameter, clayRandomParameterAtSpecialTime,
                   cameraParameter, shotrnClayInjectionMachineParameter, uiParameter, trailParameter, comboParameter))

public:
    struct CameraParameter {
        REFLECT_RECORD(FIELDS(preStartParameter, preStartParameter2, playParameter, spBeginParameter, spEndParameter))

        ShotrnCameraPreStartParameter preStartParameter;
        ShotrnCameraPreStartParameter2 preStartParameter2;
        ShotrnCameraPlayParameter playParameter;
        ShotrnCameraSPBeginParameter spBeginParameter;
        ShotrnCameraSPEndParameter spEndParameter;
    };

    ShotrnPlayerParameter playerParameter;
    ShotrnPlayerInputParameter playerInputParameter;
    ShotrnEarlyShotBonusParameter earlyShotBonusParameter;
    ShotrnClayRandomParameter clayRandomParameterAtSpecialTime;
    CameraParameter cameraParameter;
    ShotrnClayInjectionMachineParameter shotrnClayInjectionMachineParameter;
    ShotrnUIParameter uiParameter;
    ShotrnTrailParameter trailParameter;
    ShotrnComboParameter comboParameter;

private:
    void OnCheck(Fwk::ParameterCheck& check) override;
};

/// A stage's tuning, "Parameter/Shotrn/Stage/ShotrnStage" and the stage's variation.
class ShotrnStageParameter : public Fwk::ParameterDataFile {
    REFLECT(ShotrnStageParameter, ParameterDataFile,
            FIELDS(clayRandomParameter, ufoParameter, gameLogicParameter, extraParameter))

public:
    static std::string PathOf(int variationIndex) {
        return fmt::format("Parameter/Shotrn/Stage/ShotrnStage{}", variationIndex);
    }

    const std::string& fileName() const { return m_FileName; }

    ShotrnClayRandomParameter clayRandomParameter;
    ShotrnUFOParameter ufoParameter;
    ShotrnGameLogicParameter gameLogicParameter;
    ShotrnExtraParameter extraParameter;

private:
    void OnCreate() override;
    void OnCheck(Fwk::ParameterCheck& check) override;

    std::string m_FileName;
};

/// Clay shooting needs nothing loaded before its range.
class ShotrnSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(ShotrnSequenceInitializer, SportsSequenceInitializerBase)
};

/// Refuses a random block whose clays could never land: an elevation outside 0 .. 90 degrees, or no distance.
/// `at` prefixes the field names in the report.
void CheckClayRandom(Fwk::ParameterCheck& check, const std::string& at, ShotrnClayRandomParameter& block);

}  // namespace App::Sports::Shotrn
