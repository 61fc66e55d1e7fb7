#pragma once

#include "app/data/alias/alias_table.h"

// clang-format off
#define LANGUAGE_CODE_ALIAS_ROWS(ROW) \
    ROW(JPN, 1) \
    ROW(ENG, 2) \
    ROW(FRA, 3) \
    ROW(ITA, 4) \
    ROW(DEU, 5) \
    ROW(SPA, 6) \
    ROW(POR, 7) \
    ROW(ZHO, 8) \
    ROW(CHI, 9) \
    ROW(KOR, 10) \
    ROW(RUS, 11) \
    ROW(NLD, 12)
// clang-format on

/// The languages. ZHO is Chinese in traditional script, CHI in simplified script.
ALIAS_TABLE(LanguageCodeAlias, LANGUAGE_CODE_ALIAS_ROWS, 13)
