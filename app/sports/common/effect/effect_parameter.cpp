/*
 * Looks up a character's effects in three constant maps: aura pairs, dash loops and trails. The
 * maps do not cover the same characters: Pimbo has auras but no trail, and Tazzle has a trail but
 * no auras. A new character therefore needs an entry in each map whose getter will be called for
 * it.
 */
#include "app/sports/common/effect/effect_parameter.h"

#include "framework/prelude.h"

namespace App::Effect::EffectParameter {
namespace {

using enum CharacterAlias::Id;
using enum EffectTable::ID;

struct Auras {
    EffectTable::ID first;
    EffectTable::ID second;
};

struct TrailData {
    const char* trailName;
    /// In metres.
    float height;
};

constexpr Auras BLUE{AURA_BLUE_LOOP, AURA2_BLUE_LOOP};
constexpr Auras YELLOW{AURA_YELLOW_LOOP, AURA2_YELLOW_LOOP};
constexpr Auras RED{AURA_RED_LOOP, AURA2_RED_LOOP};
constexpr Auras PURPLE{AURA_PURPLE_LOOP, AURA2_PURPLE_LOOP};
constexpr Auras BLACK{AURA_BLACK_LOOP, AURA2_BLACK_LOOP};
constexpr Auras GRAY{AURA_GRAY_LOOP, AURA2_GRAY_LOOP};
constexpr Auras GREEN{AURA_GREEN_LOOP, AURA2_GREEN_LOOP};
constexpr Auras PINK{AURA_PINK_LOOP, AURA2_PINK_LOOP};

// Characters can share a colour and so the same effect ids: Brugo, Lisse, Dastro and Stelvix all
// get RED.
const std::map<CharacterAlias::Id, Auras> AURAS = {
    {Tavrin, BLUE},  {Corvy, YELLOW}, {Brugo, RED},   {Lisse, RED},      {Gravon, GREEN},
    {Jexon, PURPLE}, {Dastro, RED},   {Korrin, GRAY}, {Vorlune, BLACK},  {Pimbo, PINK},
    {Mordax, BLUE},  {Stelvix, RED},  {Harlo, GREEN}, {Tessaly, PURPLE}, {Ostrel, BLUE},
};

// Ostrel uses Tavrin's dash. Lisse, for one, has no entry, so asking for her dash throws.
const std::map<CharacterAlias::Id, EffectTable::ID> DASHES = {
    {Tavrin, SPECIAL_DASH_TAVRIN_LOOP}, {Corvy, SPECIAL_DASH_CORVY_LOOP},     {Brugo, SPECIAL_DASH_BRUGO_LOOP},
    {Jexon, SPECIAL_DASH_JEXON_LOOP},   {Dastro, SPECIAL_DASH_DASTRO_LOOP},   {Korrin, SPECIAL_DASH_KORRIN_LOOP},
    {Mordax, SPECIAL_DASH_MORDAX_LOOP}, {Stelvix, SPECIAL_DASH_STELVIX_LOOP}, {Harlo, SPECIAL_DASH_HARLO_LOOP},
    {Ostrel, SPECIAL_DASH_TAVRIN_LOOP},
};

// Trail colours are chosen apart from the aura colours: Brugo has a red aura and a yellow trail,
// Mordax a blue aura and a red trail.
const std::map<CharacterAlias::Id, TrailData> TRAILS = {
    {Tavrin, {"BLUE", 0.8f}},    {Corvy, {"YELLOW", 0.7f}},   {Brugo, {"YELLOW", 0.9f}}, {Lisse, {"PINK", 0.8f}},
    {Gravon, {"GREEN", 1.1f}},   {Jexon, {"PURPLE", 0.95f}},  {Dastro, {"RED", 0.8f}},   {Korrin, {"GRAY", 1.0f}},
    {Vorlune, {"BLACK", 1.25f}}, {Mordax, {"RED", 1.25f}},    {Stelvix, {"RED", 0.9f}},  {Harlo, {"GREEN", 0.85f}},
    {Tessaly, {"PINK", 0.8f}},   {Tazzle, {"PURPLE", 0.95f}}, {Ostrel, {"BLUE", 0.8f}},
};

constexpr float UNITS_PER_METRE = 0.1f;

}  // namespace

EffectTable::ID GetAuraEffectId(CharacterAlias::Id characterId) {
    // The lookup uses at, which throws std::out_of_range for a character without an entry instead
    // of giving some default effect.
    return AURAS.at(characterId).first;
}

EffectTable::ID GetAura2EffectId(CharacterAlias::Id characterId) {
    return AURAS.at(characterId).second;
}

EffectTable::ID GetSpActionDashEffectId(CharacterAlias::Id characterId) {
    return DASHES.at(characterId);
}

std::string GetTrailName(CharacterAlias::Id characterId) {
    return TRAILS.at(characterId).trailName;
}

float GetTrailHeight(CharacterAlias::Id characterId) {
    const auto found = TRAILS.find(characterId);
    // Tavrin's 0.8 metres become 0.08 world units.
    return found == TRAILS.end() ? 0 : found->second.height * UNITS_PER_METRE;
}

}  // namespace App::Effect::EffectParameter
