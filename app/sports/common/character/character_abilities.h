#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// A character's five abilities as the events' tuning gives them, from 0 to 100, 100 the best. What each one governs
/// is the event's own.
struct CharacterAbilities {
    REFLECT_RECORD(FIELDS(AbilitySpeed, AbilityDash, AbilityJump, AbilityTechnique, AbilityPower))

    int AbilitySpeed = 100;
    int AbilityDash = 100;
    int AbilityJump = 100;
    int AbilityTechnique = 100;
    int AbilityPower = 100;
};

}  // namespace App::Sports
