#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/effect/effect_table.h"

/// Each character's own effects. All but `GetTrailHeight` throw for a character who has no such effect.
namespace App::Effect::EffectParameter {

EffectTable::ID GetAuraEffectId(CharacterAlias::Id characterId);
EffectTable::ID GetAura2EffectId(CharacterAlias::Id characterId);
EffectTable::ID GetSpActionDashEffectId(CharacterAlias::Id characterId);
/// The name of a streak of the template "Prefabs/Effects/Trails".
std::string GetTrailName(CharacterAlias::Id characterId);
/// Above the feet, in world units; 0 without a trail.
float GetTrailHeight(CharacterAlias::Id characterId);

}  // namespace App::Effect::EffectParameter
