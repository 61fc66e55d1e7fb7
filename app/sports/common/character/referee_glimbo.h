/*
 * Plays the referee's gestures by passing state hashes to the inherited animator. That animator is
 * set up in Initialize, so the gestures must wait until Create has called back.
 */
#pragma once

#include "app/sports/common/character/non_player_character.h"

namespace App::Sports {

/// The referee. An event derives its own from it, and drives it from its match flow.
class RefereeGlimbo : public NonPlayerCharacter {
    REFLECT(RefereeGlimbo, NonPlayerCharacter)

public:
    // Hashed from the state names at compile time, so a name must match the animator controller's
    // exactly.
    struct AnimationStateNameHash {
        static constexpr int WaitLoop = StateHash("gli_allcmn_khn_00_00_loop");
        static constexpr int RaiseLeftHand = StateHash("gli_jdgcmn_khn_upL_00");
        static constexpr int RaiseRightHand = StateHash("gli_jdgcmn_khn_upR_00");
        static constexpr int WaitLoopFlag = StateHash("gli_allcmn_khn_01_00_loop");
        static constexpr int RaiseRightHandFlag = StateHash("gli_jdgcmn_khn_upRflag_00");
        static constexpr int RaiseLeftHandFlag = StateHash("gli_jdgcmn_khn_upLflag_00");
    };

    // The callback is left out if the character is gone by the time its set-up ends.
    static Task Create(Callback<Ref<RefereeGlimbo>> onCreated);

    void WaitLoop() { animator().ChangeState(AnimationStateNameHash::WaitLoop); }
    void RaiseLeftHand() { animator().ChangeState(AnimationStateNameHash::RaiseLeftHand); }
    void RaiseRightHand() { animator().ChangeState(AnimationStateNameHash::RaiseRightHand); }
};

}  // namespace App::Sports
