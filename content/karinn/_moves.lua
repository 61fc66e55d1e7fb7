-- The karate fighter's moves, from which both the motions and their timelines are made, so that a blow lands where
-- and when its clip shows it. Distances are centimetres of the standard figure, times seconds at speed 1. A fighter
-- faces +z in its own frame; `reach` is how far ahead of its root the striking sphere's front lies, `travel` how far
-- the root itself has gone by then.
local moves = {}

--- The blows. `hit` is the share of the clip in which the sphere is armed; `link` the share after which a queued
--- blow may cut in; `chain` the share in which the next blow of a chain is taken. `damage` and `block` are the
--- levels (0 normal, 1 smash, 3 special; 0 small, 1 medium, 2 large), `stun` the seconds of hit stun.
moves.attacks = {
  tav_karinn_atk_pch_00 = { seconds = 0.42, hit = { 0.30, 0.52 }, reach = 74, height = 105, travel = 10, limb = "punch",
    block = 0, stun = 0.12, blockStun = 0.12, recovery = 0.05, chain = { 0.25, 0.9 }, link = 0.62 },
  tav_karinn_atk_pch_10 = { seconds = 0.42, hit = { 0.30, 0.52 }, reach = 76, height = 110, travel = 12, limb = "punch",
    block = 0, stun = 0.12, blockStun = 0.12, recovery = 0.05, chain = { 0.25, 0.9 }, link = 0.62 },
  tav_karinn_atk_pch_20 = { seconds = 0.55, hit = { 0.34, 0.56 }, reach = 72, height = 125, travel = 16, limb = "punch",
    block = 1, stun = 0.2, blockStun = 0.2, recovery = 0.25, large = true, push = 2.4 },
  tav_karinn_atk_pch_31 = { seconds = 0.7, hit = { 0.38, 0.6 }, reach = 80, height = 108, travel = 26, limb = "punch",
    block = 2, stun = 0.3, blockStun = 0.3, recovery = 0.3, large = true },
  tav_karinn_atk_kck_00 = { seconds = 0.52, hit = { 0.34, 0.56 }, reach = 90, height = 70, travel = 6, limb = "kick",
    block = 0, stun = 0.14, blockStun = 0.14, recovery = 0.08, chain = { 0.28, 0.9 }, link = 0.66 },
  tav_karinn_atk_kck_10 = { seconds = 0.55, hit = { 0.36, 0.58 }, reach = 92, height = 95, travel = 8, limb = "kick",
    block = 0, stun = 0.14, blockStun = 0.14, recovery = 0.08, chain = { 0.28, 0.9 }, link = 0.66 },
  tav_karinn_atk_kck_20 = { seconds = 0.65, hit = { 0.38, 0.6 }, reach = 94, height = 130, travel = 10, limb = "kick",
    block = 1, stun = 0.22, blockStun = 0.22, recovery = 0.3, large = true, push = 2.4 },
  tav_karinn_atk_kck_31 = { seconds = 0.8, hit = { 0.4, 0.62 }, reach = 100, height = 115, travel = 24, limb = "kick",
    block = 2, stun = 0.5, blockStun = 0.32, recovery = 0.35, large = true },
  tav_karinn_atk_fnb_10 = { seconds = 1.5, hit = { 0.5, 0.72 }, reach = 104, height = 100, travel = 60, limb = "kick",
    block = 2, damage = 3, stun = 0.5, blockStun = 0.4, recovery = 0.4, large = true },
}

--- The grab: its sphere catches only the other's grab body, and the throw begins at `turn`.
moves.grab = { name = "tav_karinn_atk_thw_00", seconds = 0.6, hit = { 0.3, 0.55 }, reach = 68, height = 95, travel = 8,
  turn = 0.55 }

--- The states in which a fighter can be struck and grabbed.
moves.vulnerable = {
  "tav_karinn_khn_00_00_loop", "tav_karinn_grd_00_00_loop", "tav_karinn_chg_00_01_loop", "tav_karinn_stp_b_00",
  "tav_karinn_stp_f_00", "tav_karinn_wlk_b_00", "tav_karinn_wlk_b_01_loop", "tav_karinn_wlk_f_00",
  "tav_karinn_wlk_f_01_loop", "tav_karinn_dmg_00_f", "tav_karinn_dmg_01_f", "tav_karinn_atk_fnb_20_loop",
  "tav_karinn_grd_00_f", "tav_karinn_grd_01_f", "tav_karinn_grd_10_f", "tav_karinn_grd_11_f", "tav_karinn_grd_20_f",
  "tav_karinn_grd_21_f", "tav_karinn_atk_thw_00",
}
for name in pairs(moves.attacks) do moves.vulnerable[#moves.vulnerable + 1] = name end
table.sort(moves.vulnerable)

--- How far the steps and walks carry the root, and in what time.
moves.travels = {
  tav_karinn_stp_f_00 = { seconds = 0.34, travel = 42 },
  tav_karinn_stp_b_00 = { seconds = 0.34, travel = -42 },
  tav_karinn_wlk_f_00 = { seconds = 0.2, travel = 14 },
  tav_karinn_wlk_b_00 = { seconds = 0.2, travel = -10 },
}
moves.walk = { seconds = 0.6, forward = 60, back = -42 }

--- The body, for the hurt capsules: its radius, and its height.
moves.body = { radius = 26, height = 150, grab = 30 }

--- The knock-away of a smash, in units a second, and how the thrown fall.
moves.smash = { speed = 0.28, from = 0.08, to = 0.55 }

return moves
