#pragma once

#include "app/data/alias/alias_table.h"

// clang-format off
#define AREA_ALIAS_ROWS(ROW) \
    ROW(Dunmarrow, 1) \
    ROW(Halvessa, 2) \
    ROW(Kestwick, 3) \
    ROW(Orvalle, 4) \
    ROW(Pennrath, 5) \
    ROW(Corlinde, 6) \
    ROW(Umbrevale, 7) \
    ROW(Exception, 10)
// clang-format on

/// The areas of the home map. Exception holds the stages that are on no map.
ALIAS_TABLE(AreaAlias, AREA_ALIAS_ROWS, 11)
