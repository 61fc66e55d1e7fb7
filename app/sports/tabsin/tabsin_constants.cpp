/*
 * Keeps the contact frames of the shot motions in a hash table built on the first call; a miss
 * motion is listed with 0, the same answer an unlisted motion gets.
 */
#include "app/sports/tabsin/tabsin_constants.h"

namespace App::Sports::Tabsin {

int TabsinPlayerConstants::JustMeatHitFrame(int motionHash) {
    namespace A = AnimationStateName;
    static const std::unordered_map<int, int> table{
        {A::SERVE_SHOT, 10},      {A::FOR_POWER_SHOT, 2}, {A::BACK_POWER_SHOT, 2}, {A::FOR_SPIN_SHOT, 5},
        {A::BACK_SPIN_SHOT, 5},   {A::FOR_CUT_SHOT, 3},   {A::BACK_CUT_SHOT, 3},   {A::FOR_SHOT_SMASH, 10},
        {A::BACK_SHOT_SMASH, 10}, {A::FOR_MISS_SHOT, 0},  {A::BACK_MISS_SHOT, 0},
    };
    const auto found = table.find(motionHash);
    return found == table.end() ? 0 : found->second;
}

}  // namespace App::Sports::Tabsin
