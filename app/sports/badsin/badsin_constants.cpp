/*
 * Translates badminton's enums into one another and into table entries: a stroke into its
 * animation state or Japanese name, an orbit into its look, a character into a special smash. The
 * functions hold no state, and most of them rest on the numeric order of the enums, so reordering
 * one changes results without a compile error.
 */
#include "app/sports/badsin/badsin_constants.h"

#include "app/sports/badsin/player/badsin_animation_preset.h"

namespace App::Sports::Badsin {

namespace {

using namespace AnimationStateName;

// Indexed by BadsinShotVariation, so the order must match the enum: 18 strokes at 0 to 17, then
// the jump smash at 18. A forgotten entry would compile and leave a 0 at the end.
constexpr std::array<int, RECEIVE_STROKE_COUNT + 1> SHOT_ANIMATION_STATES{
    SHOT_HIGH_CENTER,     SHOT_HIGH_RIGHT,     SHOT_HIGH_LEFT,       SHOT_MID_CENTER,     SHOT_MID_RIGHT,
    SHOT_MID_LEFT,        SHOT_LOW_CENTER,     SHOT_LOW_RIGHT,       SHOT_LOW_LEFT,       SHOT_BACK_HIGH_CENTER,
    SHOT_BACK_HIGH_RIGHT, SHOT_BACK_HIGH_LEFT, SHOT_BACK_MID_CENTER, SHOT_BACK_MID_RIGHT, SHOT_BACK_MID_LEFT,
    SHOT_BACK_LOW_CENTER, SHOT_BACK_LOW_RIGHT, SHOT_BACK_LOW_LEFT,   JAMP_SMASH};

// Same order as the enum and the table above; a forgotten entry would leave an empty name at the
// end.
constexpr std::array<std::string_view, RECEIVE_STROKE_COUNT + 1> SHOT_JAPANESE_NAMES{
    "前-上段-中央", "前-上段-右",   "前-上段-左",   "前-中段-中央", "前-中段-右",        "前-中段-左",   "前-下段-中央",
    "前-下段-右",   "前-下段-左",   "後-上段-中央", "後-上段-右",   "後-上段-左",        "後-中段-中央", "後-中段-右",
    "後-中段-左",   "後-下段-中央", "後-下段-右",   "後-下段-左",   "ジャンプスマッシュ"};

}  // namespace

BadsinShotInteraction BadsinConstants::ToShotInteraction(BadsinOrbitType orbitType, bool isFlick, bool isBest) {
    // From Miss to SpZigZag the orbit alone decides, and flick and grade are ignored. Subtracting
    // 1 works only while both enums list these values in the same order, one apart.
    const int type = ToInt(orbitType);
    if (type >= ToInt(BadsinOrbitType::Miss) && type <= ToInt(BadsinOrbitType::SpZigZag))
        return BadsinShotInteraction(type - 1);
    // Two independent choices make the index: flick alone gives 1, DefaultFlicked; best and
    // flicked give 2 + 1 = 3, BestFlicked.
    return BadsinShotInteraction((isBest ? 2 : 0) + (isFlick ? 1 : 0));
}

int BadsinConstants::ToAnimationStateHash(BadsinShotVariation variation) {
    const int index = ToInt(variation);
    // Max is 19, one past the table, so it gives 0 just as a negative value does.
    return index >= 0 && index < int(SHOT_ANIMATION_STATES.size()) ? SHOT_ANIMATION_STATES[size_t(index)] : 0;
}

std::string_view BadsinConstants::ToJapaneseName(BadsinShotVariation variation) {
    const int index = ToInt(variation);
    return index >= 0 && index < int(SHOT_JAPANESE_NAMES.size()) ? SHOT_JAPANESE_NAMES[size_t(index)] : "";
}

BadsinOrbitType BadsinConstants::GetSpSmashType(CharacterAlias::Id characterId) {
    using Id = CharacterAlias::Id;
    // Tavrin and Ostrel share SpHoming, so a special smash does not identify its character.
    switch (characterId) {
        case Id::Tavrin: return BadsinOrbitType::SpHoming;
        case Id::Lisse: return BadsinOrbitType::SpBoomerang;
        case Id::Jexon: return BadsinOrbitType::SpRising;
        case Id::Korrin: return BadsinOrbitType::SpTeleport;
        case Id::Vorlune: return BadsinOrbitType::SpZigZag;
        case Id::Ostrel: return BadsinOrbitType::SpHoming;
        default: throw DataError(fmt::format("character {} plays no badminton", ToInt(characterId)));
    }
}

bool BadsinConstants::IsSmash(BadsinOrbitType orbitType) {
    return orbitType == BadsinOrbitType::Smash || IsSpSmash(orbitType);
}

bool BadsinConstants::IsSpSmash(BadsinOrbitType orbitType) {
    // Compares by range, so the specials must stay consecutive, with SpHoming first and SpZigZag
    // last.
    return orbitType >= BadsinOrbitType::SpHoming && orbitType <= BadsinOrbitType::SpZigZag;
}

}  // namespace App::Sports::Badsin
