#pragma once

#include "app/data/alias/alias_table.h"

// clang-format off
#define SPORTS_ALIAS_ROWS(ROW) \
    ROW(Ath10n, 1) \
    ROW(Ath20n, 2) \
    ROW(Ath40n, 3) \
    ROW(Athhun, 4) \
    ROW(Ath3sn, 5) \
    ROW(Athljn, 6) \
    ROW(Athjan, 7) \
    ROW(Athdin, 8) \
    ROW(Arcinn, 9) \
    ROW(Shotrn, 10) \
    ROW(Shotkn, 11) \
    ROW(Aqudvn, 12) \
    ROW(Gymtrn, 13) \
    ROW(Cycbmn, 14) \
    ROW(Spocln, 15) \
    ROW(Badsin, 16) \
    ROW(Tabsin, 17) \
    ROW(Fenein, 18) \
    ROW(Karinn, 19)
// clang-format on

/// The sports events.
ALIAS_TABLE(SportsAlias, SPORTS_ALIAS_ROWS, 20)
