#pragma once

#include "app/sports/badsin/badsin_constants.h"
#include "engine/animation/animator_controller.h"
#include "framework/animation/animator_simple.h"

namespace App::Sports::Badsin {

class BadsinParameter;

/// The animation states that a badminton player plays, by the hash of their names. Every character's controller has
/// them all.
namespace AnimationStateName {
inline constexpr int WAIT_LOOP_CENTER = Engine::StateHash("tav_badsin_khn_00_00_loop");
inline constexpr int RUN_LOOP = Engine::StateHash("tav_allcmn_run_00_00_loop");
inline constexpr int STEP_LOOP_BACK = Engine::StateHash("tav_badsin_mov_01_00_loop");
inline constexpr int STEP_LOOP_RIGHT = Engine::StateHash("tav_badsin_mov_02_00_loop");
inline constexpr int STEP_LOOP_LEFT = Engine::StateHash("tav_badsin_mov_03_00_loop");
inline constexpr int SERVE_LOOP = Engine::StateHash("tav_badsin_srv_00_00_loop");
inline constexpr int SERVE_SHOT = Engine::StateHash("tav_badsin_srv_01_00");
inline constexpr int SHOT_HIGH_CENTER = Engine::StateHash("tav_badsin_nsu_00_00");
inline constexpr int SHOT_HIGH_RIGHT = Engine::StateHash("tav_badsin_nsu_01_00");
inline constexpr int SHOT_HIGH_LEFT = Engine::StateHash("tav_badsin_nsu_02_00");
inline constexpr int SHOT_MID_CENTER = Engine::StateHash("tav_badsin_nss_00_00");
inline constexpr int SHOT_MID_RIGHT = Engine::StateHash("tav_badsin_nss_01_00");
inline constexpr int SHOT_MID_LEFT = Engine::StateHash("tav_badsin_nss_02_00");
inline constexpr int SHOT_LOW_CENTER = Engine::StateHash("tav_badsin_nsd_00_00");
inline constexpr int SHOT_LOW_RIGHT = Engine::StateHash("tav_badsin_nsd_01_00");
inline constexpr int SHOT_LOW_LEFT = Engine::StateHash("tav_badsin_nsd_02_00");
inline constexpr int SHOT_BACK_HIGH_CENTER = Engine::StateHash("tav_badsin_bsu_00_00");
inline constexpr int SHOT_BACK_HIGH_RIGHT = Engine::StateHash("tav_badsin_bsu_01_00");
inline constexpr int SHOT_BACK_HIGH_LEFT = Engine::StateHash("tav_badsin_bsu_02_00");
inline constexpr int SHOT_BACK_MID_CENTER = Engine::StateHash("tav_badsin_bss_00_00");
inline constexpr int SHOT_BACK_MID_RIGHT = Engine::StateHash("tav_badsin_bss_01_00");
inline constexpr int SHOT_BACK_MID_LEFT = Engine::StateHash("tav_badsin_bss_02_00");
inline constexpr int SHOT_BACK_LOW_CENTER = Engine::StateHash("tav_badsin_bsd_00_00");
inline constexpr int SHOT_BACK_LOW_RIGHT = Engine::StateHash("tav_badsin_bsd_01_00");
inline constexpr int SHOT_BACK_LOW_LEFT = Engine::StateHash("tav_badsin_bsd_02_00");
inline constexpr int JAMP_UP = Engine::StateHash("tav_badsin_jsc_01_00");
inline constexpr int JAMP_UP_LOOP = Engine::StateHash("tav_badsin_jsc_02_00_loop");
inline constexpr int JAMP_SMASH = Engine::StateHash("tav_badsin_jsc_03_00");
inline constexpr int JAMP_DOWN_LOOP = Engine::StateHash("tav_badsin_jsc_04_00_loop");
inline constexpr int JAMP_LANDING = Engine::StateHash("tav_badsin_jsc_05_00");
inline constexpr int WIN = Engine::StateHash("tav_badsin_win_00_00");
inline constexpr int WIN_LOOP = Engine::StateHash("tav_badsin_win_00_01_loop");
inline constexpr int LOSE = Engine::StateHash("tav_badsin_los_00_00");
inline constexpr int LOSE_LOOP = Engine::StateHash("tav_badsin_los_00_01_loop");
}  // namespace AnimationStateName

/// Where and when a stroke meets the shuttle: the frame at 60 fps from the state's start, and the racket's point
/// relative to the player in its unturned frame (x right, y up, z forward), in world units.
struct PlayerAnimationHitTiming {
    /// -1 for a state without a timing.
    int frame = -1;
    Vec3 localPosition{0};

    float ToHitTime() const { return float(frame) / 60.0f; }
};

/// The hit timings of the twenty timed states, one table for every character and one for Vorlune's longer reach.
struct BadsinPlayerAnimationPresetData {
    static constexpr int RowCount = 20;

    /// The row of a state, -1 for none.
    static int ToIndex(int stateHash);
    /// The jump smash adds the character's smash zone offset unless `ignoreOffset`.
    static PlayerAnimationHitTiming GetTiming(CharacterAlias::Id who, int stateHash, const BadsinParameter& parameter,
                                              bool ignoreOffset = false);
};

}  // namespace App::Sports::Badsin

namespace App::Sports::Badsin {

/// A development aid: follows a declared stroke to its hit frame and works out where the racket meets the shuttle.
class BadsinPlayerAnimationVisualizer : public Component {
    REFLECT(BadsinPlayerAnimationVisualizer, Component, FIELDS(lastDeclaredStateHash))

public:
    CharacterAlias::Id characterId = CharacterAlias::Id::None;
    Fwk::AnimatorSimple animatorController;
    int lastDeclaredStateHash = -1;
    /// Where the racket was at the last hit frame passed, in world units.
    Vec3 hitPoint() const { return m_HitPoint; }

private:
    void OnUpdate() override;

    Vec3 m_HitPoint{0};
};

}  // namespace App::Sports::Badsin
