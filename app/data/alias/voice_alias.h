#pragma once

#include "app/data/alias/alias_table.h"

// clang-format off
#define VOICE_ALIAS_ROWS(ROW) \
    ROW(ACTION01, 1010) \
    ROW(ACTION02, 1020) \
    ROW(ACTION03, 1030) \
    ROW(ACTION04, 1040) \
    ROW(ACTION05, 1050) \
    ROW(DAMAGE01, 1060) \
    ROW(DAMAGE02, 1070) \
    ROW(DAMAGE03, 1080) \
    ROW(CHARGE, 1090) \
    ROW(POWERUP, 1100) \
    ROW(SPACTION1, 1110) \
    ROW(SPACTION2, 1120) \
    ROW(DASH01, 1130) \
    ROW(DASH02, 1140) \
    ROW(SUCCESS01, 1150) \
    ROW(SUCCESS02, 1160) \
    ROW(SUCCESS03, 1170) \
    ROW(MISS01, 1180) \
    ROW(MISS02, 1190) \
    ROW(MISS03, 1200) \
    ROW(RESULT01, 1210) \
    ROW(RESULT02, 1220) \
    ROW(RESULT03, 1230) \
    ROW(OK, 1240) \
    ROW(STORY01, 1250) \
    ROW(STORY02, 1260) \
    ROW(STORY03, 1270) \
    ROW(STORY04, 1280) \
    ROW(STORY05, 1290) \
    ROW(STORY06, 1300) \
    ROW(STORY07, 1310) \
    ROW(STORY08, 1320) \
    ROW(STORY09, 1330) \
    ROW(STORY10, 1340) \
    ROW(STORY11, 1350) \
    ROW(STORY12, 1360) \
    ROW(SPECIAL1, 1370) \
    ROW(SPECIAL2, 1380)
// clang-format on

/// The situations in which a character may speak.
ALIAS_TABLE(VoiceAlias, VOICE_ALIAS_ROWS, 1381)
