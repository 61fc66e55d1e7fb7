/*
 * Gives compile-time ids for PlaySe, each the SeAlias::Id member of the same name with SE_ in
 * front, so the values stay in the alias table and a name that is missing there fails to compile.
 */
#pragma once

#include "app/data/alias/se_alias.h"

/// Short names for the effects that many screens share. Any other is played by its `SeAlias::Id`.
namespace App::Se {

// With inline, all source files that include this header share one object for each constant.
inline constexpr auto SYSTEM_RING = SeAlias::Id::SE_SYSTEM_RING;
inline constexpr auto SYSTEM_OK = SeAlias::Id::SE_SYSTEM_OK;
inline constexpr auto SYSTEM_CANCEL = SeAlias::Id::SE_SYSTEM_CANCEL;
inline constexpr auto SYSTEM_WINDOW_OPEN = SeAlias::Id::SE_SYSTEM_WINDOW_OPEN;
inline constexpr auto SYSTEM_WINDOW_CLOSE = SeAlias::Id::SE_SYSTEM_WINDOW_CLOSE;
inline constexpr auto SYSTEM_CATEGORYSELECT = SeAlias::Id::SE_SYSTEM_CATEGORYSELECT;
inline constexpr auto SYSTEM_GOOD = SeAlias::Id::SE_SYSTEM_GOOD;
inline constexpr auto SYSTEM_GREAT = SeAlias::Id::SE_SYSTEM_GREAT;
inline constexpr auto SYSTEM_PERFECT = SeAlias::Id::SE_SYSTEM_PERFECT;
inline constexpr auto SYSTEM_MISS = SeAlias::Id::SE_SYSTEM_MISS;
inline constexpr auto SYSTEM_SP_GET = SeAlias::Id::SE_SYSTEM_SP_GET;
inline constexpr auto SYSTEM_PERSONALBEST = SeAlias::Id::SE_SYSTEM_PERSONALBEST;
// An effect sounds only while the sheet named in its row is loaded, and se_system is the only
// effect sheet among the resident ones.
inline constexpr auto RESULT_CLEARSOUND = SeAlias::Id::SE_RESULT_CLEARSOUND;
inline constexpr auto RESULT_FAILEDSOUND = SeAlias::Id::SE_RESULT_FAILEDSOUND;
inline constexpr auto RESULT_COUNTUP = SeAlias::Id::SE_RESULT_COUNTUP;
inline constexpr auto QUEST_CMN_CLEAR = SeAlias::Id::SE_QUEST_CMN_CLEAR;
inline constexpr auto QUEST_CMN_FAILED = SeAlias::Id::SE_QUEST_CMN_FAILED;
inline constexpr auto QUEST_CMN_START = SeAlias::Id::SE_QUEST_CMN_START;
inline constexpr auto QUEST_CMN_COUNTDOWN = SeAlias::Id::SE_QUEST_CMN_COUNTDOWN;

}  // namespace App::Se
