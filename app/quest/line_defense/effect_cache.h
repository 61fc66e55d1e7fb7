#pragma once

// The effects that the quest's effect manager loads for each player character, and how many instances of each it
// makes in advance.

#include "app/quest/common/effect_manager.h"

namespace App::Sequence::QuestLineDefense::EffectCache {

extern const std::array<Quest::EffectManager::Parameter, 15> InitializeParameters_Jexon;
extern const std::array<Quest::EffectManager::Parameter, 12> InitializeParameters_Brugo;

}  // namespace App::Sequence::QuestLineDefense::EffectCache
