/*
 * Answers the questions a match puts to its tuning: where a flight lands, how a swing's timing is
 * graded, what a stroke costs or earns, and how the computer weighs its choices. The lookups take
 * a rate, a grade or a motion hash and return a blended number or a reference into the tuning
 * object. Several depend on prepared state: a character's motion tables come from Initialize, an
 * AI's power table from Setup, and its weighted draws from InitializeConditions. A lookup in an
 * unprepared table falls back to a default instead of failing.
 */
#include "app/sports/tabsin/tabsin_parameter.h"

#include "app/data/character_data_utility.h"
#include "engine/core/asset_requests.h"
#include "engine/core/random.h"

namespace App::Sports::Tabsin {

REGISTER(TabsinParameter);

namespace {

// The initializer runs for its side effect, which declares the asset request during static
// initialization. PATH is constexpr, so it is ready whatever order the program's static objects
// are built in.
const bool REQUESTED = AssetRequests::Declare([] {
    return std::vector<AssetRequest>{AssetRequest::Tuning(std::string(TabsinParameter::PATH), "TabsinParameter")};
});

// Clamps only the rate, so `from` may be larger than `to`. The callers below rely on that for
// values that fall as the rate rises.
float LerpClamped(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Lower-cases the enum's name to match the entries' spelling. The lambda takes unsigned char
// because std::tolower is undefined for negative char values.
std::string LowerName(CharacterAlias::Id characterId) {
    std::string name(EnumName(characterId));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace

// One coordinate follows the power and the other stays near dropPoint2Rate with a small random
// spread. Which is across and which is depth depends on the drop rule.
Vec2 TabsinOrbitParameterBase::GetDropPosOnTable(float powerRate, TabsinShotDirection shotDirection) const {
    // Drawn before the rule is looked at, so the centre rule uses up a random number as well. The
    // spread is added after the clamped blend, so a dropPoint2Rate close to 0 or 1 can end
    // slightly outside that range.
    const float spread = Random::Range(-dropPointFluctuationRate, dropPointFluctuationRate);
    switch (dropRule) {
        case DropRule::Side: {
            // The left side aims toward 1 - dropPoint1MaxRate as the power grows. With the
            // defaults 0.5 and 1, full power gives 0 on the left and 1 on the right, and no power
            // gives 0.5 on both. A direction of None takes the right-hand branch.
            const float across = shotDirection == TabsinShotDirection::LeftSide
                                     ? LerpClamped(1 - dropPoint1MaxRate, dropPoint1MinRate, 1 - powerRate)
                                     : LerpClamped(dropPoint1MinRate, dropPoint1MaxRate, powerRate);
            return {across, dropPoint2Rate + spread};
        }
        case DropRule::Cut:
            // The roles swap for a cut: the power moves the depth, while the across rate stays at
            // dropPoint2Rate plus the spread.
            return {dropPoint2Rate + spread, LerpClamped(dropPoint1MinRate, dropPoint1MaxRate, powerRate)};
        case DropRule::Centre: break;
    }
    return {0.5f, 0.5f};
}

// The order of the tests settles shared borders. With the defaults, 0.3 is a Miss, 0.4 is Good,
// 0.5 is Great, 0.6 is Perfect and 0.7 is a Miss again.
EvaluationType TabsinOrbitParameterBase::GetReceiveSignEvaluation(float t) const {
    if (t <= minGoodThreshouldTimeRatio || t >= maxPerfectThreshouldTimeRatio) return EvaluationType::Miss;
    // Good is tested before Great, so a ratio that is both the end of Good and the start of Great
    // counts as Good.
    if (t <= maxGoodThreshouldTimeRatio) return EvaluationType::Good;
    if (t >= minGreatThreshouldTimeRatio && t <= maxGreatThreshouldTimeRatio) return EvaluationType::Great;
    if (t >= minPerfectThreshouldTimeRatio) return EvaluationType::Perfect;
    // Reached when the tuning leaves a gap between two windows, for example Good ending at 0.4 and
    // Great starting at 0.45 with a ratio of 0.42.
    return EvaluationType::Miss;
}

// Both ends belong to the range here, while GetReceiveSignEvaluation grades exactly those two
// ratios as Miss. With the defaults, 0.5 gives (0.5 - 0.3) / 0.4 = 0.5.
float TabsinOrbitParameterBase::CalcRecieveSignRatio(float r) const {
    if (r < minGoodThreshouldTimeRatio || r > maxPerfectThreshouldTimeRatio) return 1;
    const float span = maxPerfectThreshouldTimeRatio - minGoodThreshouldTimeRatio;
    // A window of zero length would divide by zero, so it yields 0.
    return span == 0 ? 0.0f : Clamp01((r - minGoodThreshouldTimeRatio) / span);
}

// Toss, Serve and any other type without a return of its own get the power shot's parameters, so
// the caller always receives a valid reference. It points into this object and lives as long as it
// does.
const TabsinRecieveOrbitParameter& TabsinOrbitParameter::GetReceiveParameter(TabsinShotType shotType) const {
    switch (shotType) {
        case TabsinShotType::Spin: return spinShotOrbitParameter;
        case TabsinShotType::Cut: return cutShotOrbitParameter;
        case TabsinShotType::Smash: return smashShotOrbitParameter;
        case TabsinShotType::Miss: return missShotOrbitParameter;
        default: return powerShotOrbitParameter;
    }
}

// Unlike GetReceiveParameter, this also reaches the toss and the serve, which is why it can
// promise no more than the common base.
const TabsinOrbitParameterBase& TabsinOrbitParameter::GetBaseParameter(TabsinShotType type) const {
    switch (type) {
        case TabsinShotType::Toss: return serveTossOrbitParameter;
        case TabsinShotType::Serve: return serveOrbitParameter;
        case TabsinShotType::Spin: return spinShotOrbitParameter;
        case TabsinShotType::Cut: return cutShotOrbitParameter;
        case TabsinShotType::Smash: return smashShotOrbitParameter;
        case TabsinShotType::Miss: return missShotOrbitParameter;
        default: return powerShotOrbitParameter;
    }
}

// The views refer to string literals, so they stay valid for the whole run. Types outside the four
// named returns share the last name.
std::string_view TabsinOrbitParameter::GetTrailName(TabsinShotType shotType) {
    switch (shotType) {
        case TabsinShotType::Power: return "YELLOW";
        case TabsinShotType::Spin: return "GREEN";
        case TabsinShotType::Cut: return "BLUE";
        case TabsinShotType::Smash: return "RED";
        default: return "ITEMWHITE";
    }
}

// The rate is clamped, so the distance stays between the chosen pair's two values. enableHitBack
// is not looked at here; the caller has to test it.
float ShotMethodSetting::GetHitBackDistance(float rate, bool isSp) const {
    return isSp ? LerpClamped(hitBackDistanceOnSPMin, hitBackDistanceOnSPMax, rate)
                : LerpClamped(hitBackDistanceMin, hitBackDistanceMax, rate);
}

float ShotMethodSetting::GetHitBackDuration(float rate, bool isSp) const {
    return isSp ? LerpClamped(hitBackDurationOnSpMin, hitBackDurationOnSpMax, rate)
                : LerpClamped(hitBackDurationMin, hitBackDurationMax, rate);
}

// The integer limits are blended as floats and the result is not rounded: 5 and 10 at a rate of
// 0.5 give 7.5.
float ShotMethodSetting::GetIncrementSpecialAmount(float rate) const {
    return LerpClamped(float(minIncrementSpecialAmount), float(maxIncrementSpecialAmount), rate);
}

// Builds the lookup tables from motion hash to setting. They hold pointers to this object's own
// members, so it must run after the object has reached its final place, and again on a copy.
// Calling it twice is harmless because the tables are replaced.
void TabsinCharacterParameter::Initialize() {
    using namespace AnimationStateName;
    m_MotionSpeedTable = {
        {SERVE_SHOT, &serveMotionMotionSetting},          {FOR_POWER_SHOT, &forPowerMotionMotionSetting},
        {BACK_POWER_SHOT, &backPowerMotionMotionSetting}, {FOR_SPIN_SHOT, &forSpinMotionMotionSetting},
        {BACK_SPIN_SHOT, &backSpinMotionMotionSetting},   {FOR_CUT_SHOT, &forCutMotionMotionSetting},
        {BACK_CUT_SHOT, &backCutMotionMotionSetting},     {FOR_SHOT_SMASH, &forSmashMotionMotionSetting},
        {BACK_SHOT_SMASH, &backSmashMotionMotionSetting}, {FOR_MISS_SHOT, &forMissShotMotionSetting},
        {BACK_MISS_SHOT, &backMissShotMotionSetting},     {MOVE_BLEND, &moveMotionMotionSetting}};
    // MOVE_BLEND has a speed above but no entry here, since moving is not a stroke.
    m_ShotTable = {{SERVE_SHOT, &serveSetting},
                   {FOR_POWER_SHOT, &forPowerShotSetting},
                   {BACK_POWER_SHOT, &backPowerShotSetting},
                   {FOR_SPIN_SHOT, &forSpinShotSetting},
                   {BACK_SPIN_SHOT, &backSpinShotSetting},
                   {FOR_CUT_SHOT, &forCutShotSetting},
                   {BACK_CUT_SHOT, &backCutShotSetting},
                   {FOR_SHOT_SMASH, &forSmashSetting},
                   {BACK_SHOT_SMASH, &backSmashSetting},
                   {FOR_MISS_SHOT, &forMissShotSetting},
                   {BACK_MISS_SHOT, &backMissShotSetting}};
    m_Initialized = true;
}

// An unknown motion gets forPowerShotSetting. Before Initialize the table is empty, so every
// motion does.
const ShotMethodSetting& TabsinCharacterParameter::GetShotMethodSetting(int motionHash) const {
    const auto found = m_ShotTable.find(motionHash);
    return found != m_ShotTable.end() ? *found->second : forPowerShotSetting;
}

// The fallback of 1 equals MotionSetting's default speed.
float TabsinCharacterParameter::TryGetMotionSpeed(int motionHash) const {
    const auto found = m_MotionSpeedTable.find(motionHash);
    return found != m_MotionSpeedTable.end() ? found->second->motionSpeed : 1.0f;
}

const ColliderSetting& TabsinCharacterParameter::GetColliderSetting(EvaluationType evaluationType) const {
    switch (evaluationType) {
        case EvaluationType::Perfect: return perfectColliderSetting;
        case EvaluationType::Great: return greatColliderSetting;
        case EvaluationType::Good: return goodColliderSetting;
        default: return missColliderSetting;
    }
}

// Two integer divisions make the bonus rise in steps. With the defaults, 17 returns make 8 pairs,
// 8 / 4 gives 2 steps, and the factor is 1 + 0.1 * 2 = 1.2.
float TabsinCharacterGeneralParameter::GetRallyBonusSpeed(int recieveCount) const {
    // A bonus number of 0 turns the steps off and avoids a division by zero.
    const int steps = fireRallyBonusNumber == 0 ? 0 : (recieveCount / 2) / fireRallyBonusNumber;
    // std::clamp requires its lower bound not to exceed the upper one, so the tuning must keep
    // baseRallySpeed at or below rallySpeedMax.
    return std::clamp(baseRallySpeed + rallySpeedBonus * float(steps), baseRallySpeed, rallySpeedMax);
}

Color TabsinStageParameter::GetColor(EvaluationType evaluationType) const {
    switch (evaluationType) {
        case EvaluationType::Perfect: return receiveSignPerfectColor;
        case EvaluationType::Great: return receiveSignGreatColor;
        case EvaluationType::Good: return receiveSignGoodColor;
        default: return receiveSignMissColor;
    }
}

// Gives the weight for one grade at the level's rate. Max is not a grade to draw, so it weighs 0.
int EvaluationProbabilitySetting::GetProbability(EvaluationType grade, float rate) const {
    // The cast drops the fraction: a pair of 0 and 75 at a rate of 0.5 gives 37, not 38.
    const auto at = [rate](int low, int high) { return int(LerpClamped(float(low), float(high), rate)); };
    switch (grade) {
        case EvaluationType::Perfect: return at(perfectProbabilityMin, perfectProbabilityMax);
        case EvaluationType::Great: return at(greatProbabilityMin, greatProbabilityMax);
        case EvaluationType::Good: return at(goodProbabilityMin, goodProbabilityMax);
        case EvaluationType::Miss: return at(missProbabilityMin, missProbabilityMax);
        case EvaluationType::Max: break;
    }
    return 0;
}

// Must run before RandomDirection. Starting from an empty chooser keeps a second call from adding
// its weights to the first call's.
void DirectionSelectCondition::Initialize(float rate) {
    randomWeightChoicer = {};
    randomWeightChoicer.Add(TabsinShotDirection::LeftSide, int(leftDirectionProbability.Lerp(rate)));
    randomWeightChoicer.Add(TabsinShotDirection::RightSide, int(rightDirectionProbability.Lerp(rate)));
}

TabsinShotDirection DirectionSelectCondition::RandomDirection() const {
    return randomWeightChoicer.Choice();
}

void ShotTypeSelectConditionBase::Initialize(float rate) {
    randomWeightChoicer = {};
    randomWeightChoicer.Add(TabsinShotType::Power, int(powerProbabillity.Lerp(rate)));
    randomWeightChoicer.Add(TabsinShotType::Spin, int(spinProbabillity.Lerp(rate)));
    randomWeightChoicer.Add(TabsinShotType::Cut, int(cutProbabillity.Lerp(rate)));
}

// A draw that comes back as None is replaced by Power, so the computer still has a stroke to play.
TabsinShotType ShotTypeSelectConditionBase::RandomShotType() const {
    const TabsinShotType type = randomWeightChoicer.Choice();
    return type == TabsinShotType::None ? TabsinShotType::Power : type;
}

// Sets the labels that differ from the member defaults. The left condition and the side pair
// already start on the right blocks.
TabsinAIParameter::TabsinAIParameter() {
    using Block = TabsinMoveableAreaBlockType;
    selectConditionByRight.blockType = Block::Right;
    selectConditionByCenter.blockType = Block::Center;
    selectConditionByBack.blockType = Block::Back;
    selectConditionOnSideAndStaminaLow.isStaminaHigh = false;
    for (auto* condition : {&selectConditionOnCenterAndStaminaHigh, &selectConditionOnCenterAndStaminaLow})
        condition->blockType1 = condition->blockType2 = Block::Center;
    for (auto* condition : {&selectConditionOnBackAndStaminaHigh, &selectConditionOnBackAndStaminaLow})
        condition->blockType1 = condition->blockType2 = Block::Back;
    selectConditionOnCenterAndStaminaLow.isStaminaHigh = false;
    selectConditionOnBackAndStaminaLow.isStaminaHigh = false;
}

// Copies the ranges into the table. A range changed afterwards has no effect on GetPowerRange
// until Setup runs again.
void TabsinAIParameter::Setup() {
    m_PowerTable = {{EvaluationType::Perfect, perfectPowerMinMaxValue},
                    {EvaluationType::Great, greatPowerMinMaxValue},
                    {EvaluationType::Good, goodPowerMinMaxValue},
                    {EvaluationType::Miss, missPowerMinMaxValue}};
}

// A grade without an entry, or a call before Setup, yields a range of zero power.
MinMaxValue TabsinAIParameter::GetPowerRange(EvaluationType grade) const {
    const auto found = m_PowerTable.find(grade);
    return found != m_PowerTable.end() ? found->second : MinMaxValue{0, 0};
}

// The choice is made by member, not by reading the conditions' own isStaminaHigh and block labels,
// so changing a label in the tuning does not move a condition to another situation.
const ShotTypeSelectConditionBase& TabsinAIParameter::GetShotTypeSelectCondition(TabsinMoveableAreaBlockType blockType,
                                                                                 float targetStaminaAmount,
                                                                                 TabsinShotType enemyShotType) const {
    using Block = TabsinMoveableAreaBlockType;
    // An incoming miss shot outranks position and stamina. The cast also sends block values beyond
    // the last enumerator here.
    if (enemyShotType == TabsinShotType::Miss || int(blockType) > int(Block::Back)) return selectConditionByMissShot;
    // The section named High is the one for an opponent at or below the threshold.
    const bool low = targetStaminaAmount <= staminaThreshouldOnChoiceShotType;
    switch (blockType) {
        case Block::Center: return low ? selectConditionOnCenterAndStaminaHigh : selectConditionOnCenterAndStaminaLow;
        case Block::Back: return low ? selectConditionOnBackAndStaminaHigh : selectConditionOnBackAndStaminaLow;
        default: return low ? selectConditionOnSideAndStaminaHigh : selectConditionOnSideAndStaminaLow;
    }
}

// Prepares the weighted draws for one level. It changes the object, so it cannot be called through
// the const reference from GetAIParameter.
void TabsinAIParameter::InitializeConditions(float rate) {
    for (DirectionSelectCondition* each :
         {&selectConditionByLeft, &selectConditionByRight, &selectConditionByCenter, &selectConditionByBack})
        each->Initialize(rate);
    // The list's element type is spelled out because the pointers have two different derived
    // types, from which a plain braced list could not deduce one.
    for (ShotTypeSelectConditionBase* each : std::initializer_list<ShotTypeSelectConditionBase*>{
             &selectConditionOnSideAndStaminaHigh, &selectConditionOnSideAndStaminaLow,
             &selectConditionOnCenterAndStaminaHigh, &selectConditionOnCenterAndStaminaLow,
             &selectConditionOnBackAndStaminaHigh, &selectConditionOnBackAndStaminaLow, &selectConditionByMissShot})
        each->Initialize(rate);
}

// Gives the object a usable set of entries before any tuning is read. The listed entries get only
// their names here; their tables are built later, in OnCreate and Initialize.
TabsinParameter::TabsinParameter() {
    cameraSpecialProductionParameter.curve.keys = {
        {0, 0, 2, 2, 0.3f, 0.3f}, {0.36116293f, 1, 0, 0, 0.3f, 0.3f}, {1, 1, 0, 0, 0.3f, 0.3f}};
    // The names are lower case because the lookups compare them with a lower-cased id.
    for (const char* who : {"tavrin", "corvy", "lisse", "korrin", "pimbo"}) {
        characterParameters.emplace_back().name = who;
        aiParameters.emplace_back().name = who;
    }
    // The two defaults sit outside the lists, and the AI one is not covered by OnCreate's loop, so
    // they are prepared here.
    m_DefaultAI.Setup();
    m_DefaultCharacter.Initialize();
}

// The power tables copy the ranges as they stand at this moment, so the base class's step comes
// first.
void TabsinParameter::OnCreate() {
    SportsParameterBase::OnCreate();
    for (TabsinAIParameter& ai : aiParameters) ai.Setup();
}

// Call it once the character list has its final size, since growing the vector moves the entries
// and leaves their tables pointing at the old places.
void TabsinParameter::Initialize() {
    for (TabsinCharacterParameter& character : characterParameters) character.Initialize();
    m_DefaultCharacter.Initialize();
}

// Among entries of the same name the first wins. The reference points into the vector or to the
// default member, so it must not outlive a change to the list.
const TabsinCharacterParameter& TabsinParameter::GetCharacterParameter(CharacterAlias::Id characterId) const {
    const std::string name = LowerName(characterId);
    // The comparison is exact: an entry whose name holds a capital letter is not found, and its
    // character plays on the defaults.
    for (const TabsinCharacterParameter& each : characterParameters) {
        if (each.name == name) return each;
    }
    return m_DefaultCharacter;
}

// Works like GetCharacterParameter on the AI list; the two lists are searched independently, so a
// character may have an entry in one and use the default in the other.
const TabsinAIParameter& TabsinParameter::GetAIParameter(CharacterAlias::Id characterId) const {
    const std::string name = LowerName(characterId);
    for (const TabsinAIParameter& each : aiParameters) {
        if (each.name == name) return each;
    }
    return m_DefaultAI;
}

}  // namespace App::Sports::Tabsin
