/*
 * Hashes the names of the animator's states at compile time, so that the rest of the game can
 * start and compare states as plain integers. Each name is a string literal that has to match the
 * controller's state letter for letter: a misspelt one still compiles and merely yields another
 * number. The constants are also gathered in one array whose positions carry meaning, so a new
 * state needs its constant, its place in the array, the array's size and the matching field of the
 * speed record changed together.
 */
#pragma once

#include "engine/animation/animator_controller.h"

namespace App::Sports::Karinn::Player {

/// The fighter's animation states, each the controller's hash of the state's name. Every character's controller
/// names its states alike.
namespace AnimationStateName {
inline constexpr int SpecialAttack = StateHash("tav_karinn_atk_fnb_10");
inline constexpr int AttackKick0 = StateHash("tav_karinn_atk_kck_00");
inline constexpr int AttackKick1 = StateHash("tav_karinn_atk_kck_10");
inline constexpr int AttackKick2 = StateHash("tav_karinn_atk_kck_20");
// The strongest kick ends in 31 and not 30, as does the punch, so these names cannot be worked out
// by counting on from the lighter blows.
inline constexpr int AttackKickKiwami = StateHash("tav_karinn_atk_kck_31");
inline constexpr int AttackPunch0 = StateHash("tav_karinn_atk_pch_00");
inline constexpr int AttackPunch1 = StateHash("tav_karinn_atk_pch_10");
inline constexpr int AttackPunch2 = StateHash("tav_karinn_atk_pch_20");
inline constexpr int AttackPunchKiwami = StateHash("tav_karinn_atk_pch_31");
inline constexpr int BreakGrab = StateHash("tav_karinn_atk_thw_00");
inline constexpr int BreakAttack = StateHash("tav_karinn_atk_thw_10");
inline constexpr int BreakDamage = StateHash("tav_karinn_atk_thw_20");
// In the four hit reactions the first digit tells normal (0) from smash (1) and the second upper
// (0) from middle (1): 11 is a smash to the middle.
inline constexpr int DamageUpper = StateHash("tav_karinn_dmg_00_f");
inline constexpr int DamageMiddle = StateHash("tav_karinn_dmg_01_f");
inline constexpr int DamageSmashUpper = StateHash("tav_karinn_dmg_10_f");
inline constexpr int DamageSmashMiddle = StateHash("tav_karinn_dmg_11_f");
inline constexpr int DamageKnockdownLoop = StateHash("tav_karinn_dmg_dwn_00_loop");
inline constexpr int DamageSpecialStun = StateHash("tav_karinn_atk_fnb_20_loop");
inline constexpr int DamageSpecialAttack = StateHash("tav_karinn_atk_fnb_30");
inline constexpr int PreGameStandingLoop = StateHash("tav_karinn_eve_01_00_loop");
inline constexpr int PreGameStance = StateHash("tav_karinn_eve_01_01");
inline constexpr int PreGameBow = StateHash("tav_karinn_eve_04_00");
// The blocks are numbered the same way, with a third strength: 21 is the Kiwami block of a middle
// blow.
inline constexpr int BlockUpper0 = StateHash("tav_karinn_grd_00_f");
inline constexpr int BlockMiddle0 = StateHash("tav_karinn_grd_01_f");
inline constexpr int BlockUpper1 = StateHash("tav_karinn_grd_10_f");
inline constexpr int BlockMiddle1 = StateHash("tav_karinn_grd_11_f");
inline constexpr int BlockUpperKiwami = StateHash("tav_karinn_grd_20_f");
inline constexpr int BlockMiddleKiwami = StateHash("tav_karinn_grd_21_f");
inline constexpr int StandingLoop = StateHash("tav_karinn_khn_00_00_loop");
// KarinnPlayer::OnPlayerUpdate compares the current state with this hash and gives animator layer
// 2 its weight only on a match.
inline constexpr int BlockStandingLoop = StateHash("tav_karinn_grd_00_00_loop");
inline constexpr int ChargingLoop = StateHash("tav_karinn_chg_00_01_loop");
inline constexpr int StepBack = StateHash("tav_karinn_stp_b_00");
inline constexpr int StepForward = StateHash("tav_karinn_stp_f_00");
inline constexpr int WalkBack = StateHash("tav_karinn_wlk_b_00");
/// Reached by the controller's own transitions from the walk's start.
inline constexpr int WalkBackLoop = StateHash("tav_karinn_wlk_b_01_loop");
inline constexpr int WalkForward = StateHash("tav_karinn_wlk_f_00");
inline constexpr int WalkForwardLoop = StateHash("tav_karinn_wlk_f_01_loop");
/// The result's states are named as badminton's.
inline constexpr int ResultWin = StateHash("tav_badsin_win_00_00");
// As with the walks, the name ending in 00 is the entry and the one ending in 01_loop is what is
// held after it.
inline constexpr int ResultWinLoop = StateHash("tav_badsin_win_00_01_loop");
inline constexpr int ResultLose = StateHash("tav_badsin_los_00_00");
inline constexpr int ResultLoseLoop = StateHash("tav_badsin_los_00_01_loop");

/// All 41, in the order of the speed record's fields.
inline constexpr std::array<int, 41> All{
    SpecialAttack,       AttackKick0,       AttackKick1,         AttackKick2,
    AttackKickKiwami,    AttackPunch0,      AttackPunch1,        AttackPunch2,
    AttackPunchKiwami,   BreakGrab,         BreakAttack,         BreakDamage,
    DamageUpper,         DamageMiddle,      DamageSmashUpper,    DamageSmashMiddle,
    DamageKnockdownLoop, DamageSpecialStun, DamageSpecialAttack, PreGameStandingLoop,
    PreGameStance,       PreGameBow,        BlockUpper0,         BlockMiddle0,
    BlockUpper1,         BlockMiddle1,      BlockUpperKiwami,    BlockMiddleKiwami,
    StandingLoop,        BlockStandingLoop, ChargingLoop,        StepBack,
    StepForward,         WalkBack,          WalkBackLoop,        WalkForward,
    WalkForwardLoop,     ResultWin,         ResultWinLoop,       ResultLose,
    ResultLoseLoop};
}  // namespace AnimationStateName

}  // namespace App::Sports::Karinn::Player
