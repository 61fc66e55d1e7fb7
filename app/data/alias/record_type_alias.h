#pragma once

#include "app/data/alias/alias_table.h"

// clang-format off
#define RECORD_TYPE_ALIAS_ROWS(ROW) \
    ROW(TimeType_XX_XXX, 1) \
    ROW(TimeType_XX_XX_XXX, 2) \
    ROW(PointType_XXX, 3) \
    ROW(PointType_XX_XX, 4) \
    ROW(PointType_XX_XXX, 5) \
    ROW(PointType_XXX_XX, 6) \
    ROW(PointType_XXX_XXX, 7) \
    ROW(DistanceType_XX_XX, 8) \
    ROW(DistanceType_XX_XX_XXX, 9)
// clang-format on

/// The formats in which results are stored and shown.
ALIAS_TABLE(RecordTypeAlias, RECORD_TYPE_ALIAS_ROWS, 10)
