-- The effects of the events that are played alone or as a race.
local C = require("lib.theme").color
local E = require "effects._families"
local venue = require "lib.venue"

local emit = E.emitters
local FESTIVE, LEAVES, ORANGE, WAIST, UNDER = E.FESTIVE, E.LEAVES, E.ORANGE, E.WAIST, E.UNDER

--- `template` with a flag just beside its origin, its cloth flying away to the side across a view along +x, so that
--- it leaves what lies at the origin in sight; it stands as long as the effect shows.
local function flagged(template, color)
  local flag = venue.flag { height = 0.2, width = 0.11, color = color }:rotate(0, 90, 0):move(0, 0, -0.03)
  table.insert(template.root.children, flag:scenery { name = "Flag", cell = false })
  return template
end

return E.catalog {
  -- Hammer throw: the landing leaves a flag where the hammer came down.
  ef_chr_cmn_landing_hammark00 = flagged(E.debris{ color = { C.turf, C.wood }, scale = 1.5, with = emit.landing() },
    C.coral),
  ef_field_athdin_range00 = E.marker{ color = C.paper, scale = 2 },
  ef_field_athdin_range01 = E.marker{ scale = 2 },
  ef_item_athhan_good00 = E.stardust{ color = C.sky },
  ef_item_athhan_success00 = E.stardust{ color = FESTIVE, scale = 1.3, amount = 1.8 },

  -- Long jump
  ef_chr_athljn_clap00 = E.pulse{ color = C.paper, scale = 0.6 },
  ef_chr_athljn_clap01 = E.pulse{ color = ORANGE, scale = 0.8 },
  ef_chr_athljn_clap02 = E.pulse{ color = C.coral, with = emit.sparkle() },
  ef_chr_athljn_run00 = E.dust{ with = emit.wind() },
  ef_chr_athljn_accel00 = E.dash{ color = C.sky, loop = false },
  ef_chr_athljn_accel01 = E.dash{ color = ORANGE, loop = false, scale = 1.15 },
  ef_chr_athljn_accel02 = E.dash{ color = C.coral, loop = false, scale = 1.3 },
  ef_chr_athljn_aura00 = E.aura{ color = { C.coral, ORANGE } },
  ef_chr_athljn_airwalk00 = E.landing{ color = C.sky, scale = 0.6 },
  ef_chr_athljn_airdashring00 = E.pulse{ color = C.teal, scale = 1.4, with = emit.sparkle(FESTIVE) },
  ef_ui_athljn_clap00 = E.pulse{ color = C.teal, scale = 0.7, ui = true },
  ef_ui_athljn_clap01 = E.pulse{ ui = true, with = emit.sparkle() },
  ef_chr_athljn_barrier_get00 = E.sparkle{ color = { C.sky, C.paper }, position = WAIST },
  ef_chr_athljn_barrier00 = E.bubble{ position = WAIST },
  ef_chr_athljn_barrier_break00 = E.shards{ color = { C.sky, C.paper }, position = WAIST },

  -- Javelin
  AthjanSimulationLine = E.guide{ color = C.paper, dash = 0.08, width = 0.012 },
  AthjanGudeLine = E.guide{ color = C.saffron, width = 0.012 },
  ef_item_athjan_stick00 = E.debris{ color = LEAVES, with = emit.landing() },
  ef_item_athjan_success00 = E.stardust{ color = FESTIVE, amount = 1.8 },
  ef_item_athjan_good00 = E.stardust{ color = C.sky },
  ef_item_athjan_wind01 = E.wind{ color = C.cream, amount = 1.5, position = UNDER },
  ef_item_athjan_wind00 = E.wind{ amount = 0.7, position = UNDER },
  ef_item_athjan_winddash00 = E.dash{ color = FESTIVE, loop = false, position = UNDER },
  ef_chr_athjan_startdash00 = E.dash{ color = C.saffron, loop = false, with = emit.landing() },

  -- Archery
  ef_field_arcinn_arrowhit00 = E.impact{ scale = 0.5 },
  ef_field_cmn_impact_balloon00 = E.shards{ color = FESTIVE, with = emit.confetti() },
  ef_field_arcinn_arrowhit_s00 = E.strike{ color = C.sky, scale = 0.4 },
  ef_field_arcinn_arrowhit_l00 = E.strike{ scale = 0.7, with = emit.strike_sparkle() },
  ArcherySimulationLine = E.guide{ color = C.paper, dash = 0.06 },
  ArcherySimulationLine_sp = E.guide{ color = C.saffron, dash = 0.06, width = 0.012 },

  -- Clay shooting
  ef_field_shotrn_muzzleflash = E.impact{ color = C.cream, scale = 0.35 },
  ef_field_shotrn_muzzleflash_sp = E.impact{ color = C.coral, scale = 0.55, with = emit.sparkle() },
  ef_field_shotrn_impact_clay_s00 = E.shards{ scale = 1.2 },
  ef_field_shotrn_impact_clay_m00 = E.shards{ scale = 1.7, amount = 1.3 },
  ef_field_shotrn_impact_clay_l00 = E.shards{ scale = 2.2, amount = 1.6, with = emit.sparkle() },
  ef_field_shotrn_impact_clay_u00 = E.explosion{ color = C.plum, scale = 1.4 },
  ef_field_shotrn_barrier_ufo00 = E.bubble{ color = C.mint, scale = 1.6 },

  -- High diving
  ef_field_aqudvn_grade_ng00 = E.splash{ scale = 2.4, amount = 2 },
  ef_field_aqudvn_grade_ok00 = E.splash{ scale = 1.3 },
  ef_field_aqudvn_grade_perfect00 = E.splash{ scale = 0.8, amount = 0.5, with = emit.sparkle() },
  ef_aqudvn_jumping_guide = E.guide{ color = C.paper, dash = 0.05 },

  -- Trampoline
  ef_ui_gymtin_success00 = E.sparkle{ scale = 0.6, ui = true },

  -- BMX
  ef_chr_cycbmn_dust_s00 = E.dust{ color = { C.sand, C.bronze } },
  ef_chr_cycbmn_dust_m00 = E.dust{ color = { C.sand, C.bronze }, scale = 1.4, amount = 1.6 },
  ef_chr_cycbmn_ringdash00 = E.dash{ color = FESTIVE, loop = false, scale = 1.3 },
  ef_chr_cycbmn_sptrick00 = E.sparkle{ color = FESTIVE, scale = 1.6, position = WAIST, with = emit.pulse() },
  ef_chr_cycbmn_vapourtrail00 = E.wind{ color = C.white, scale = 1.2, amount = 0.7 },

  -- Climbing
  ef_chr_spocln_catch00 = E.pulse{ color = C.paper, scale = 0.4 },
  ef_chr_spocln_catch01 = E.pulse{ scale = 0.6, with = emit.sparkle() },
  ef_field_spocln_line00 = E.guide{ color = C.paper, dash = 0.03 },
  ef_field_spocln_line01 = E.guide{ color = C.saffron, dash = 0.03, width = 0.012 },
}
