#pragma once

// The crane game's particle effects, with the instances made in advance.

#include "app/quest/common/effect_manager.h"

namespace App::Sequence::QuestCraneGame::EffectCache {

/// The reveal of a genuine prize and the congratulation of a win.
inline constexpr std::array<Quest::EffectManager::Parameter, 2> InitializeParameters{{
    {EffectTable::ID::QUEST_CARD_MATCH, 1},
    {EffectTable::ID::QUEST_CONGRATULATIONS, 1},
}};

}  // namespace App::Sequence::QuestCraneGame::EffectCache
