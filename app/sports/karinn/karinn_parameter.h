#pragma once

#include "app/sports/common/camera/camera_record.h"
#include "app/sports/karinn/karinn_constants.h"
#include "app/sports/karinn/player/com_ai/karinn_com_ai_types.h"
#include "framework/resource/parameter_data_file.h"

namespace App::Sports::Karinn {

namespace Parameters {

/// The base of every record of the karate tuning.
struct KarinnParameterBase {
    virtual ~KarinnParameterBase() = default;
    /// The hook of a tuning editor.
    virtual void OnGUI() = 0;

    /// A pair is either a computer's (`min` at AI level 0, `max` at 99) or the two ends of a blend by another
    /// quantity, as each field says.
    struct FloatMinMax {
        REFLECT_RECORD(FIELDS(min, max))
        float min = 0;
        float max = 0;
    };
    struct IntMinMax {
        REFLECT_RECORD(FIELDS(min, max))
        int min = 0;
        int max = 0;
    };

    /// The editing helpers that bound what they edit.
    static void FloatField(std::string_view, float& value, float min, float max) {
        value = std::clamp(value, min, max);
    }
    static void IntField(std::string_view, int& value, int min, int max) { value = std::clamp(value, min, max); }
    static void FloatMinMaxField(std::string_view, FloatMinMax& pair, float min, float max);
    static void IntMinMaxField(std::string_view, IntMinMax& pair, int min, int max);
};

struct KarinnParameterNameBase : KarinnParameterBase {
    REFLECT_RECORD(FIELDS(name))
    /// The key that chooses the record: a character's file name.
    std::string name;
};

/// A fixed view: the start, the close-ups and the result.
struct KarinnCameraFollowParameter : KarinnParameterNameBase, CameraPlacementRecord {
    REFLECT_RECORD(BASE(KarinnParameterNameBase), BASE(CameraPlacementRecord))
    void OnGUI() override {}
};

/// The bout's view, framing both fighters; the `deray` fields are blend factors a frame.
struct KarinnCameraPlayParameter : KarinnParameterNameBase, CameraLensRecord {
    REFLECT_RECORD(BASE(KarinnParameterNameBase),
                   FIELDS(targetPositionInterpolationDeray, targetNearRotation, targetFarRotation, derayTargetRotation,
                          nearBackDistance, farBackDistance, derayBackDistance, minBetweenDistance, maxBetweenDistance),
                   BASE(CameraLensRecord), FIELDS(heldHeightRatio))
    void OnGUI() override {}

    float targetPositionInterpolationDeray = 0;
    Quat targetNearRotation{1, 0, 0, 0};
    Quat targetFarRotation{1, 0, 0, 0};
    float derayTargetRotation = 0;
    /// At `minBetweenDistance` and at `maxBetweenDistance` between the fighters.
    float nearBackDistance = 0;
    float farBackDistance = 0;
    float derayBackDistance = 0;
    float minBetweenDistance = 0;
    float maxBetweenDistance = 0;
    /// How much taller than the lead a fighter may stand and still be framed as the lead is; the view looks higher and
    /// wider for a taller one by as much as he is taller still. At least 1.
    float heldHeightRatio = 1;
};

struct KarinnCameraFinishParameter : KarinnParameterNameBase, CameraLensRecord {
    REFLECT_RECORD(BASE(KarinnParameterNameBase),
                   FIELDS(targetPositionPlayerRatio, targetPositionInterpolationDeray, targetRotation, nearBackDistance,
                          farBackDistance, derayBackDistance, minBetweenDistance, maxBetweenDistance),
                   BASE(CameraLensRecord))
    void OnGUI() override {}

    /// 0 at player 0, 1 at player 1.
    float targetPositionPlayerRatio = 0;
    float targetPositionInterpolationDeray = 0;
    Quat targetRotation{1, 0, 0, 0};
    float nearBackDistance = 0;
    float farBackDistance = 0;
    float derayBackDistance = 0;
    float minBetweenDistance = 0;
    float maxBetweenDistance = 0;
};

struct KarinnCameraShakeParameter : KarinnParameterNameBase {
    REFLECT_RECORD(BASE(KarinnParameterNameBase), FIELDS(magnitude, onceTime, totalTime))
    void OnGUI() override {}

    Vec3 magnitude{0};
    float onceTime = 0;
    float totalTime = 0;
};

/// Playback rates of a character's 41 animation states.
struct KarinnAnimationSpeedParameter : KarinnParameterNameBase {
    REFLECT_RECORD(BASE(KarinnParameterNameBase),
                   FIELDS(specialAttack, attackKick0, attackKick1, attackKick2, attackKickKiwami, attackPunch0,
                          attackPunch1, attackPunch2, attackPunchKiwami, breakGrab, breakAttack, breakDamage,
                          damageUpper, damageMiddle, damageSmashUpper, damageSmashMiddle, damageKnockdownLoop,
                          damageSpecialStun, damageSpecialAttack, preGameStandingLoop, preGameStance, preGameBow,
                          blockUpper0, blockMiddle0, blockUpper1, blockMiddle1, blockUpperKiwami, blockMiddleKiwami,
                          standingLoop, blockStandingLoop, chargingLoop, stepBack, stepForward, walkBack, walkBackLoop,
                          walkForward, walkForwardLoop, resultWin, resultWinLoop, resultLose, resultLoseLoop))
    void OnGUI() override {}

    static constexpr size_t Count = 41;

    /// Fills `dictionary`; once per record.
    void CreateDictionary();

    float specialAttack = 1, attackKick0 = 1, attackKick1 = 1, attackKick2 = 1, attackKickKiwami = 1;
    float attackPunch0 = 1, attackPunch1 = 1, attackPunch2 = 1, attackPunchKiwami = 1;
    float breakGrab = 1, breakAttack = 1, breakDamage = 1;
    float damageUpper = 1, damageMiddle = 1, damageSmashUpper = 1, damageSmashMiddle = 1, damageKnockdownLoop = 1;
    float damageSpecialStun = 1, damageSpecialAttack = 1;
    float preGameStandingLoop = 1, preGameStance = 1, preGameBow = 1;
    float blockUpper0 = 1, blockMiddle0 = 1, blockUpper1 = 1, blockMiddle1 = 1, blockUpperKiwami = 1;
    float blockMiddleKiwami = 1;
    float standingLoop = 1, blockStandingLoop = 1, chargingLoop = 1;
    float stepBack = 1, stepForward = 1, walkBack = 1, walkBackLoop = 1, walkForward = 1, walkForwardLoop = 1;
    float resultWin = 1, resultWinLoop = 1, resultLose = 1, resultLoseLoop = 1;

    /// The state (`Player::AnimationStateName`) to its rate.
    std::vector<std::pair<int, float>> dictionary;
    /// 1 for a state that has no entry.
    float SpeedOf(int stateKey) const;
};

using Player::ComAI::CommandType;

struct KarinnCharacterParameter : KarinnParameterNameBase {
    /// Every gain is blended by the bout's time over `specialAttackGaugeTime`.
    struct SpecialAttackGaugeSetting {
        REFLECT_RECORD(FIELDS(attackKick0, attackKick1, attackKick2, attackKickKiwami, attackPunch0, attackPunch1,
                              attackPunch2, attackPunchKiwami, breakAttack, block, valuePerSecond))
        FloatMinMax attackKick0, attackKick1, attackKick2, attackKickKiwami;
        FloatMinMax attackPunch0, attackPunch1, attackPunch2, attackPunchKiwami;
        FloatMinMax breakAttack, block, valuePerSecond;
    };
    /// The COM's weight for each command, by its level.
    struct ComAICommandWeightSetting {
        REFLECT_RECORD(FIELDS(attackKick, attackPunch, breakGrab, charging, specialAttack, stepBack, stepForward,
                              walkBack, walkForward))
        IntMinMax attackKick, attackPunch, breakGrab, charging, specialAttack, stepBack, stepForward, walkBack,
            walkForward;
    };
    /// A hit fighter shakes ceil(duration / interval) times.
    struct DamageShakeSetting {
        REFLECT_RECORD(FIELDS(durationTime, intervalTime, magnitude))
        float durationTime = 0;
        float intervalTime = 0;
        float magnitude = 0;
    };

    REFLECT_RECORD(BASE(KarinnParameterNameBase),
                   FIELDS(scale, spaceRadius, headSize, chargingAttackTime, chargingMotionTime, comboConnectTime,
                          perfectBlockingInputTime, perfectBlockingSpecialAttackInputTime, perfectBlockingStunTime,
                          stunTime, specialAttackGaugeTime, specialAttackGaugeSetting, comAICommandWeightSetting,
                          damageShakeSetting))

    /// Rebuilds the weights for the level last asked for.
    void OnGUI() override { UpdateComAICommandWeightDictionary(); }

    using Weights = std::vector<std::pair<CommandType, int>>;
    /// Fills the command table and the weights at the stored level; once per record.
    void CreateDictionary();
    /// The weights at `level` (0 to 99). The table is shared, and rebuilt when another level is asked for.
    const Weights& GetComAICommandWeightDictionary(int level);

    float scale = 0;
    float spaceRadius = 0;
    /// A contact this far below the top of the character or higher strikes the upper body.
    float headSize = 0;
    float chargingAttackTime = 0;
    float chargingMotionTime = 0;
    float comboConnectTime = 0;
    float perfectBlockingInputTime = 0;
    float perfectBlockingSpecialAttackInputTime = 0;
    float perfectBlockingStunTime = 0;
    float stunTime = 0;
    FloatMinMax specialAttackGaugeTime;
    SpecialAttackGaugeSetting specialAttackGaugeSetting;
    ComAICommandWeightSetting comAICommandWeightSetting;
    DamageShakeSetting damageShakeSetting;

private:
    void UpdateComAICommandWeightDictionary();

    std::vector<std::pair<CommandType, IntMinMax>> m_ComAICommandWeightMinMaxDictionary;
    Weights m_ComAICommandWeightDictionary;
    int m_Level = 0;
};

/// Computer's pairs: `min` at level 0, `max` at 99.
struct KarinnComAIParameter : KarinnParameterBase {
    REFLECT_RECORD(FIELDS(actionIntervalTime, reactionInputDelayTime, reactionIntervalTime, reactionSuccessRate))
    void OnGUI() override {}

    FloatMinMax actionIntervalTime;
    FloatMinMax reactionInputDelayTime;
    FloatMinMax reactionIntervalTime;
    /// Per cent.
    FloatMinMax reactionSuccessRate;
};

struct KarinnInputParameter : KarinnParameterBase {
    REFLECT_RECORD(FIELDS(flickDistance, flickTime, swipeDistance))
    void OnGUI() override {}

    float flickDistance = 0;
    float flickTime = 0;
    float swipeDistance = 0;
};

struct KarinnPlayPhaseParameter : KarinnParameterBase {
    REFLECT_RECORD(FIELDS(gameRefocusCameraCrossFadeTime, stateChangeCameraCrossFadeTime, fixedPointCameraSwitchTime,
                          breakFinishWinWaitTime, breakFinishLoseWaitTime, smashFinishWinWaitTime,
                          smashFinishLoseWaitTime, specialFinishWinWaitTime, specialFinishLoseWaitTime, resultWaitTime))
    void OnGUI() override {}

    float gameRefocusCameraCrossFadeTime = 0;
    float stateChangeCameraCrossFadeTime = 0;
    float fixedPointCameraSwitchTime = 0;
    /// The Finish waits, by how the loser fell and whether player 0 won.
    float breakFinishWinWaitTime = 0;
    float breakFinishLoseWaitTime = 0;
    float smashFinishWinWaitTime = 0;
    float smashFinishLoseWaitTime = 0;
    float specialFinishWinWaitTime = 0;
    float specialFinishLoseWaitTime = 0;
    float resultWaitTime = 0;
};

/// Attack kinds, as the fighter numbers them.
enum class Attack { None, Kick0, Kick1, Kick2, KickKiwami, Punch0, Punch1, Punch2, PunchKiwami, Special };

/// The values of each attack kind, shared by the point, score and stun records.
struct KarinnAttackValues {
    REFLECT_RECORD(FIELDS(attackKick0Value, attackKick1Value, attackKick2Value, attackKickKiwamiValue,
                          attackPunch0Value, attackPunch1Value, attackPunch2Value, attackPunchKiwamiValue,
                          attackSpecialValue, breakAttackValue))
    /// None gives 0; a blow from the grab gives `breakAttackValue` whatever its kind.
    int ValueOf(Attack attack, bool isBreakAttack) const;

    int attackKick0Value = 0, attackKick1Value = 0, attackKick2Value = 0, attackKickKiwamiValue = 0;
    int attackPunch0Value = 0, attackPunch1Value = 0, attackPunch2Value = 0, attackPunchKiwamiValue = 0;
    int attackSpecialValue = 0, breakAttackValue = 0;
};

struct KarinnPointParameter : KarinnParameterBase, KarinnAttackValues {
    REFLECT_RECORD(FIELDS(maxValue), BASE(KarinnAttackValues))
    void OnGUI() override {}

    /// The points that win, the cap of each fighter's points and the top of the HUD's gauge.
    int maxValue = 0;
};

struct KarinnScoreParameter : KarinnParameterBase, KarinnAttackValues {
    REFLECT_RECORD(BASE(KarinnAttackValues), FIELDS(firstAttackValue, perfectBlockingValue, perfectBlockingLimitCount,
                                                    criticalAttackValue, counterBreakValue, perfectWinValue,
                                                    timeBonusMagnification, timeBonusTime, pointBonusMagnification))
    void OnGUI() override {}

    int firstAttackValue = 0;
    int perfectBlockingValue = 0;
    /// Perfect blocks after this many score nothing.
    int perfectBlockingLimitCount = 0;
    int criticalAttackValue = 0;
    int counterBreakValue = 0;
    int perfectWinValue = 0;
    /// The final multiplier by the bout's time, blended over `timeBonusTime`.
    FloatMinMax timeBonusMagnification;
    FloatMinMax timeBonusTime;
    /// The final multiplier by the point lead: `min` for a lead of 1 or less, `max` for the whole maximum.
    FloatMinMax pointBonusMagnification;
};

struct KarinnSoundParameter : KarinnParameterBase {
    /// A ramp of the crowd's control value.
    struct SoundSetting {
        REFLECT_RECORD(FIELDS(time, value))
        float time = 0;
        float value = 0;
    };
    REFLECT_RECORD(FIELDS(crowdInitValue, crowdMaxValue, crowdPlayersStance, crowdGamePlayable, crowdGameRefocus,
                          crowdDamageNormal, crowdDamageSmash))
    void OnGUI() override {}

    float crowdInitValue = 0;
    /// The cap of a normal hit's rise.
    float crowdMaxValue = 0;
    SoundSetting crowdPlayersStance, crowdGamePlayable, crowdGameRefocus;
    /// Raises the target by `value`; the smash's sets it.
    SoundSetting crowdDamageNormal, crowdDamageSmash;
};

struct KarinnStunParameter : KarinnParameterBase, KarinnAttackValues {
    REFLECT_RECORD(FIELDS(maxValue, tiredValue), BASE(KarinnAttackValues), FIELDS(perfectBlockingValue))
    void OnGUI() override {}

    /// The stun that makes a fighter dizzy; its total then starts again from 0.
    int maxValue = 0;
    /// From this stun on the fighter looks tired.
    int tiredValue = 0;
    int perfectBlockingValue = 0;
};

}  // namespace Parameters

/// The karate tuning, "Parameter/Karinn/KarinnParameter". Times are seconds, distances world units, angles degrees,
/// speeds playback rates.
class KarinnParameter : public Fwk::ParameterDataFile {
public:
    REFLECT(KarinnParameter, ParameterDataFile,
            FIELDS(cameraStart1Parameter, cameraStart2Parameter, cameraPlayer1Focus1Parameter,
                   cameraPlayer1Focus2Parameter, cameraPlayer2Focus1Parameter, cameraPlayer2Focus2Parameter,
                   cameraPlayParameter, cameraFinishParameter, cameraResult1Parameter, cameraResult2Parameter,
                   cameraShakeParameters, animationSpeedParameters, characterParameters, comAIParameter, inputParameter,
                   playPhaseParameter, pointParameter, scoreParameter, soundParameter, stunParameter))

public:
    static constexpr const char* PATH = "Parameter/Karinn/KarinnParameter";

    /// The first record of that character's file name, or null.
    const Parameters::KarinnAnimationSpeedParameter* FindAnimationSpeedParameter(std::string_view fileName) const;
    Parameters::KarinnCharacterParameter* FindCharacterParameter(std::string_view fileName);
    const Parameters::KarinnCameraShakeParameter& GetCameraShakeParameter(Camera::CameraShake shake) const {
        return cameraShakeParameters.at(size_t(shake));
    }

    /// Builds the tables of each record; `OnCreate` runs it after loading.
    void CreateDictionaries();

    Parameters::KarinnCameraFollowParameter cameraStart1Parameter;
    Parameters::KarinnCameraFollowParameter cameraStart2Parameter;
    Parameters::KarinnCameraFollowParameter cameraPlayer1Focus1Parameter;
    Parameters::KarinnCameraFollowParameter cameraPlayer1Focus2Parameter;
    Parameters::KarinnCameraFollowParameter cameraPlayer2Focus1Parameter;
    Parameters::KarinnCameraFollowParameter cameraPlayer2Focus2Parameter;
    Parameters::KarinnCameraPlayParameter cameraPlayParameter;
    Parameters::KarinnCameraFinishParameter cameraFinishParameter;
    Parameters::KarinnCameraFollowParameter cameraResult1Parameter;
    Parameters::KarinnCameraFollowParameter cameraResult2Parameter;
    /// Indexed by `Camera::CameraShake`: seven records.
    std::vector<Parameters::KarinnCameraShakeParameter> cameraShakeParameters;
    std::vector<Parameters::KarinnAnimationSpeedParameter> animationSpeedParameters;
    std::vector<Parameters::KarinnCharacterParameter> characterParameters;
    Parameters::KarinnComAIParameter comAIParameter;
    Parameters::KarinnInputParameter inputParameter;
    Parameters::KarinnPlayPhaseParameter playPhaseParameter;
    Parameters::KarinnPointParameter pointParameter;
    Parameters::KarinnScoreParameter scoreParameter;
    Parameters::KarinnSoundParameter soundParameter;
    Parameters::KarinnStunParameter stunParameter;

protected:
    void OnCreate() override;
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Karinn
