/*
 * Registers the routine's shared work and its sequence initializer, lists the effects to create in
 * advance, and looks up the work of the current play.
 */
#include "app/sports/gymtrn/gymtrn_work.h"

#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/gymtrn/gymtrn_camera.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_plan_data.h"
#include "app/sports/gymtrn/gymtrn_plan_manager.h"
#include "app/sports/gymtrn/gymtrn_player.h"

namespace App::Sports::Gymtrn {

REGISTER(GymtrnSequenceInitializer);
REGISTER(GymtrnWork);

std::vector<EffectTable::ID> GymtrnEffectCache::Table() {
    using Id = CharacterAlias::Id;
    std::vector<EffectTable::ID> table{EffectTable::ID::PERFORMANCE_M_LOOP, EffectTable::ID::PERFORMANCE_L_LOOP,
                                       EffectTable::ID::RISING_LOOP, EffectTable::ID::SELECTION};
    // One aura for each character named here joins the four fixed effects, which makes nine
    // entries.
    for (const Id id : {Id::Tavrin, Id::Corvy, Id::Lisse, Id::Gravon, Id::Tessaly})
        table.push_back(Effect::EffectParameter::GetAuraEffectId(id));
    return table;
}

Ref<GymtrnWork> GymtrnWork::current() {
    // The instance is checked first, so the work is asked for only while the sports information
    // exists.
    return SportsInformation::isInstance() ? SportsInformation::work<GymtrnWork>() : nullptr;
}

}  // namespace App::Sports::Gymtrn
