-- The effects of the events that are played one against one.
local C = require("lib.theme").color
local E = require "effects._families"

local emit = E.emitters
local FESTIVE, TINT, ORANGE, WAIST, FLASH = E.FESTIVE, E.TINT, E.ORANGE, E.WAIST, E.FLASH
local shapes = require "lib.shapes"

-- A ring with ink on both edges, one unit across, white where its colour shows.
local TIMING_RING = shapes.disc{ radius = 0.5, inner = 0.35, segments = 32 }:color(C.ink)
    + shapes.disc{ radius = 0.47, inner = 0.38, segments = 32 }

return E.catalog {
  -- Badminton
  ef_item_badsin_trail_blue00 = E.stardust{ color = TINT.blue, scale = 0.7 },
  ef_item_badsin_trail_pink00 = E.stardust{ color = TINT.pink, scale = 0.7 },
  ef_item_badsin_trail_purple00 = E.stardust{ color = TINT.purple, scale = 0.7 },
  ef_item_badsin_trail_gray00 = E.stardust{ color = TINT.gray, scale = 0.7 },
  ef_item_badsin_trail_vorlune00 = E.stardust{ color = { C.paper, C.sky }, amount = 1.5 },
  ef_item_badsin_trail_best00 = E.stardust{ scale = 0.5, amount = 0.6 },
  ef_item_badsin_trail_sp00 = E.stardust{ color = FESTIVE, scale = 0.8 },
  ef_chr_badsin_charge_s00 = E.charge{ color = C.sky, scale = 0.7, amount = 0.6 },
  ef_chr_badsin_charge_m00 = E.charge{ scale = 0.9 },
  ef_chr_badsin_charge_l00 = E.charge{ color = C.coral, scale = 1.1, amount = 1.5 },
  ef_item_badsin_hit00 = E.impact{ color = C.sky, scale = 0.45 },
  ef_item_badsin_hit01 = E.impact{ scale = 0.75, with = emit.sparkle() },
  -- The receive sign round a falling shuttle or ball, at its origin: a halo, and an inked ring that the code colours
  -- by the timing (it is the second system) and sizes from a quarter to one and a half times this. It is drawn over
  -- what stands before it: a tossed ball rises and falls just behind the server's head as the serve's view shows it.
  -- Each starts with one at once, so that the sign shows in the moment it is played rather than a twelfth later.
  ef_field_cmn_timingshot00 = E.template {
    { "glow", rate = 12, count = 1, life = 0.5, size = 0.075, color = C.paper, colors = FLASH,
      material = "Materials/ParticleOnTop" },
    { TIMING_RING, rate = 12, count = 1, life = 0.4, size = 0.1,
      colors = { { 0, C.saffron }, { 0.5, C.paper }, { 1, C.saffron } }, material = "Materials/ParticleOnTop" },
  },
  ef_field_cmn_fallpoint00 = E.marker{ color = C.coral, scale = 0.6 },

  -- Table tennis
  ef_item_tabsin_power00 = E.impact{ color = TINT.yellow, scale = 0.35 },
  ef_item_tabsin_cut00 = E.impact{ color = TINT.blue, scale = 0.35 },
  ef_item_tabsin_spin00 = E.impact{ color = TINT.green, scale = 0.35 },
  ef_item_tabsin_sp_smash00 = E.impact{ color = TINT.red, scale = 0.7, with = emit.sparkle() },
  ef_item_tabsin_sp_cut00 = E.impact{ color = TINT.blue, scale = 0.6, with = emit.sparkle() },
  ef_item_tabsin_sp_spin00 = E.impact{ color = TINT.green, scale = 0.6, with = emit.sparkle() },
  ef_chr_tabsin_spmax00 = E.pulse{ position = WAIST, with = emit.sparkle() },
  ef_item_tabsin_smash00 = E.impact{ color = TINT.red, scale = 0.55 },
  ef_item_tabsin_bound00 = E.landing{ scale = 0.2, amount = 0.4 },
  ef_chr_tabsin_spend00 = E.landing{ color = C.mist, scale = 0.8 },
  ef_item_tabsin_hitback00 = E.pulse{ color = C.coral, scale = 0.5 },
  ef_chr_tabsin_surprise00 = E.sweat{ loop = false, amount = 3 },
  ef_item_tabsin_hit00 = E.pulse{ color = C.paper, scale = 0.25 },
  ef_item_tabsin_hit01 = E.pulse{ scale = 0.4, with = emit.sparkle() },
  ef_chr_tabsin_aura_blue00 = E.aura{ color = TINT.blue, amount = 0.5 },
  ef_chr_tabsin_aura_yellow00 = E.aura{ color = TINT.yellow, amount = 0.5 },
  ef_chr_tabsin_aura_pink00 = E.aura{ color = TINT.pink, amount = 0.5 },
  ef_chr_tabsin_aura_gray00 = E.aura{ color = TINT.gray, amount = 0.5 },

  -- Karate
  ef_chr_karinn_charge_m00 = E.charge{ color = ORANGE },
  ef_chr_karinn_guard00 = E.pulse{ color = C.sky, scale = 0.6, with = emit.sparks(C.sky) },
  ef_chr_karinn_damage_s00 = E.impact{ color = C.cream, scale = 0.5 },
  ef_chr_karinn_damage_m00 = E.impact{ scale = 0.8 },
  ef_chr_karinn_damage_l00 = E.impact{ color = C.coral, scale = 1.1, with = emit.sparks() },
  ef_chr_karinn_todome00 = E.impact{ color = C.coral, scale = 1.7, with = emit.cogs() },
  ef_chr_karinn_sp_tavrin00 = E.whirl{ color = C.saffron, loop = false, amount = 1.6 },
  ef_chr_karinn_sp_brugo00 = E.explosion{ color = C.teal },
  ef_chr_karinn_sp_mordax00 = E.cogs{ scale = 1.3, with = emit.pulse(C.turf) },
  ef_chr_karinn_sp_gravon00 = E.debris{ color = { C.slate, ORANGE }, scale = 1.6, with = emit.landing() },
  ef_chr_karinn_sp_dastro00 = E.splash{ scale = 1.3, with = emit.pulse(C.coral) },
  -- the blows' rush through the air, plain to see from the bout's wide view whether a blow lands or falls short
  ef_chr_karinn_kick_l00 = E.slash{ color = ORANGE, scale = 1.5 },
  ef_chr_karinn_kick_s00 = E.slash{ color = C.sky, scale = 1.2 },
  ef_chr_karinn_punch_l00 = E.dash{ color = ORANGE, loop = false, duration = 0.2, scale = 0.9 },
  ef_chr_karinn_punch_s00 = E.dash{ color = C.sky, loop = false, duration = 0.16, scale = 0.7 },

  -- Fencing
  ef_chr_fenein_impact00 = E.impact{ scale = 0.7 },
  ef_chr_fenein_guard00 = E.sparks{ scale = 0.7, with = emit.pulse(C.sky) },
  ef_chr_fenein_guardbreak00 = E.shards{ color = { C.sky, C.paper }, with = emit.sparks() },
  ef_chr_fenein_sp_tavrin00 = E.dash{ color = { C.saffron, C.teal }, loop = false },
  ef_chr_fenein_sp_brugo00 = E.dash{ color = { C.teal, C.coral }, loop = false },
  ef_chr_fenein_sp_gravon00 = E.dash{ color = { C.slate, ORANGE }, loop = false },
  ef_chr_fenein_sp_jexon00 = E.dash{ color = { C.turf, C.saffron }, loop = false },
  ef_chr_fenein_sp_tazzle00 = E.dash{ color = { C.cream, C.navy }, loop = false },
  ef_chr_fenein_spok00 = E.sparkle{ position = WAIST, with = emit.pulse() },
  ef_chr_fenein_spaction00 = E.aura{ color = C.saffron, with = emit.charge() },
  ef_chr_fenein_sword00 = E.sparkle{ color = C.paper, scale = 0.4 },
  ef_chr_fenein_prado00 = E.slash{ color = C.sky, with = emit.sparks() },
  ef_chr_fenein_jumpattack00 = E.slash{ color = C.saffron, scale = 1.3 },
}
