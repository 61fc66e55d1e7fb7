/*
 * Puts an effect on a UI layer through a chain of callbacks: the layer is created first, then the
 * effect, which is hung on the layer, handed to the caller and only then played. It also picks the
 * new-stage effect by the id of the occupying character.
 */
#include "app/sequence/home/map_effect.h"

#include "app/data/alias/character_alias.h"
#include "app/data/campaign/home_utility.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::Home {

void PlayMapEffect(EffectTable::ID id, int layerNo, bool autoDestroy, Callback<Ref<Fwk::EffectComponent>> onPlaying) {
    const auto play = [layerNo, onPlaying](Fwk::GameObjectHandlePtr handle) {
        const auto effect = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
        // The effect is made at the origin, and keeping its local pose while it changes parent
        // puts it on the layer's own origin.
        effect->transform()->SetParent(Fwk::UIOrganizer::GetLayer(layerNo)->transform(), Keep::LocalPose);
        onPlaying(effect);
        effect->Play();
    };
    const auto create = [id, autoDestroy, play] {
        AppEffectOrganizer::CreateEffectOneShot(id, Vec3(0), QUAT_IDENTITY, autoDestroy, Unowned(play));
    };
    Fwk::UILayerOrganizer::instance().Create(layerNo, Unowned(create));
}

EffectTable::ID GetStageNewEffect() {
    switch (CharacterAlias::Id{HomeUtility::GetOccupationCharacterId(false)}) {
        case CharacterAlias::Id::Vorlune: return EffectTable::ID::UI_HOME_STAGENEW_VORLUNE;
        case CharacterAlias::Id::Tessaly: return EffectTable::ID::UI_HOME_STAGENEW_TESSALY;
        // Any id other than the two above gets the Mordax effect.
        default: return EffectTable::ID::UI_HOME_STAGENEW_MORDAX;
    }
}

}  // namespace App::Home
