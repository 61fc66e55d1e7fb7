-- The effects of the map, the results and the quests.
local C = require("lib.theme").color
local E = require "effects._families"

local emit = E.emitters
local LEAVES = E.LEAVES

return E.catalog {
  -- The home map and the results
  ef_ui_home_stageclear00 = E.sparkle{ ui = true, scale = 1.2, with = emit.confetti() },
  ef_ui_home_stageclear_mordax00 = E.explosion{ color = C.turf, ui = true, scale = 1.1 },
  ef_ui_home_stageclear_tessaly00 = E.explosion{ color = C.bronze, ui = true, scale = 1.1 },
  ef_ui_home_stageclear_vorlune00 = E.explosion{ color = C.sky, ui = true, scale = 1.1 },
  ef_ui_home_stagenew_mordax00 = E.pulse{ color = C.turf, ui = true, scale = 0.7, with = emit.cogs() },
  ef_ui_home_stagenew_tessaly00 = E.pulse{ color = C.bronze, ui = true, scale = 0.7, with = emit.sparkle(C.mint) },
  ef_ui_home_stagenew_vorlune00 = E.pulse{ color = C.sky, ui = true, scale = 0.7, with = emit.sparkle(C.paper) },
  ef_ui_home_seableeze00 = E.breeze{ ui = true },
  ef_ui_result_goldmedal00 = E.pulse{ ui = true, scale = 0.6, with = {
    { "twinkle", rate = 7, life = 0.7, size = { 0.022, 0.042 }, radius = 0.035, color = { C.white, C.saffron }, sizes = E.POP } } },

  -- Puzzle quests
  ef_ui_quest_cardmatch00 = E.sparkle{ ui = true, scale = 0.7 },
  ef_ui_quest_congratulations00 = E.confetti{ ui = true, scale = 1.5, amount = 1.5, position = { 0, -120, 0 } },

  -- Jump-hopper quest: its climbers stand some twenty times an athlete's height above the clouds' column.
  ef_quest_chr_footdust_cloud00 = E.landing{ color = C.white, scale = 15, amount = 1.5, with = emit.sparkle(C.saffron) },
  ef_quest_chr_footdust_cloud01 = E.landing{ color = C.mist, scale = 16, amount = 1.5, with = emit.sparkle(C.paper) },
  ef_quest_chr_intocloud00 = E.debris{ color = C.white, scale = 10 },
  ef_quest_chr_intocloud01 = E.debris{ color = C.mist, scale = 13 },
  ef_quest_chr_damage00 = E.impact{ color = C.coral, scale = 12, with = emit.cogs() },

  -- Line-defence quest
  ef_quest_enemy_explosion00 = E.explosion{},
  ef_quest_enemy_hit00 = E.impact{ scale = 0.7 },
  ef_quest_chr_move00 = E.dust{ loop = false, amount = 1.5 },
  -- Brugo's slam bursts ahead of him, down the lanes, so that from behind him its smoke rises beyond him.
  ef_quest_chr_spattack_brugo00 = E.explosion{ color = C.teal, scale = 1.8, with = emit.landing(), position = { 0, 0, 0.2 } },
  ef_quest_chr_chargesp00 = E.charge{ scale = 1.2 },
  ef_quest_chr_spaura_brugo00 = E.aura{ color = { C.teal, C.coral } },
  ef_quest_chr_chargearea_brugo00 = E.marker{ color = C.coral, scale = 2 },
  ef_quest_enemy_move_trundlor00 = E.dust{ color = C.mist },
  ef_quest_enemy_move_bunzel00 = E.dust{ color = C.sand, scale = 0.7 },
  ef_quest_chr_attack_jexon00 = E.stardust{ color = LEAVES },
  ef_quest_chr_attackhit_jexon00 = E.impact{ color = C.turf, scale = 0.8 },
  ef_quest_chr_attackend_jexon00 = E.debris{ color = LEAVES, scale = 0.8 },
  ef_quest_chr_spattack_jexon00 = E.whirl{ color = LEAVES, scale = 1.6 },
  ef_quest_chr_spaura_jexon00 = E.aura{ color = { C.turf, C.saffron } },
  ef_quest_chr_chargearea_jexon00 = E.marker{ color = C.turf, scale = 2 },
  ef_quest_field_linebreak00 = E.sparks{ color = C.coral, scale = 1.4 },
  ef_quest_field_linebreak01 = E.shards{ color = { C.coral, C.paper }, scale = 2, with = emit.explosion() },
}
