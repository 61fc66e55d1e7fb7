/*
 * Holds the animation state names of the high dive as string views of literals, which stay valid
 * for the whole run and need no owner.
 */
#pragma once

namespace App::Sports::Aqudvn::AnimationStateName {

inline constexpr std::string_view WALK_LOOP = "tav_aqudud_wlk_00_00_loop";
inline constexpr std::string_view WAIT_CONNECT = "tav_aqudud_chk_00_00";
inline constexpr std::string_view WAIT_LOOP = "tav_aqudud_chk_00_01_loop";
inline constexpr std::string_view JUMP_START = "tav_aqudud_jmp_00_00";
inline constexpr std::string_view JUMP_LOOP = "tav_aqudud_jmp_01_00_loop";
/// The tuck spin.
inline constexpr std::string_view KAKAE_LOOP = "tav_aqudud_jmp_02_00_loop";
inline constexpr std::string_view DIVE_LOOP = "tav_aqudud_waz_01_00_loop_Q1";
inline constexpr std::string_view SWIM_LOOP = "tav_aqudud_khn_00_11_loop";
/// The extra jump.
inline constexpr std::string_view SP_LOOP = "tav_aqudud_ata_00_01_loop";
inline constexpr std::string_view DAMAGE_LOOP = "tav_aqudud_dmg_00_00_loop";
// Its prefix is "tav_athtjn", not the "tav_aqudud" of the other states, so it cannot be built from
// theirs.
inline constexpr std::string_view LANDING = "tav_athtjn_chk_01_00";

}  // namespace App::Sports::Aqudvn::AnimationStateName
