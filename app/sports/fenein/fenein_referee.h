#pragma once

#include "app/sports/common/character/referee_glimbo.h"

namespace App::Sports::Fenein::NonPlayer {

/// The referee behind the piste. While the fencers keep their distance the play shot sees him behind their midpoint;
/// as they close in he steps aside past the computer's back, so that it never sees him between them. He faces the
/// play shot when he stands.
class FeneinReferee : public RefereeGlimbo {
    REFLECT(FeneinReferee, RefereeGlimbo, FIELDS(m_Freeze))

public:
    static constexpr std::string_view modelFilePath = "Prefabs/Characters/chr_glimbo_l";
    static constexpr std::string_view animationFilePath = "Prefabs/Characters/Animators/Npc/npc_gli_animation";

    /// Makes the referee at its place behind the piste, facing the play shot.
    static Task Create(Callback<Ref<FeneinReferee>> onCreated);

    /// At once to his place along the piste.
    void ResetPositionX();
    void SetFreeze(bool freeze) { m_Freeze = freeze; }
    bool moving() const { return m_Gait != Gait::Stand; }

private:
    /// Closes this share of the gap to his place each 60th of a second: quickly enough to be clear of a lunge from the
    /// en-garde lines before it lands.
    static constexpr float FOLLOW_RATE = 0.2f;
    /// Between these distances of the fencers he goes from their midpoint to his place aside.
    static constexpr float CLOSING_FROM = 0.38f;
    static constexpr float CLOSED_AT = 0.32f;
    /// How far past the computer's body he stands when aside: far enough that the play shot, which looks along the
    /// piste, leaves him out of the picture at a touch.
    static constexpr float ASIDE = 0.45f;
    /// He walks above the first speed and stands again below the second, in units a second.
    static constexpr float WALK_FROM = 0.03f;
    static constexpr float STAND_BELOW = 0.015f;
    /// Above this speed he runs.
    static constexpr float RUN_FROM = 0.12f;
    /// The speeds at which the walk and the run clips go at their own pace, for his size.
    static constexpr float WALK_CLIP_SPEED = 0.06f;
    static constexpr float RUN_CLIP_SPEED = 0.26f;
    /// The share of his turn to face where he goes, or the cameras, that he makes each frame.
    static constexpr float TURN_RATE = 0.25f;

    enum class Gait { Stand, Walk, Run };

    void OnCharacterUpdate() override;
    void FollowFencers();
    /// Walks or runs, turned the way he goes, while he moves; stands facing the cameras when still.
    void Move(float step, float delta);
    float PlaceX() const;
    /// The way the play shot looks across the floor; straight ahead, +z, before it is made.
    Vec3 SightLine() const;
    /// Facing the play shot, in degrees about the up axis.
    float FacingYaw() const;

    Ref<Transform> m_CachedTransform;
    bool m_Freeze = false;
    Gait m_Gait = Gait::Stand;
};

}  // namespace App::Sports::Fenein::NonPlayer
