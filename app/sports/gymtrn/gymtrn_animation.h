/*
 * Holds the gymnast's animation state names as compile-time constants, some for fixed moments of
 * the routine and a table for the moves of a plan. The table is indexed by number, so its order is
 * part of its meaning: inserting or moving an entry changes the motion of the values after it.
 */
#pragma once

namespace App::Sports::Gymtrn::AnimationStateName {

inline constexpr std::string_view WAIT_LOOP = "tav_gymtin_khn_00_00_loop";
inline constexpr std::string_view TAKE_OFF = "tav_gymtin_jmp_00_00";
// The same name as entry 0 of the table below, so a change to one probably concerns the other. The
// other constants here do not occur in the table.
inline constexpr std::string_view RISING_LOOP = "tav_gymtin_jmp_01_00_loop";
inline constexpr std::string_view FLIGHT = "tav_gymtin_jmp_01_02";
inline constexpr std::string_view FALL_LOOP = "tav_gymtin_str_03_00_loop";
inline constexpr std::string_view FINISH = "tav_gymtin_chk_00_00";
inline constexpr std::string_view FINISH_LOOP = "tav_gymtin_chk_00_01_loop";

/// The motions of `ActionList`, by its values.
inline constexpr std::array<std::string_view, 24> s_NameList{
    "tav_gymtin_jmp_01_00_loop",   "tav_gymtin_jmp_01_10",           "tav_gymtin_jmp_01_00_loop_spin",
    "tav_gymtin_jmp_01_11",        "tav_gymtin_jmp_01_11_l",         "tav_gymtin_jmp_01_03_loop",
    "tav_gymtin_jmp_01_03_loop_l", "tav_gymtin_jmp_01_12",           "tav_gymtin_jmp_03_00_loop_spin",
    "tav_gymtin_jmp_01_13",        "tav_gymtin_jmp_01_13_l",         "tav_gymtin_jmp_02_00_loop",
    "tav_gymtin_jmp_03_00_loop",   "tav_gymtin_jmp_03_02",           "tav_gymtin_jmp_03_03_loop",
    "tav_gymtin_jmp_03_03_loop_l", "tav_gymtin_jmp_03_03_loop_spin", "tav_gymtin_jmp_03_03_loop_l_spin",
    "tav_gymtin_jmp_03_10",        "tav_gymtin_jmp_03_11",           "tav_gymtin_jmp_03_11_l",
    "tav_gymtin_jmp_03_12",        "tav_gymtin_jmp_03_13",           "tav_gymtin_jmp_03_13_l",
};

}  // namespace App::Sports::Gymtrn::AnimationStateName
