/*
 * Loads the karate tuning, derives lookup tables from its records and checks values that would
 * break the bout. OnCreate loads first and then has each animation and character record build its
 * table from the loaded fields. Later lookups find a record by file name and read the table, not
 * the fields, so a changed field shows there after the table is built again. The computer's
 * weights are the one table that is also rebuilt on demand, when another level is asked for.
 */
#include "app/sports/karinn/karinn_parameter.h"

#include "app/sports/common/sports_utility.h"
#include "app/sports/karinn/player/karinn_animation_state_name.h"
#include "engine/core/asset_requests.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Karinn {

REGISTER(KarinnParameter);

namespace {

/// Checked while the event is still closed to play, too.
const bool REQUESTED = AssetRequests::Declare(
    [] { return std::vector<AssetRequest>{AssetRequest::Tuning(KarinnParameter::PATH, "KarinnParameter")}; });

}  // namespace

namespace Parameters {

// Bounds the two ends separately and does not put them in order, since a pair may fall as well as
// rise: {9, 2} within 0 to 5 becomes {5, 2}.
void KarinnParameterBase::FloatMinMaxField(std::string_view, FloatMinMax& pair, float min, float max) {
    pair.min = std::clamp(pair.min, min, max);
    pair.max = std::clamp(pair.max, min, max);
}

void KarinnParameterBase::IntMinMaxField(std::string_view, IntMinMax& pair, int min, int max) {
    pair.min = std::clamp(pair.min, min, max);
    pair.max = std::clamp(pair.max, min, max);
}

void KarinnAnimationSpeedParameter::CreateDictionary() {
    // The order must match Player::AnimationStateName::All, because the loop below pairs the two
    // by index. A swapped entry still compiles but gives its rate to the wrong state, and a
    // missing one shifts those after it and leaves a rate of 0 at the end.
    const std::array<float, Count> speeds{
        specialAttack,       attackKick0,       attackKick1,         attackKick2,
        attackKickKiwami,    attackPunch0,      attackPunch1,        attackPunch2,
        attackPunchKiwami,   breakGrab,         breakAttack,         breakDamage,
        damageUpper,         damageMiddle,      damageSmashUpper,    damageSmashMiddle,
        damageKnockdownLoop, damageSpecialStun, damageSpecialAttack, preGameStandingLoop,
        preGameStance,       preGameBow,        blockUpper0,         blockMiddle0,
        blockUpper1,         blockMiddle1,      blockUpperKiwami,    blockMiddleKiwami,
        standingLoop,        blockStandingLoop, chargingLoop,        stepBack,
        stepForward,         walkBack,          walkBackLoop,        walkForward,
        walkForwardLoop,     resultWin,         resultWinLoop,       resultLose,
        resultLoseLoop};
    // Emptied first so that a second call replaces the entries; SpeedOf takes the first match and
    // would otherwise keep finding the old rates.
    dictionary.clear();
    dictionary.reserve(Count);
    for (size_t index = 0; index < Count; ++index)
        dictionary.emplace_back(Player::AnimationStateName::All[index], speeds[index]);
}

float KarinnAnimationSpeedParameter::SpeedOf(int stateKey) const {
    for (const auto& [key, speed] : dictionary)
        if (key == stateKey) return speed;
    // The normal rate, so an unlisted state plays at its own speed rather than freezing at 0.
    return 1;
}

void KarinnCharacterParameter::CreateDictionary() {
    const ComAICommandWeightSetting& weights = comAICommandWeightSetting;
    // The pairs are copied, and the weights are computed from these copies. None and Blocking have
    // no entry and so get no weight.
    m_ComAICommandWeightMinMaxDictionary = {
        {CommandType::AttackKick, weights.attackKick},       {CommandType::AttackPunch, weights.attackPunch},
        {CommandType::BreakGrab, weights.breakGrab},         {CommandType::Charging, weights.charging},
        {CommandType::SpecialAttack, weights.specialAttack}, {CommandType::StepBack, weights.stepBack},
        {CommandType::StepForward, weights.stepForward},     {CommandType::WalkBack, weights.walkBack},
        {CommandType::WalkForward, weights.walkForward}};
    // Needed even before a level is known: m_Level starts at 0, so a first request for level 0
    // sees no change, skips the rebuild and returns what is filled in here.
    UpdateComAICommandWeightDictionary();
}

void KarinnCharacterParameter::UpdateComAICommandWeightDictionary() {
    m_ComAICommandWeightDictionary.clear();
    for (const auto& [command, pair] : m_ComAICommandWeightMinMaxDictionary) {
        const float weight = SportsUtility::GetComParameter(m_Level, float(pair.min), float(pair.max));
        // Rounds to the nearest whole weight instead of cutting off. In the default rounding mode
        // a half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
        m_ComAICommandWeightDictionary.emplace_back(command, int(std::nearbyint(weight)));
    }
}

// The reference is to the record's own table, which a call with another level clears and refills.
// A caller that needs the weights of two levels together must copy the first. Two computers of
// different levels sharing a record get correct weights, at the cost of a rebuild whenever the
// level alternates.
const KarinnCharacterParameter::Weights& KarinnCharacterParameter::GetComAICommandWeightDictionary(int level) {
    if (level != m_Level) {
        m_Level = level;
        UpdateComAICommandWeightDictionary();
    }
    return m_ComAICommandWeightDictionary;
}

int KarinnAttackValues::ValueOf(Attack attack, bool isBreakAttack) const {
    if (isBreakAttack) return breakAttackValue;
    // Shared by the point, score and stun records, so a new kind of attack needs a field, its
    // entry in the reflected list and a case here; without the case it would quietly be worth 0.
    switch (attack) {
        case Attack::Kick0: return attackKick0Value;
        case Attack::Kick1: return attackKick1Value;
        case Attack::Kick2: return attackKick2Value;
        case Attack::KickKiwami: return attackKickKiwamiValue;
        case Attack::Punch0: return attackPunch0Value;
        case Attack::Punch1: return attackPunch1Value;
        case Attack::Punch2: return attackPunch2Value;
        case Attack::PunchKiwami: return attackPunchKiwamiValue;
        case Attack::Special: return attackSpecialValue;
        case Attack::None: break;
    }
    return 0;
}

}  // namespace Parameters

void KarinnParameter::OnCreate() {
    // Has to come before the tables, which copy the fields: built earlier, they would hold the
    // defaults, such as a rate of 1 for every state.
    Setup(PATH);
    CreateDictionaries();
}

void KarinnParameter::CreateDictionaries() {
    for (Parameters::KarinnAnimationSpeedParameter& record : animationSpeedParameters) record.CreateDictionary();
    for (Parameters::KarinnCharacterParameter& record : characterParameters) record.CreateDictionary();
}

const Parameters::KarinnAnimationSpeedParameter* KarinnParameter::FindAnimationSpeedParameter(
    std::string_view fileName) const {
    // The name must match exactly, including case. The result points into the vector, so it holds
    // only until the vector is resized or reassigned.
    for (const auto& record : animationSpeedParameters)
        if (record.name == fileName) return &record;
    return nullptr;
}

// Not const, unlike the search above, because asking a character record for its weights may
// rebuild its table.
Parameters::KarinnCharacterParameter* KarinnParameter::FindCharacterParameter(std::string_view fileName) {
    for (auto& record : characterParameters)
        if (record.name == fileName) return &record;
    return nullptr;
}

void KarinnParameter::OnCheck(Fwk::ParameterCheck& check) {
    // The shakes are indexed by their kind, so a short table would be read past its end.
    size_t shakes = cameraShakeParameters.size();
    check.That("cameraShakeParameters", shakes, shakes == Camera::CameraShakeCount,
               fmt::format("must hold {} records, one for each kind of shake", Camera::CameraShakeCount),
               Camera::CameraShakeCount);
    // Does nothing when the count is unchanged. A larger count appends default records, whose
    // magnitude and times are 0, so going from 5 to 7 adds two shakes without movement; a smaller
    // one drops records from the end.
    cameraShakeParameters.resize(shakes);
    // 0 would end the bout at once; the tutorial of the points sends at 40.
    check.AtLeast("pointParameter.maxValue", pointParameter.maxValue, KarinnTutorialEvent::PointsForTutorial + 1, 100);
    // A stun total starts at 0, which would already equal a maximum of 0.
    check.Above("stunParameter.maxValue", stunParameter.maxValue, 0, 100);
    // A scale of 0 hides the fighter and shrinks its reach to nothing.
    for (size_t index = 0; index < characterParameters.size(); ++index)
        check.Above(fmt::format("characterParameters[{}].scale", index), characterParameters[index].scale, 0.0f, 1.0f);
    // A multiplier of 0 would zero every score.
    for (auto [field, pair] :
         {std::pair{"scoreParameter.timeBonusMagnification", &scoreParameter.timeBonusMagnification},
          std::pair{"scoreParameter.pointBonusMagnification", &scoreParameter.pointBonusMagnification}}) {
        // Both ends are checked because the blend can reach either. They are not compared with
        // each other, so a multiplier may fall from min to max.
        check.Above(fmt::format("{}.min", field), pair->min, 0.0f, 1.0f);
        check.Above(fmt::format("{}.max", field), pair->max, 0.0f, 1.0f);
    }
    // The framing blends by the fighters' distance over this range, and divides by its length.
    check.Above("cameraPlayParameter.maxBetweenDistance", cameraPlayParameter.maxBetweenDistance,
                cameraPlayParameter.minBetweenDistance, cameraPlayParameter.minBetweenDistance + 1);
    check.AtLeast("cameraPlayParameter.heldHeightRatio", cameraPlayParameter.heldHeightRatio, 1.0f, 1.0f);
    // The finish view has its own pair of distances, bound by the same rule: the maximum must lie
    // strictly above the minimum, as equal values leave a range of length 0. The last argument is
    // one unit above the minimum, so a minimum of 3 gives 4.
    check.Above("cameraFinishParameter.maxBetweenDistance", cameraFinishParameter.maxBetweenDistance,
                cameraFinishParameter.minBetweenDistance, cameraFinishParameter.minBetweenDistance + 1);
}

}  // namespace App::Sports::Karinn
