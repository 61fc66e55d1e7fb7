/*
 * Two compile-time id lists that share seven entries; the broken-cloud pair is only in the first,
 * and the last four ids only in the second.
 */
#pragma once

// The effects that the climb loads for its player character: the jumper's set for Tavrin, the flyer's for Korrin.

#include "app/sports/common/effect/effect_table.h"

namespace App::Sequence::QuestJumpHopper::EffectCache {

using Id = EffectTable::ID;

// The size is part of the type and must change with the list. One id too many fails to compile,
// but one too few compiles and leaves a zero-valued id at the end.
inline constexpr std::array<Id, 9> Table_Tavrin{Id::QST_JH_FOOTDUST_CLOUD,     Id::QST_JH_FOOTDUST_CLOUD_BROKEN,
                                                Id::QST_JH_FOOTDUST_SPRINGAIR, Id::QST_JH_INTO_CLOUD,
                                                Id::QST_JH_INTO_CLOUD_BROKEN,  Id::QST_JH_DAMAGE,
                                                Id::QUEST_CONGRATULATIONS,     Id::PIYOPIYO_LOOP,
                                                Id::SPECIAL_DASH_KORRIN_LOOP};

// An effect used by both characters has to be listed in both tables, as neither is built from the
// other.
inline constexpr std::array<Id, 11> Table_Korrin{Id::QST_JH_FOOTDUST_CLOUD,
                                                 Id::QST_JH_FOOTDUST_SPRINGAIR,
                                                 Id::QST_JH_INTO_CLOUD,
                                                 Id::QST_JH_DAMAGE,
                                                 Id::QUEST_CONGRATULATIONS,
                                                 Id::PIYOPIYO_LOOP,
                                                 Id::SPECIAL_DASH_KORRIN_LOOP,
                                                 Id::SHINE,
                                                 Id::ATHLJN_AIRDASHRING,
                                                 Id::FAKE_SPRING_HIT,
                                                 Id::LOST_RING};

}  // namespace App::Sequence::QuestJumpHopper::EffectCache
