#pragma once

#include "app/data/alias/alias_table.h"

// clang-format off
#define CHARACTER_ALIAS_ROWS(ROW) \
    ROW(Tavrin, 1) \
    ROW(Corvy, 2) \
    ROW(Brugo, 3) \
    ROW(Lisse, 4) \
    ROW(Gravon, 5) \
    ROW(Jexon, 6) \
    ROW(Dastro, 7) \
    ROW(Korrin, 8) \
    ROW(Vorlune, 9) \
    ROW(Quenth, 10) \
    ROW(Pimbo, 11) \
    ROW(Yselle, 12) \
    ROW(Mordax, 13) \
    ROW(Stelvix, 14) \
    ROW(Harlo, 15) \
    ROW(Tessaly, 16) \
    ROW(Tazzle, 17) \
    ROW(Glimbo, 18) \
    ROW(Squonk, 19) \
    ROW(Wendle, 20) \
    ROW(Nibbit, 21) \
    ROW(Tovvit, 22) \
    ROW(Oddrin, 23) \
    ROW(Ostrel, 24)
// clang-format on

/// The cast.
ALIAS_TABLE(CharacterAlias, CHARACTER_ALIAS_ROWS, 25)
