-- The gymnasium: a trampoline on a mat in the middle of a hall of stands, open to the south on the harbour town.
-- The bed is a node of its own, tagged for the routine, which pushes it down as the performer lands.
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local C = require("lib.theme").color

local BED_HEIGHT = 0.1
local BED = { 0.42, 0.24 }
local PAD = 0.05

local function frame()
  local x, z = BED[1] / 2 + PAD / 2, BED[2] / 2 + PAD / 2
  local long = shapes.box { size = { BED[1] + 2 * PAD, 0.018, PAD }, round = 0.006 }:color(C.coral)
  local short = shapes.box { size = { PAD, 0.018, BED[2] }, round = 0.006 }:color(C.coral)
  local rail = shapes.box { size = { BED[1] + 2 * PAD, 0.01, 0.012 } }:color(C.ink)
  local leg = shapes.cylinder { radius = 0.008, height = BED_HEIGHT }:move(0, BED_HEIGHT / 2, 0):color "#5B6275"
  local legs = {}
  for _, at in ipairs { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 }, { 0, -1 }, { 0, 1 } } do
    legs[#legs + 1] = leg:move(at[1] * (BED[1] / 2 + PAD / 2), 0, at[2] * z)
  end
  local springs = {}
  for i = -6, 6 do
    springs[#springs + 1] = shapes.cylinder { radius = 0.003, from = { i * 0.03, BED_HEIGHT - 0.004, BED[2] / 2 - 0.01 },
      to = { i * 0.03, BED_HEIGHT - 0.004, BED[2] / 2 + 0.012 } }:color(C.brass)
    springs[#springs + 1] = shapes.cylinder { radius = 0.003, from = { i * 0.03, BED_HEIGHT - 0.004, -BED[2] / 2 + 0.01 },
      to = { i * 0.03, BED_HEIGHT - 0.004, -BED[2] / 2 - 0.012 } }:color(C.brass)
  end
  return shapes.merge {
    long:move(0, BED_HEIGHT, z), long:move(0, BED_HEIGHT, -z), short:move(x, BED_HEIGHT, 0), short:move(-x, BED_HEIGHT, 0),
    rail:move(0, BED_HEIGHT - 0.02, z + 0.02), rail:move(0, BED_HEIGHT - 0.02, -z - 0.02), shapes.merge(legs),
    shapes.merge(springs),
  }
end

--- The floor: boards of a hall, the safety mats round the trampoline and the lines of the routine's area.
local function floor()
  local boards = {}
  for i = -8, 8 do
    boards[#boards + 1] = shapes.quad { size = { 0.2, 3.4 } }:flat():move(i * 0.2, 0.001, 0):color(i % 2 == 0 and "#E8B979" or "#DDAA6B")
  end
  local mat = shapes.box { size = { 0.34, 0.012, 0.6 }, round = 0.004 }:color(C.teal)
  return shapes.merge {
    shapes.merge(boards),
    mat:move(-0.45, 0.006, 0), mat:move(0.45, 0.006, 0),
    shapes.box { size = { 0.56, 0.012, 0.2 }, round = 0.004 }:move(0, 0.006, 0.32):color(C.teal),
    shapes.box { size = { 0.56, 0.012, 0.2 }, round = 0.004 }:move(0, 0.006, -0.32):color(C.teal),
    venue.line { { -1.2, -0.9 }, { 1.2, -0.9 } }, venue.line { { -1.2, 0.9 }, { 1.2, 0.9 } },
  }
end

--- The hall's roof over the stands: painted trusses from side to side, lamps hung from them, and bunting strung
--- between. The south side stays open on the town.
local function roof()
  local HEIGHT, parts = 1.25, {}
  for i = -2, 2 do
    local z = i * 0.62
    parts[#parts + 1] = shapes.box { size = { 3.7, 0.035, 0.035 } }:move(0, HEIGHT, z):color(C.plum)
    parts[#parts + 1] = shapes.box { size = { 3.7, 0.02, 0.02 } }:move(0, HEIGHT - 0.12, z):color(C.plum)
    for k = -3, 3 do
      local x = k * 0.54
      parts[#parts + 1] = shapes.cylinder { radius = 0.006, segments = 4, from = { x - 0.13, HEIGHT - 0.12, z },
        to = { x + 0.13, HEIGHT, z } }:color(C.brass)
    end
    for _, x in ipairs { -0.9, 0, 0.9 } do
      parts[#parts + 1] = shapes.cylinder { radius = 0.003, segments = 4, from = { x, HEIGHT - 0.12, z },
        to = { x, HEIGHT - 0.3, z } }:color(C.ink)
      parts[#parts + 1] = shapes.cone { radius = 0.045, height = 0.04, segments = 10 }:move(x, HEIGHT - 0.32, z):color(C.saffron)
    end
  end
  for _, x in ipairs { -1.85, 1.85 } do
    parts[#parts + 1] = shapes.box { size = { 0.04, 0.04, 2.6 } }:move(x, HEIGHT, 0):color(C.plum)
  end
  local strings = {}
  for i = -1, 1 do
    strings[#strings + 1] = venue.bunting { from = { -1.7, HEIGHT - 0.14, i * 0.62 + 0.31 }, to = { 1.7, HEIGHT - 0.14, i * 0.62 + 0.31 }, size = 0.1 }
  end
  return shapes.merge(parts):scenery { name = "Roof", cell = 2 }, shapes.merge(strings):scenery { name = "RoofBunting", cell = 2 }
end

local function bed()
  local cloth = shapes.box { size = { BED[1], 0.004, BED[2] } }:color "#2C3357"
  local cross = shapes.quad { size = { 0.12, 0.08 } }:flat():move(0, 0.0025, 0):color(C.saffron):unshaded()
  return { name = "Bed", tag = "Aqudvn_divingboard", position = { 0, BED_HEIGHT, 0 },
    children = { (cloth + cross):node { name = "Cloth" } } }
end

local assets = {}
local hall = venue.arena { name = "Gymnasium", size = { 3.4, 3 }, turf = false, open = { south = true }, rows = 5, seed = 7,
  field = floor() + frame() }
hall.components = { { type = "GymtrnStadiumRoot" } }
table.insert(hall.children, bed())
local trusses, bunting = roof()
table.insert(hall.children, trusses)
table.insert(hall.children, bunting)
assets["Scenes/StadiumQZF_gymtrn01"] = { type = "Template", root = hall }

venue.add_stadium_root(assets, { sport = "Gymtrn",
  boss = { position = { 0.55, 0, -0.5 }, rotation = { 0, 200, 0 } },
  { name = "GymtrnStart01", position = { 0, BED_HEIGHT, 0 }, rotation = { 0, 180, 0 } } })

return assets
