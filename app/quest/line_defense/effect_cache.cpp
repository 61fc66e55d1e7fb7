/*
 * Defines one constant table for each of two player characters, pairing effect ids with instance
 * counts; effects that both need stand in both tables, some with different counts.
 */
#include "app/quest/line_defense/effect_cache.h"

namespace App::Sequence::QuestLineDefense::EffectCache {

using enum EffectTable::ID;

// The array size is part of the type declared in the header, so adding or removing a row means
// changing both.
const std::array<Quest::EffectManager::Parameter, 15> InitializeParameters_Jexon = {{
    {QST_LD_EXPLOSION, 6},
    {QST_LD_HIT, 1},
    {QST_LD_MOVE_JEXON, 2},
    {QST_LD_ATTACK_JEXON, 3},
    {QST_LD_ATTACK_HIT_JEXON, 3},
    {QST_LD_ATTACK_END_JEXON, 1},
    {QST_LD_SP_ATTACK_JEXON, 1},
    {QST_LD_SP_CHARGE_JEXON, 1},
    {QST_LD_SP_AURA_JEXON, 1},
    {QST_LD_ENEMY_MOVE_TRUNDLOR, 8},
    {QST_LD_ENEMY_MOVE_BUNZEL, 14},
    {QST_LD_LINEBREAK00, 2},
    {QST_LD_LINEBREAK01, 2},
    {QUEST_CONGRATULATIONS, 1},
    {QST_LD_SP_CHARGE_AREA_JEXON, 1},
}};

// This table has no rows for the normal attack's effects, and its counts for the explosion and the
// enemies' smoke are its own.
const std::array<Quest::EffectManager::Parameter, 12> InitializeParameters_Brugo = {{
    {QST_LD_EXPLOSION, 7},
    {QST_LD_HIT, 1},
    {QST_LD_MOVE_BRUGO, 2},
    {QST_LD_SP_ATTACK_BRUGO, 1},
    {QST_LD_SP_CHARGE_BRUGO, 1},
    {QST_LD_SP_AURA_BRUGO, 1},
    {QST_LD_ENEMY_MOVE_TRUNDLOR, 8},
    {QST_LD_ENEMY_MOVE_BUNZEL, 12},
    {QST_LD_LINEBREAK00, 2},
    {QST_LD_LINEBREAK01, 3},
    {QUEST_CONGRATULATIONS, 1},
    {QST_LD_SP_CHARGE_AREA_BRUGO, 1},
}};

}  // namespace App::Sequence::QuestLineDefense::EffectCache
