#pragma once

#include "app/sports/common/character/referee_glimbo.h"

namespace App::Sports::Karinn::NonPlayer {

/// The referee robot on his bridge over the mat: it drifts towards the fighters' midpoint and raises a hand at a
/// knock-down.
class KarinnReferee : public RefereeGlimbo {
    REFLECT(KarinnReferee, RefereeGlimbo)

public:
    static Task Create(Callback<Ref<KarinnReferee>> onCreated);
    /// Closes 5% of the gap to the fighters' midpoint along x.
    static float MoveBetweenPlayers(float x, float x0, float x1) { return std::lerp(x, (x0 + x1) * 0.5f, 0.05f); }

private:
    void OnCharacterUpdate() override;
};

}  // namespace App::Sports::Karinn::NonPlayer
