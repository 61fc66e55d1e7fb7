/*
 * Supplies the long jump's tuning: finds a character's row, turns run-up power into flight
 * distance and jump speed, and checks the values. The constructor lays down five named rows, which
 * `GetCharacterParameter` searches by name. `OnCheck` guards the conditions that the flight and
 * the run-up rely on, such as curves that end or stay positive.
 */
#include "app/sports/athljn/athljn_parameter.h"

#include "app/sports/common/character_row.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Athljn {
namespace {

float Lerp01(float from, float to, float rate) {
    return from + (to - from) * std::clamp(rate, 0.0f, 1.0f);
}

std::string Lower(std::string text) {
    // Taken as `unsigned char` because `std::tolower` is undefined for negative values other than
    // `EOF`, which a plain `char` can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void CheckCurve(Fwk::ParameterCheck& check, std::string_view field, Curve& curve, bool holds, std::string_view rule,
                Curve safe) {
    std::string keys = fmt::format("{} keys", curve.keys.size());
    // The check sees only a text summary of the curve, so the curve itself has to be replaced here
    // when the rule fails.
    if (!check.That(field, keys, holds, rule, std::string("a plain curve"))) curve = std::move(safe);
}

}  // namespace

REGISTER(AthljnParameter);

float AthljnCharacterParameter::PowerRate(float runUpPower) const {
    // A maximum of 0 yields rate 0 instead of a division by zero; rates outside 0 to 1 are clamped
    // later, in `Lerp01`.
    return maxRunUpPower == 0 ? 0.0f : runUpPower / maxRunUpPower;
}

float AthljnCharacterParameter::GetComboMulti(float ratio) const {
    return Lerp01(minComboBonusMulti, maxComboBonusMulti, ratio);
}

float AthljnCharacterParameter::GetFlyDistance(float runUpPower) const {
    // With the default row, power 50 of 100 gives 0.5 + 1.5 * 0.5 = 1.25 units; power beyond the
    // maximum adds nothing.
    return Lerp01(minFlyDistance, maxFlyDistance, PowerRate(runUpPower));
}

float AthljnCharacterParameter::GetJumpSpeed(float runUpPower) const {
    return Lerp01(minJumpSpeed, maxJumpSpeed, PowerRate(runUpPower));
}

AthljnParameter::AthljnParameter() {
    // The names must be lower case, since the lookup lowers the character's name but not the
    // row's.
    for (const char* name : {"tavrin", "corvy", "lisse", "jexon", "mordax"}) {
        characterParameters.emplace_back().name = name;
    }
}

// The result refers to a row inside `characterParameters`, so adding or removing rows can leave it
// dangling.
const AthljnCharacterParameter& AthljnParameter::GetCharacterParameter(CharacterAlias::Id characterId) const {
    const std::string name = Lower(CharacterAlias::Name(characterId));
    for (const AthljnCharacterParameter& row : characterParameters) {
        if (row.name == name) return row;
    }
    return CharacterRow(characterParameters, characterId);
}

void AthljnParameter::OnCheck(Fwk::ParameterCheck& check) {
    // The bound sits just below 0 so that a wait of exactly 0 passes.
    check.Above("sequenceParameter.waitDuration", sequenceParameter.waitDuration, -0.0001f, 1.0f);
    AthljnStageParameter& stage = stageParameter;
    check.That("stageParameter.runUpTimingObjectDeployNormalizedPos", stage.runUpTimingObjectDeployNormalizedPos,
               stage.runUpTimingObjectDeployNormalizedPos < stage.finalRunUpNormalizedPos,
               "must lie before finalRunUpNormalizedPos", 0.2f);
    AthljnCharacterGeneralParameter& general = characterGeneralParameter;
    CheckCurve(check, "characterGeneralParameter.jumpYCurve", general.jumpYCurve,
               !general.jumpYCurve.keys.empty() && general.jumpYCurve.keys.back().value <= 0,
               "must rise and come back to 0, or the jumper never lands", Curve::EaseInOut(0, 0, 1, 0));
    CheckCurve(check, "characterGeneralParameter.accelXCurve", general.accelXCurve,
               !general.accelXCurve.keys.empty() &&
                   std::ranges::all_of(general.accelXCurve.keys, [](const Keyframe& key) { return key.value > 0; }),
               "must stay above 0, or the flight clock stops", Curve::Linear(0, 1, 1, 1));
    check.Above("characterGeneralParameter.gravity", general.gravity, 0.0f, 9.8f);
    for (size_t i = 0; i < characterParameters.size(); ++i) {
        AthljnCharacterParameter& row = characterParameters[i];
        const std::string at = fmt::format("characterParameters[{}].", i);
        check.Above(at + "maxRunUpPower", row.maxRunUpPower, 0.0f, 100.0f);
        check.Above(at + "minFlyDistance", row.minFlyDistance, 0.0f, 0.5f);
        // Comes after the test of `minFlyDistance` against 0, so a row that passes both has a
        // positive `maxFlyDistance` as well.
        check.NotAbove(at + "minFlyDistance", row.minFlyDistance, at + "maxFlyDistance", row.maxFlyDistance);
        check.Above(at + "minJumpSpeed", row.minJumpSpeed, 0.0f, 0.3f);
        check.Above(at + "gravityRatio", row.gravityRatio, 0.0f, 0.55f);
        check.Above(at + "baseRunUpVelociy", row.baseRunUpVelociy, 0.0f, 1.0f);
    }
}

}  // namespace App::Sports::Athljn
