/*
 * Fills in the default tuning of a clay-shooting match, answers lookups in it and checks the
 * values that a match could not run with. Constructors build the tables that the getters later
 * search by path, kind or character, and a getter that finds no entry returns null or a stand-by
 * value. Abilities reach play through one route: a character's row becomes a share, and the share
 * picks a point in a tunable range. The stage's file follows the boot variation, while both
 * parameter classes pass their clay ranges through the same check.
 */
#include "app/sports/shotrn/shotrn_parameter.h"

#include "app/sports/common/sports_information.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnParameter);
REGISTER(ShotrnStageParameter);
REGISTER(ShotrnSequenceInitializer);

namespace {

/// Rises from 0 to 1 at the middle of the flight and falls back to 0.
Curve Hump() {
    Curve curve;
    // The end slopes of 4 and -4 are those of the parabola 4t(1 - t), which also peaks at 1 when t
    // is 0.5.
    curve.keys = {{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}};
    return curve;
}

}  // namespace

ShotrnClayRandomParameter::ShotrnClayRandomParameter()
    : accelerationAnimationCurve(Hump()), curveChangeRateAnimationCurve(Hump()) {}

ShotrnUFOParameter::ShotrnUFOParameter() {
    for (const PathType path : {PathType::Path1, PathType::Path2, PathType::Path3}) {
        UFOPathInfo info;
        info.pathType = path;
        m_PathInfoArray.push_back(info);
    }
    // The kind is not among the reflected fields of `EfficacyGeneralSetting`, so it has to be set
    // here; a power-up without such a line would stay `None`.
    slowNextClaySetEfficacySetting.efficacyGeneralSetting.m_EfficacyType = EfficacyType::SlowNextClaySet;
    lifeUpEfficacySetting.efficacyGeneralSetting.m_EfficacyType = EfficacyType::LifeUp;
    maxSpecialGaugeEfficacySetting.efficacyGeneralSetting.m_EfficacyType = EfficacyType::MaxSpecialGauge;
    addMaxRateScoreEfficacySetting.efficacyGeneralSetting.m_EfficacyType = EfficacyType::AddMaxRateScore;
    increaseAimAreaEfficacySetting.efficacyGeneralSetting.m_EfficacyType = EfficacyType::IncreaseAimArea;
}

// The pointer leads into the array, so it must not be kept across a change to `m_PathInfoArray`.
const UFOPathInfo* ShotrnUFOParameter::GetPathInfo(PathType pathType) const {
    for (const UFOPathInfo& info : m_PathInfoArray) {
        if (info.pathType == pathType) return &info;
    }
    return nullptr;
}

int AddMaxRateScoreSetting::CalcAdditionalScore(int currentScore) const {
    // Returns the new total, not the increase: at a rate of 50, a score of 3 gains ceil(1.5) = 2
    // and becomes 5. The sum is made in double and clamped before the cast, as an int could
    // overflow.
    const double raised = std::ceil(double(m_AdditionalScoreRate) * currentScore / 100.0);
    const double total = std::clamp(double(currentScore) + raised, 0.0, double(std::numeric_limits<int>::max()));
    return std::max(static_cast<int>(total), 1);
}

const ShotrnCharacterParameter* ShotrnPlayerParameter::getCharacterParameter(CharacterAlias::Id charId) const {
    for (const ShotrnCharacterParameter& row : m_CharacterParameterArray) {
        if (row.charId == charId) return &row;
    }
    return nullptr;
}

float ShotrnPlayerParameter::Share(CharacterAlias::Id charId, int ShotrnCharacterParameter::* ability) const {
    const ShotrnCharacterParameter* row = getCharacterParameter(charId);
    // The cast comes before the division, so an ability of 80 gives 0.8 instead of an integer 0.
    // The share is not clamped here.
    return row ? static_cast<float>(row->*ability) / 100 : 0.5f;
}

float ShotrnPlayerParameter::GetShotAnimationScale(CharacterAlias::Id charId) const {
    return m_ShotMotionMinMaxValue.Lerp(Share(charId, &ShotrnCharacterParameter::AbilitySpeed));
}

float ShotrnPlayerParameter::GetSpecialGaugeIncrementBonus(CharacterAlias::Id charId) const {
    return m_SpecialGaugeIncrementBonusMinMaxValue.Lerp(Share(charId, &ShotrnCharacterParameter::AbilityDash));
}

float ShotrnPlayerParameter::GetSpecialGaugeTimeBonus(CharacterAlias::Id charId) const {
    return m_SpecialGaugeTimeBonusMinMaxValue.Lerp(Share(charId, &ShotrnCharacterParameter::AbilityJump));
}

float ShotrnPlayerParameter::GetReloadAnimationScale(CharacterAlias::Id charId) const {
    return m_ReloadMotionMinMaxValue.Lerp(Share(charId, &ShotrnCharacterParameter::AbilityTechnique));
}

float ShotrnPlayerParameter::GetHitBoxBonusScale(CharacterAlias::Id charId) const {
    return m_HitBoxMinMaxValue.Lerp(Share(charId, &ShotrnCharacterParameter::AbilityPower));
}

ShotrnEarlyShotBonusParameter::ShotrnEarlyShotBonusParameter() {
    // `ClayPink` comes first, which makes its entry the fallback for a kind that the list lacks.
    for (const TargetType type : {TargetType::ClayPink, TargetType::ClayGreen, TargetType::ClayBlue,
                                  TargetType::ClayBlack, TargetType::Flitvane, TargetType::UFO})
        earlyShotBonusInfos.emplace_back(type);
}

const EarlyShotBonusInfo& ShotrnEarlyShotBonusParameter::GetEarlyShotBonusInfo(TargetType type) const {
    // Static, so the returned reference outlives the call when the list is empty. It holds the
    // struct's defaults, including a `bonusMax` of 30.
    static const EarlyShotBonusInfo NONE;
    for (const EarlyShotBonusInfo& info : earlyShotBonusInfos) {
        if (info.targetType == type) return info;
    }
    return earlyShotBonusInfos.empty() ? NONE : earlyShotBonusInfos.front();
}

int ShotrnComboParameter::GetComboReward(int comboCount) const {
    // The sign is tested before the cast to an unsigned index. With the default table, a run of 2
    // earns 20, while 4 lies past the end and earns `m_ComboMaxValue`, as a negative count does.
    if (comboCount >= 0 && static_cast<size_t>(comboCount) < m_ComboRewardTable.size())
        return m_ComboRewardTable[static_cast<size_t>(comboCount)];
    return m_ComboMaxValue;
}

ShotrnCameraBlock::ShotrnCameraBlock() {
    generalParameter = {0, 3.5f, {0, 0, 0}, {0, 0.5f, 0}, {0, 45, 0}, 70, 0.1f, 1000, 0};
}

void CheckClayRandom(Fwk::ParameterCheck& check, const std::string& at, ShotrnClayRandomParameter& block) {
    // A clay launched at an elevation of 0 or 90 degrees, over no distance or at no speed gets no launch speed or
    // never reaches its landing time, and its volley would never end.
    const ShotrnClayRandomParameter defaults;
    // One condition covers both ends, so an elevation of 0 to 80 fails for min and max alike, and
    // the defaults 10 and 80 are offered as a pair.
    const auto range = [&](const char* name, MinMaxValue& value, MinMaxValue safe, bool holds, const char* rule) {
        check.That(at + name + ".min", value.min, holds, rule, safe.min);
        check.That(at + name + ".max", value.max, holds, rule, safe.max);
    };
    const MinMaxValue angle = block.verticalAngle;
    // Each end is held to both limits, so a range written backwards cannot slip a bad value
    // through.
    range("verticalAngle", block.verticalAngle, defaults.verticalAngle,
          angle.min > 0 && angle.max > 0 && angle.min < 90 && angle.max < 90, "must lie strictly between 0 and 90");
    const MinMaxValue distance = block.distance;
    range("distance", block.distance, defaults.distance, distance.min > 0 && distance.max > 0, "must be above 0");
    const MinMaxValue speed = block.speed;
    range("speed", block.speed, defaults.speed, speed.min > 0 && speed.max > 0, "must be above 0");
}

void ShotrnParameter::OnCheck(Fwk::ParameterCheck& check) {
    CheckClayRandom(check, "clayRandomParameterAtSpecialTime.", clayRandomParameterAtSpecialTime);
}

void ShotrnStageParameter::OnCreate() {
    const std::string path = PathOf(SportsInformation::bootParameter().variationIndex);
    // The name is kept only if `Setup` succeeds; otherwise `fileName()` stays empty.
    if (Setup(path)) m_FileName = path;
}

void ShotrnStageParameter::OnCheck(Fwk::ParameterCheck& check) {
    CheckClayRandom(check, "clayRandomParameter.", clayRandomParameter);
    // The last argument here and in the next two checks repeats the default in
    // `ShotrnGameLogicParameter`; change them together.
    check.Above("gameLogicParameter.gravityScale", gameLogicParameter.gravityScale, 0.0f, 9.8f);
    check.Above("gameLogicParameter.gameEndTime", gameLogicParameter.gameEndTime, 0.0f, 120.0f);
    check.AtLeast("gameLogicParameter.noticeRenderTime", gameLogicParameter.noticeRenderTime, 0.0f, 1.0f);
    // The switch is checked rather than the array, because missing paths matter only in Extra:
    // with `forceExtra` off, even an empty array passes.
    check.That("ufoParameter.m_PathInfoArray", gameLogicParameter.forceExtra,
               !gameLogicParameter.forceExtra ||
                   (ufoParameter.GetPathInfo(PathType::Path1) && ufoParameter.GetPathInfo(PathType::Path2) &&
                    ufoParameter.GetPathInfo(PathType::Path3)),
               "must hold each of the three paths in Extra", false);
}

}  // namespace App::Sports::Shotrn
