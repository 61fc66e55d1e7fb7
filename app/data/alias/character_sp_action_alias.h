#pragma once

#include "app/data/alias/alias_table.h"

// clang-format off
#define CHARACTER_SP_ACTION_ALIAS_ROWS(ROW) \
    ROW(Ath10n_tav, 110) ROW(Ath10n_brg, 120) ROW(Ath10n_das, 130) \
    ROW(Ath10n_krn, 140) ROW(Ath10n_ste, 150) ROW(Ath10n_ost, 160) \
    ROW(Ath20n_tav, 210) ROW(Ath20n_brg, 220) ROW(Ath20n_das, 230) \
    ROW(Ath20n_krn, 240) ROW(Ath20n_ste, 250) ROW(Ath20n_ost, 260) \
    ROW(Ath40n_tav, 310) ROW(Ath40n_brg, 320) ROW(Ath40n_das, 330) \
    ROW(Ath40n_krn, 340) ROW(Ath40n_ste, 350) ROW(Ath40n_ost, 360) \
    ROW(Athhun_tav, 410) ROW(Athhun_brg, 420) ROW(Athhun_das, 430) \
    ROW(Athhun_krn, 440) ROW(Athhun_harlo, 450) ROW(Athhun_ost, 460) \
    ROW(Ath3sn_tav, 510) ROW(Ath3sn_cor, 520) ROW(Ath3sn_brg, 530) \
    ROW(Ath3sn_krn, 540) ROW(Ath3sn_mor, 550) ROW(Ath3sn_ost, 560) \
    ROW(Athljn_tav, 610) ROW(Athljn_cor, 620) ROW(Athljn_lisse, 630) \
    ROW(Athljn_jex, 640) ROW(Athljn_mor, 650) ROW(Athljn_ost, 660) \
    ROW(Athjan_tav, 710) ROW(Athjan_lisse, 720) ROW(Athjan_gra, 730) \
    ROW(Athjan_das, 740) ROW(Athjan_vor, 750) ROW(Athjan_ost, 760) \
    ROW(Athdin_tav, 810) ROW(Athdin_cor, 820) ROW(Athdin_brg, 830) \
    ROW(Athdin_gra, 840) ROW(Athdin_que, 850) ROW(Athdin_ost, 860) \
    ROW(Arcinn_tav, 910) ROW(Arcinn_cor, 920) ROW(Arcinn_lisse, 930) \
    ROW(Arcinn_jex, 940) ROW(Arcinn_vor, 950) ROW(Arcinn_ost, 960) \
    ROW(Shotrn_tav, 1010) ROW(Shotrn_gra, 1020) ROW(Shotrn_jex, 1030) \
    ROW(Shotrn_das, 1040) ROW(Shotrn_mor, 1050) ROW(Shotrn_ost, 1060) \
    ROW(Shotkn_tav, 1110) ROW(Shotkn_gra, 1120) ROW(Shotkn_jex, 1130) \
    ROW(Shotkn_das, 1140) ROW(Shotkn_mor, 1150) ROW(Shotkn_ost, 1160) \
    ROW(Aqudvn_tav, 1210) ROW(Aqudvn_cor, 1220) ROW(Aqudvn_brg, 1230) \
    ROW(Aqudvn_lisse, 1240) ROW(Aqudvn_mor, 1250) ROW(Aqudvn_ost, 1260) \
    ROW(Gymtrn_tav, 1310) ROW(Gymtrn_cor, 1320) ROW(Gymtrn_lisse, 1330) \
    ROW(Gymtrn_gra, 1340) ROW(Gymtrn_tes, 1350) ROW(Gymtrn_ost, 1360) \
    ROW(Cycbmn_tav, 1410) ROW(Cycbmn_gra, 1420) ROW(Cycbmn_das, 1430) \
    ROW(Cycbmn_krn, 1440) ROW(Cycbmn_ste, 1450) ROW(Cycbmn_ost, 1460) \
    ROW(Spocln_tav, 1510) ROW(Spocln_cor, 1520) ROW(Spocln_jex, 1530) \
    ROW(Spocln_krn, 1540) ROW(Spocln_tes, 1550) ROW(Spocln_ost, 1560) \
    ROW(Badsin_tav, 1610) ROW(Badsin_lisse, 1620) ROW(Badsin_jex, 1630) \
    ROW(Badsin_krn, 1640) ROW(Badsin_vor, 1650) ROW(Badsin_ost, 1660) \
    ROW(Tabsin_tav, 1710) ROW(Tabsin_cor, 1720) ROW(Tabsin_lisse, 1730) \
    ROW(Tabsin_krn, 1740) ROW(Tabsin_pim, 1750) ROW(Tabsin_ost, 1760) \
    ROW(Fenein_tav, 1810) ROW(Fenein_brg, 1820) ROW(Fenein_gra, 1830) \
    ROW(Fenein_jex, 1840) ROW(Fenein_taz, 1850) ROW(Fenein_ost, 1860) \
    ROW(Karinn_tav, 1910) ROW(Karinn_brg, 1920) ROW(Karinn_gra, 1930) \
    ROW(Karinn_das, 1940) ROW(Karinn_mor, 1950) ROW(Karinn_ost, 1960)
// clang-format on

/// The special actions, by sport and character: sports id * 100 + slot * 10.
ALIAS_TABLE(CharacterSpActionAlias, CHARACTER_SP_ACTION_ALIAS_ROWS, 1961)
