#include "app/sports/athljn/athljn_work.h"

#include "app/sports/athljn/athljn_organizer_base.h"

namespace App::Sports::Athljn {

REGISTER(AthljnWork);
REGISTER(AthljnOrganizerBase);

void AthljnEffectOrganizer::OnRegisterEffects() {
    using ID = EffectTable::ID;
    for (const ID id : {ID::ATHLJN_CLAP_SUCCESS_ORANGE, ID::ATHLJN_CLAP_SUCCESS_RED, ID::ATHLJN_RUN,
                        ID::ATHLJN_ACCEL_BLUE, ID::ATHLJN_ACCEL_ORANGE, ID::ATHLJN_ACCEL_RED, ID::ATHLJN_AURA_RED,
                        ID::ATHLJN_SAND_SPLASH, ID::ATHLJN_TIMING_UI_GOOD, ID::ATHLJN_TIMING_UI_PERFECT, ID::SHINE,
                        ID::PERFECT, ID::SWEAT_LOOP}) {
        Register(id, 1);
    }
}

}  // namespace App::Sports::Athljn
