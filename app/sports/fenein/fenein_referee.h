#pragma once

#include "app/sports/common/character/referee_glimbo.h"

namespace App::Sports::Fenein::NonPlayer {

/// The referee behind the piste, who keeps to the midpoint of the two fencers unless frozen.
class FeneinReferee : public RefereeGlimbo {
    REFLECT(FeneinReferee, RefereeGlimbo, FIELDS(m_Freeze))

public:
    static constexpr std::string_view modelFilePath = "Prefabs/Characters/chr_glimbo_l";
    static constexpr std::string_view animationFilePath = "Prefabs/Characters/Animators/Npc/npc_gli_animation";

    /// Makes the referee at its place behind the piste, facing the cameras.
    static Task Create(Callback<Ref<FeneinReferee>> onCreated);

    /// At once to the fencers' midpoint along the piste.
    void ResetPositionX();
    void SetFreeze(bool freeze) { m_Freeze = freeze; }

private:
    /// Closes this share of the gap to the midpoint each frame.
    static constexpr float FOLLOW_RATE = 0.05f;

    void OnCharacterUpdate() override;
    void MoveBetweenPlayers();
    float MidpointX() const;

    Ref<Transform> m_CachedTransform;
    bool m_Freeze = false;
};

}  // namespace App::Sports::Fenein::NonPlayer
