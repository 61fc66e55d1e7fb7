/*
 * Gives each fencing clip a compile-time hash, so code can name a state by an int instead of a
 * string. FeneinPlayer maps its own states to these values and also uses them as keys for clip
 * speed, cross-fade time and frame count. The text must match the state's name in the animator
 * controller exactly: a misspelt name still compiles and simply yields a different hash.
 */
#pragma once

#include "engine/animation/animator_controller.h"

namespace App::Sports::Fenein::Player {

/// The animation states that a fencer plays, by the hash of their names. Every character's controller has them all;
/// the win and the loss are the duel clips that badminton and karate share.
namespace AnimationStateName {
inline constexpr int READY_LOOP = Engine::StateHash("tav_fenein_khn_00_00_loop");
inline constexpr int READY_SET = Engine::StateHash("tav_fenein_khn_00_01");
inline constexpr int WAIT_LOOP = Engine::StateHash("tav_fenein_khn_01_00_loop");
inline constexpr int FORWARD_LOOP = Engine::StateHash("tav_fenein_mov_01_00_loop");
inline constexpr int BACK_LOOP = Engine::StateHash("tav_fenein_mov_01_01_loop");
inline constexpr int FORWARD_STEP = Engine::StateHash("tav_fenein_mov_03_00");
inline constexpr int BACK_STEP = Engine::StateHash("tav_fenein_mov_03_01");
inline constexpr int ATTACK_HIGH = Engine::StateHash("tav_fenein_atk_01_00");
inline constexpr int ATTACK_LOW = Engine::StateHash("tav_fenein_atk_01_01");
inline constexpr int ATTACK_JUMP = Engine::StateHash("tav_fenein_atk_01_02");
// Played for three fencer states, Charge, AttackHighCharge and AttackJumpCharge, so a test for
// this clip alone cannot tell them apart.
inline constexpr int CHARGE = Engine::StateHash("tav_fenein_sps_00_01");
inline constexpr int CHARGE_LOOP = Engine::StateHash("tav_fenein_sps_00_02_loop");
inline constexpr int REPOST = Engine::StateHash("tav_fenein_sps_00_06");
inline constexpr int GUARD = Engine::StateHash("tav_fenein_grd_01_00_loop");
inline constexpr int BALANCE_BREAK = Engine::StateHash("tav_fenein_dmg_01_01");
inline constexpr int CLASH = Engine::StateHash("tav_fenein_dmg_01_02");
inline constexpr int DOWN = Engine::StateHash("tav_fenein_dmg_03_00");
inline constexpr int DOWN_LOOP = Engine::StateHash("tav_fenein_dmg_03_01_loop");
inline constexpr int HAPPY = Engine::StateHash("tav_badsin_win_00_00");
inline constexpr int HAPPY_LOOP = Engine::StateHash("tav_badsin_win_00_01_loop");
inline constexpr int SAD = Engine::StateHash("tav_badsin_los_00_00");
inline constexpr int SAD_LOOP = Engine::StateHash("tav_badsin_los_00_01_loop");
// Shared by GuardBreak and DamageHigh, just as FAILED_GUARD serves both FailedGuard and DamageLow;
// retiming the clip affects both states.
inline constexpr int DAMAGE_HIGH = Engine::StateHash("tav_fenein_dmg_01_00");
inline constexpr int FAILED_GUARD = Engine::StateHash("tav_fenein_dmg_02_00");
inline constexpr int PRAD = Engine::StateHash("tav_fenein_prd_01_00");
}  // namespace AnimationStateName

}  // namespace App::Sports::Fenein::Player
