/*
 * Turns the loaded tuning into the numbers a match asks for. OnCheck first brings every table to
 * its fixed length and checks the values that are used as divisors; the Find functions then map a
 * character or an orbit to its row, and the Calculate functions combine that row with the shared
 * sections. The computer's quantities take another path: NpcAt reads a value for an AI level from
 * a minimum, a maximum and a curve, and Roll makes a random decision from the same three. Much of
 * the tuning is stored in tenths of a world unit, so the factor 0.1 marks where a length or speed
 * becomes world units.
 */
#include "app/sports/badsin/badsin_parameter.h"

#include "app/sports/common/sports_utility.h"
#include "engine/core/asset_requests.h"
#include "framework/input/input_organizer.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Badsin {

// Each flick level gets its own distance and time, with the level index as second argument. The
// level count of 2 matches the two pairs of fields, so another level needs a higher count, two
// more fields and two more calls.
void BadsinParameter::Input::ApplyGestures(Fwk::InputOrganizer& input) const {
    input.SetFlickLevelMax(2);
    input.SetFlickDistance(FlickMinLength0, 0);
    input.SetFlickTime(FlickTime0, 0);
    input.SetFlickDistance(FlickMinLength1, 1);
    input.SetFlickTime(FlickTime1, 1);
    input.SetSwipeDistance(SwipeMinLength);
}

REGISTER(BadsinParameter);

namespace {

/// Checked while the sport is still closed to play, too.
const bool REQUESTED = AssetRequests::Declare(
    [] { return std::vector<AssetRequest>{AssetRequest::Tuning(BadsinParameter::PATH, "BadsinParameter")}; });

/// A new table of exactly `count` rows: the loaded ones first, then defaults.
template <class T>
void Stretch(std::vector<T>& rows, size_t count) {
    // Growing appends rows with the defaults of the struct, and shrinking cuts from the end, so
    // the surviving rows keep their indices. Resizing can move the rows, so references taken
    // earlier must not be used afterwards.
    rows.resize(count);
}

// Gives the quantity itself, in whatever unit min and max have; no randomness is involved.
float NpcAt(int level, float min, float max, const Curve& curve) {
    return SportsUtility::GetComParameter(level, min, max, curve);
}

// Draws anew on each call, so a decision that must hold for a whole shot has to be kept by the
// caller.
bool Roll(int level, float min, float max, const Curve& curve) {
    return SportsUtility::IsComRateRandom(level, min, max, curve);
}

}  // namespace

// Enum values and roster positions index these tables directly, which is why their lengths are
// fixed here and not taken from the file. Running it twice changes nothing.
void BadsinParameter::StretchArrays() {
    Stretch(orbitSettings, OrbitCount);
    Stretch(risingOrbitSettings.ThroughPoints, RisingOrbitSettings::ThroughPointCount);
    Stretch(characterParameter, CharacterOrderNum);
    Stretch(uniqueCharacterParameters, CharacterOrderNum);
    for (ReceiveRanges* ranges :
         {&player.ReceiveRangeSettingsForTav, &player.ReceiveRangeSettingsForLisse, &player.ReceiveRangeSettingsForJex,
          &player.ReceiveRangeSettingsForKrn, &player.ReceiveRangeSettingsForVor})
        Stretch(*ranges, RECEIVE_RANGE_COUNT);
    Stretch(shuttleVisual.settings, ShuttleVisual::Count);
    // The aim grid is read at indices 0 to 8, so a short table would read past its end.
    for (ReceivePoint* points : {&court.LeftServeReceiveSettings, &court.CourtReceiveSettings,
                                 &court.MissReceiveSettings, &court.SmashReceiveSettings}) {
        // Offsets and radii are parallel lists read with the same index, so both get the same
        // length.
        Stretch(points->Offsets, ReceivePoint::Count);
        Stretch(points->Radiuses, ReceivePoint::Count);
    }
}

void BadsinParameter::OnCheck(Fwk::ParameterCheck& check) {
    // Has to come first: the loop below checks only rows that exist, and rows added later would
    // miss it.
    StretchArrays();
    // Zero lengths would divide by zero in the flight times and the jump.
    for (size_t index = 0; index < orbitSettings.size(); ++index)
        check.Above(fmt::format("orbitSettings[{}].BaseSpeed", index), orbitSettings[index].BaseSpeed, 0.0f, 10.0f);
    check.Above("player.JumpTimeOnMaxHeight", player.JumpTimeOnMaxHeight, 0.0f, 1.0f);
    check.Above("player.JumpTimeOnMaxHeightVor", player.JumpTimeOnMaxHeightVor, 0.0f, 0.5f);
    check.Above("player.ForceJumpTimeOnMaxHeight", player.ForceJumpTimeOnMaxHeight, 0.0f, 0.3f);
    check.Above("player.ForceJumpTimeOnMaxHeightVor", player.ForceJumpTimeOnMaxHeightVor, 0.0f, 0.3f);
    check.Above("player.SpGaugeMaxAmount", player.SpGaugeMaxAmount, 0.0f, 100.0f);
    check.Above("player.TimeScaleOnBoostDash", player.TimeScaleOnBoostDash, 0.0f, 0.2f);
    // A target of 0 would be met by the first point of a game.
    check.Above("rule.PointForWin", rule.PointForWin, 0, 11);
    // BadsinGameStatus::Point tests the cap before the target, so with a cap of 5 and a target of
    // 11 the game would end at 5.
    check.NotAbove("rule.PointForWin", rule.PointForWin, "rule.PointForEnd", rule.PointForEnd);
}

// A linear search over the roster; the result is a row number for both per-character tables. A
// character outside the roster shares row 0 with Tavrin.
int BadsinParameter::FindParameterIndex(CharacterAlias::Id who) {
    for (size_t index = 0; index < CharacterOrder.size(); ++index) {
        if (CharacterOrder[index] == who) return int(index);
    }
    return 0;
}

const BadsinParameter::TemporalCharacterParameter& BadsinParameter::FindParameter(CharacterAlias::Id who) const {
    return characterParameter.at(size_t(FindParameterIndex(who)));
}

const BadsinParameter::CharacterUniqueParameter& BadsinParameter::FindUniqueParameter(CharacterAlias::Id who) const {
    return uniqueCharacterParameters.at(size_t(FindParameterIndex(who)));
}

// The special sections derive from OrbitSettings, so one reference type serves every kind, though
// fields such as ShakeWidth are not reachable through it. The order matters: the special kinds are
// picked out before the table is indexed.
const BadsinParameter::OrbitSettings& BadsinParameter::FindOrbitSettings(BadsinOrbitType type) const {
    switch (type) {
        case BadsinOrbitType::SpHoming: return homingOrbitSettings;
        case BadsinOrbitType::SpBoomerang: return boomerangOrbitSettings;
        case BadsinOrbitType::SpRising: return risingOrbitSettings;
        case BadsinOrbitType::SpTeleport: return teleportOrbitSettings;
        case BadsinOrbitType::SpZigZag: return zigzagOrbitSettings;
        default: break;
    }
    const int index = ToInt(type);
    // A value below 0 or above Miss falls back to row 0. The at() still throws if the table is
    // shorter than the kind's index.
    return index >= 0 && index <= ToInt(BadsinOrbitType::Miss) ? orbitSettings.at(size_t(index)) : orbitSettings.at(0);
}

// The ranges go by a list per character and not by roster row, so Ostrel, who has a row of his own
// in the other tables, uses Tav's list here.
const BadsinParameter::ReceiveRanges& BadsinParameter::RangesOf(CharacterAlias::Id who) const {
    switch (who) {
        case CharacterAlias::Id::Lisse: return player.ReceiveRangeSettingsForLisse;
        case CharacterAlias::Id::Jexon: return player.ReceiveRangeSettingsForJex;
        case CharacterAlias::Id::Korrin: return player.ReceiveRangeSettingsForKrn;
        case CharacterAlias::Id::Vorlune: return player.ReceiveRangeSettingsForVor;
        default: return player.ReceiveRangeSettingsForTav;
    }
}

// The length test covers all five lists, not just the one asked for, so a range is available
// either for every character or for none. The pointer leads into the tuning's own table and is not
// the caller's to free.
const BadsinParameter::ReceiveRangeSettings* BadsinParameter::GetReceiveRangeSettings(CharacterAlias::Id who,
                                                                                      BadsinReceiveRange range) const {
    const int index = ToInt(range);
    if (index < 0) return nullptr;
    for (const ReceiveRanges* ranges :
         {&player.ReceiveRangeSettingsForTav, &player.ReceiveRangeSettingsForLisse, &player.ReceiveRangeSettingsForJex,
          &player.ReceiveRangeSettingsForKrn, &player.ReceiveRangeSettingsForVor}) {
        if (size_t(index) >= ranges->size()) return nullptr;
    }
    return &RangesOf(who)[size_t(index)];
}

const BadsinParameter::ShuttleShotVisualParameter& BadsinParameter::GetShuttleVisualParameter(BadsinOrbitType orbitType,
                                                                                              bool isFlick,
                                                                                              bool isBest) const {
    // The orbit and the two flags are first folded into one interaction, whose number is the row;
    // at() throws if the table has no such row.
    return shuttleVisual.settings.at(size_t(ToInt(BadsinConstants::ToShotInteraction(orbitType, isFlick, isBest))));
}

// Gives the place of an aim point in a 3 × 3 grid. Direction 0 at distance 1 gives 3; mirrored,
// the column becomes 2 and the index 5.
int BadsinParameter::GetReceivePointIndex(BadsinShotDirection direction, BadsinShotDistance distance, bool isMirrorX) {
    const int column = isMirrorX ? 2 - ToInt(direction) : ToInt(direction);
    // In C++ the remainder of a negative number is negative, so 3 is added before the second
    // remainder: a direction of -1 lands in column 2, and its mirror image, 3, in column 0.
    return ((column % 3) + 3) % 3 + 3 * ToInt(distance);
}

float BadsinParameter::GetTimingEffectMinHeight(CharacterAlias::Id who) const {
    return BadsinMath::ToMeter(FindUniqueParameter(who).TimingEffectMinHeight);
}

float BadsinParameter::GetTimingEffectMinHeightForSmash(CharacterAlias::Id who) const {
    return BadsinMath::ToMeter(FindUniqueParameter(who).TimingEffectMinHeightForSmash);
}

float BadsinParameter::GetChargedSpEffectScale(CharacterAlias::Id who) const {
    return FindUniqueParameter(who).ChargedSpEffectScale;
}

float BadsinParameter::GetBoostDashAuraEffectScale(CharacterAlias::Id who) const {
    return FindUniqueParameter(who).BoostDashAuraEffectScale;
}

float BadsinParameter::GetBoostDashTrailStartWidth(CharacterAlias::Id who) const {
    return FindUniqueParameter(who).BoostDashTrailStartWidth;
}

float BadsinParameter::GetBoostDashTrailEndWidth(CharacterAlias::Id who) const {
    return FindUniqueParameter(who).BoostDashTrailEndWidth;
}

float BadsinParameter::GetFlickReceivePointWideRate(CharacterAlias::Id who) const {
    return FindUniqueParameter(who).FlickReceivePointWideRate;
}

// Vorlune has a jump time of its own; the rest of the roster shares one.
float BadsinParameter::GetJumpTimeOnMaxHeight(CharacterAlias::Id who) const {
    return who == CharacterAlias::Id::Vorlune ? player.JumpTimeOnMaxHeightVor : player.JumpTimeOnMaxHeight;
}

float BadsinParameter::GetForceJumpTimeOnMaxHeight(CharacterAlias::Id who) const {
    return who == CharacterAlias::Id::Vorlune ? player.ForceJumpTimeOnMaxHeightVor : player.ForceJumpTimeOnMaxHeight;
}

// The best-timing factor multiplies the whole sum, ability share included. With the defaults,
// Power 50 gives 10 + 0.01 × 50 = 10.5, and 11.55 on a best shot.
float BadsinParameter::CalculateShotSpeed(CharacterAlias::Id who, BadsinOrbitType type, bool isBest) const {
    const OrbitSettings& settings = FindOrbitSettings(type);
    const float grade = isBest && settings.BestSpeedCollectionScale > 0 ? settings.BestSpeedCollectionScale : 1.0f;
    return grade * (settings.BaseSpeed + settings.SpeedCollectionScale * float(FindParameter(who).Power));
}

float BadsinParameter::DistanceToTimeOnShot(CharacterAlias::Id who, BadsinOrbitType orbitType, float distance,
                                            bool isBest) const {
    // Max stands for no particular orbit, so it has no speed to divide by and gets a flat second.
    if (orbitType == BadsinOrbitType::Max) return 1;
    // The speed is in tenths a second and the distance in world units: 2 units at speed 10 take 2
    // / (0.1 × 10) = 2 seconds.
    return distance / (0.1f * CalculateShotSpeed(who, orbitType, isBest));
}

// Splits the pad into a direction and a deflection, so that the curve shapes the deflection alone.
// Forward, back and sideways then each get a speed of their own, which means the result need not
// point exactly where the pad does.
Vec3 BadsinParameter::CalculateMoveVelocity(CharacterAlias::Id who, Vec2 direction) const {
    const float deflection = Length(direction);
    // A centred pad has no direction; the zero vector avoids dividing by a length of 0 and gives
    // no movement.
    const Vec2 unit = deflection > 0 ? direction / deflection : Vec2(0);
    const Vec2 scaled = unit * player.MoveFinalScaleCurve.Evaluate(deflection);
    const float speed = float(FindParameter(who).Speed);
    const float side = player.MoveSideSpeedBase + player.MoveSideSpeedCollectionScale * speed;
    float lengthwise = 0;
    // With the defaults and Speed 100, a full push forward gives 0.2 + 0.005 × 100 = 0.7 units a
    // second.
    if (scaled.y > 0) lengthwise = player.MoveForwardSpeedBase + player.MoveForwardSpeedCollectionScale * speed;
    if (scaled.y < 0) lengthwise = player.MoveBackSpeedBase + player.MoveBackSpeedCollectionScale * speed;
    return {side * scaled.x, 0, lengthwise * scaled.y};
}

float BadsinParameter::CalculateShootCooldownTime(CharacterAlias::Id who) const {
    // Dash shortens the pause, and the floor keeps it from going negative: with the defaults Dash
    // 4 leaves 0.06 seconds, and 10 or more leaves none.
    return std::max(0.0f, player.ShotStunSecondBase - player.ShotStunCollectionScale * float(FindParameter(who).Dash));
}

float BadsinParameter::CalculateSpGaugeAddAmount(CharacterAlias::Id who, BadsinOrbitType type) const {
    const OrbitSettings& settings = FindOrbitSettings(type);
    return settings.SpGaugeAddAmountBase +
           settings.SpGaugeAddAmountCollectionScale * float(FindParameter(who).Technique);
}

// The character's share is added to the common rate, not multiplied, so a negative one slows the
// filling.
float BadsinParameter::CalculateBoostGaugeAddAmount(CharacterAlias::Id who) const {
    return player.AddBoostDashGaugeAmount + FindUniqueParameter(who).BoostDashAppendAddAmount;
}

float BadsinParameter::CalculateBoostGaugeSpendAmount(CharacterAlias::Id who) const {
    return player.SpendBoostDashGaugeAmount + FindUniqueParameter(who).BoostDashAppendSpendAmount;
}

bool BadsinParameter::TryGetShotDirection(BadsinShotDirection& result, Vec2 inputDirection) const {
    // The threshold itself still counts as the centre: with 0.3, an x of 0.3 gives Center and 0.31
    // gives Right. The result is written in both cases, so the caller may use it even after false.
    if (std::abs(inputDirection.x) <= input.DirectionalShotEnableNormalizedThresholdX) {
        result = BadsinShotDirection::Center;
        return false;
    }
    result = inputDirection.x > 0 ? BadsinShotDirection::Right : BadsinShotDirection::Left;
    return true;
}

float BadsinParameter::CalculateMoveAnimationRate(CharacterAlias::Id who, BadsinMoveDirection moveDirection,
                                                  float speed) const {
    const CharacterUniqueParameter& unique = FindUniqueParameter(who);
    switch (moveDirection) {
        case BadsinMoveDirection::Forward: return speed * unique.ForwardAnimationSpeedPerMeter;
        case BadsinMoveDirection::Back: return speed * unique.BackAnimationSpeedPerMeter;
        default: return speed * unique.SideAnimationSpeedPerMeter;
    }
}

// A straight line through the scale at height 0 and the one at the reference height, continued
// beyond it. With the defaults the reference is 1 unit: height 0.5 gives 0.3, height 1 gives 0.1,
// and from 1.25 upwards the floor holds it at 0.
float BadsinParameter::CalculateShuttleShadowScale(float height) const {
    const ShuttleVisual& visual = shuttleVisual;
    return std::max(0.0f, visual.ShadowBaseScale + (visual.ShadowScaleAtReferenceHeight - visual.ShadowBaseScale) *
                                                       height / (0.1f * visual.ShadowReferenceHeight));
}

// The same line as the scale's, with the alpha values; the defaults give 0.55 at height 0.5.
// Height 0 gives the base alpha unchanged.
float BadsinParameter::CalculateShuttleShadowAlpha(float height) const {
    const ShuttleVisual& visual = shuttleVisual;
    return std::max(0.0f, visual.ShadowBaseAlpha + (visual.ShadowAlphaAtReferenceHeight - visual.ShadowBaseAlpha) *
                                                       height / (0.1f * visual.ShadowReferenceHeight));
}

// Pastes the quantity's name onto Min, Max and Curve, so SmashRate reads SmashRateMin,
// SmashRateMax and SmashRateCurve. A new quantity needs those three fields in Npc and a
// declaration in the class.
#define BADSIN_NPC_VALUE(Name)                                              \
    float BadsinParameter::CalculateNpc##Name(int level) const {            \
        return NpcAt(level, npc.Name##Min, npc.Name##Max, npc.Name##Curve); \
    }
// These come back in the unit they are stored in. The radii are written out below because they
// need the factor 0.1.
BADSIN_NPC_VALUE(FollowMinDelayTime)
BADSIN_NPC_VALUE(FollowMaxDelayTime)
BADSIN_NPC_VALUE(BestReceiveRate)
BADSIN_NPC_VALUE(MissReceiveRate)
BADSIN_NPC_VALUE(ReceiveToOutRate)
BADSIN_NPC_VALUE(ReceiveHonestyRate)
BADSIN_NPC_VALUE(SmashRate)
BADSIN_NPC_VALUE(MoveSwingMinAngle)
BADSIN_NPC_VALUE(MoveSwingMaxAngle)
BADSIN_NPC_VALUE(MoveSwingPointMinRate)
BADSIN_NPC_VALUE(MoveSwingPointMaxRate)
BADSIN_NPC_VALUE(MoveSwingIgnoreLength)
BADSIN_NPC_VALUE(SpSmashReceivableRate)
BADSIN_NPC_VALUE(BoostDashGaugeThresholdRate)
BADSIN_NPC_VALUE(BoostDashExecuteRate)
#undef BADSIN_NPC_VALUE

float BadsinParameter::CalculateNpcHomeOutRadius(int level) const {
    return 0.1f * NpcAt(level, npc.HomeOutRadiusMin, npc.HomeOutRadiusMax, npc.HomeOutRadiusCurve);
}

float BadsinParameter::CalculateNpcHomeInRadius(int level) const {
    return 0.1f * NpcAt(level, npc.HomeInRadiusMin, npc.HomeInRadiusMax, npc.HomeInRadiusCurve);
}

float BadsinParameter::CalculateNpcReceiveMinRadiusFromAimPoint(int level) const {
    // Here the limits are scaled before the lookup, so the result is in world units already and
    // must not be scaled again.
    return NpcAt(level, 0.1f * npc.ReceiveMinRadiusFromAimPointMin, 0.1f * npc.ReceiveMinRadiusFromAimPointMax,
                 npc.ReceiveMinRadiusFromAimPointCurve);
}

float BadsinParameter::CalculateNpcReceiveMaxRadiusFromAimPoint(int level) const {
    return NpcAt(level, 0.1f * npc.ReceiveMaxRadiusFromAimPointMin, 0.1f * npc.ReceiveMaxRadiusFromAimPointMax,
                 npc.ReceiveMaxRadiusFromAimPointCurve);
}

// One roll decides between three outcomes. With best 30 and miss 20, a roll of 25 is Best, 60 is
// Default and 90 is Miss.
BadsinReceiveRange BadsinParameter::SelectNpcReceiveRange(int level) const {
    const float best = CalculateNpcBestReceiveRate(level);
    const float miss = CalculateNpcMissReceiveRate(level);
    const float roll = Random::Range(0.0f, 100.0f);
    // Best is tested first and so wins where the two rates overlap: with 60 and 60, rolls up to 60
    // are Best, the rest are Miss, and Default does not occur.
    if (best >= roll) return BadsinReceiveRange::Best;
    return roll <= 100 - miss ? BadsinReceiveRange::Default : BadsinReceiveRange::Miss;
}

bool BadsinParameter::IsNpcTrySmash(int level) const {
    return Roll(level, npc.SmashRateMin, npc.SmashRateMax, npc.SmashRateCurve);
}

bool BadsinParameter::IsNpcReceiveToOut(int level) const {
    return Roll(level, npc.ReceiveToOutRateMin, npc.ReceiveToOutRateMax, npc.ReceiveToOutRateCurve);
}

bool BadsinParameter::IsReceiveHonest(int level) const {
    return Roll(level, npc.ReceiveHonestyRateMin, npc.ReceiveHonestyRateMax, npc.ReceiveHonestyRateCurve);
}

bool BadsinParameter::CanReceiveSpSmash(int level) const {
    return Roll(level, npc.SpSmashReceivableRateMin, npc.SpSmashReceivableRateMax, npc.SpSmashReceivableRateCurve);
}

bool BadsinParameter::CanExecuteBoostDash(int level, float gaugeRate) const {
    // The threshold is a share of the gauge, the execute rate below is in per cent. Too low a
    // gauge ends the decision without using up a random draw.
    if (gaugeRate < CalculateNpcBoostDashGaugeThresholdRate(level)) return false;
    return Roll(level, npc.BoostDashExecuteRateMin, npc.BoostDashExecuteRateMax, npc.BoostDashExecuteRateCurve);
}

}  // namespace App::Sports::Badsin
