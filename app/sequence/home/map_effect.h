#pragma once

#include "app/sports/common/effect/effect_table.h"
#include "framework/effect/effect_component.h"

namespace App::Home {

/// Plays an effect at the centre of one of the map's UI layers, for as long as the screen lasts at most.
void PlayMapEffect(EffectTable::ID id, int layerNo, bool autoDestroy, Callback<Ref<Fwk::EffectComponent>> onPlaying);

/// The effect of a new stage, in the colours of the current area's villain.
EffectTable::ID GetStageNewEffect();

}  // namespace App::Home
