/*
 * Loads the archery HUD and lists the effects to load early. `Create` requests the parts, waits
 * until they are there and then sets them to their hidden starting state.
 */
#include "app/sports/arcinn/arcinn_ui_organizer.h"

#include "app/sports/common/effect/effect_parameter.h"
#include "engine/core/promised.h"

namespace App::Sports::Arcinn {

std::span<const EffectTable::ID> ArcinnEffectCache::Table() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    // It holds 13 ids: eight fixed ones and an aura for each of five characters.
    static const std::vector<EffectTable::ID> table = [] {
        using enum EffectTable::ID;
        std::vector<EffectTable::ID> ids{ARCINN_ARROW_HIT_S,   ARCINN_ARROW_HIT_M, ARCINN_ARROW_LANE,
                                         ARCINN_ARROW_LANE_SP, WIND_S_LOOP,        WIND_M_LOOP,
                                         WIND_L_LOOP,          ARCINN_BALLOON_HIT};
        using enum CharacterAlias::Id;
        for (const CharacterAlias::Id id : {Tavrin, Corvy, Lisse, Jexon, Vorlune})
            ids.push_back(Effect::EffectParameter::GetAuraEffectId(id));
        return ids;
    }();
    return table;
}

Task ArcinnUIOrganizer::Create() {
    using ID = SportsUIResourceTable::ID;
    CreateUI(ID::LayoutArcinn, layout);
    CreateUI(ID::ArcheryAim, archeryAim);
    CreateUI(ID::ArcherySpecial, spShot);
    CreateUI(ID::ArcheryInput, archeryInput);
    CreateOpeningInfo();
    // `InitializeUI` uses the parts without checking most of them, so it must not run before this
    // wait is over.
    co_await WaitCreation();
    InitializeUI();
}

void ArcinnUIOrganizer::InitializeUI() {
    inputNavi = layout->inputNavi();
    if (inputNavi) inputNavi->SetActive(false);
    spShot->SetParent(layout->nodeSpShot());
    archeryAim->SetActive(false);
    spShot->SetActive(false);
    archeryInput->SetActive(false);
    layout->SetActiveAnnounce(false);
    if (Promised(layout->score(), this)) layout->score()->SetActive(false);
    SetOpeningInfo(*layout);
}

void ArcinnUIOrganizer::SetActive(bool active) {
    // Does nothing while the layout is not loaded.
    if (layout) layout->SetActive(active);
}

}  // namespace App::Sports::Arcinn
