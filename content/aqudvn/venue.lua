-- The harbour pool: a high-diving tower at the north end of a long pool, a springboard reaching off its ledge, stands
-- along the west side and the two ends, and the open east side toward the camera. The course lies across x = 0:
-- the flight goes toward -z over the water from z 6.1 down to 3.15, under bunting strung at the ceiling, y 3.
-- The deck is at y -0.0515 and the water a little below it; the ledge spans z 6.0 to 6.4 with its top at 0.34 and
-- its wall at z 6.1. The board's joints are nodes, which the event bends as the diver is drawn back.
local shapes = require "lib.shapes"
local town = require "lib.town"
local venue = require "lib.venue"
local materials = require "lib.materials"
local C = require("lib.theme").color

local DECK = -0.0515
local WATER = -0.1
local POOL = { x = { -1.25, 1.25 }, z = { 3.15, 6.1 } }
local LEDGE = { z = { 6.0, 6.4 }, top = 0.34, wall = 6.1 }
local BOARD = { base = 6.36, tip = 5.86, height = LEDGE.top + 0.06, joints = 8 }
local CEILING = 3

local assets = {}

--- The pool water: rippling over the refracted floor (the global "Refraction" picture), with rings that spread from the diver's entry by "_WavePower" round the point
--- ("_WavePositionU", "_WavePositionV") of its surface, damped by "_WaveAttenuation".
local WAVES = [[
  vec2 centre = vec2(_WavePositionU + 0.5, _WavePositionV);
  float d = length((vUv - centre) * vec2(1.0, 1.2));
  float rings = 0.5 + 0.5 * sin(d * 90.0 - time * 9.0);
  float reach = exp(-d * max(_WaveAttenuation, 0.5) * 1.4);
  color.rgb = mix(color.rgb, vec3(1.0, 0.98, 0.92), clamp(_WavePower, 0.0, 1.0) * rings * reach * 0.75);]]
assets["Materials/AqudvnPool"] = materials.water{ color = "#3FB7E3", ripple = 0.18, source = "Refraction", _WavePower = 0, _WaveAttenuation = 0,
  _WavePositionU = 0, _WavePositionV = 0.5, fragment = WAVES }
assets["Materials/AqudvnPoolLow"] = materials.toon{ color = "#3FB7E3", outline = 0 }
-- The town across the harbour, hazed as if further off: its sunlit side faces away, and the shaded walls are of the
-- diver's own warm middle values, which hid him where he flies low in front of them.
assets["Materials/AqudvnTown"] = materials.toon{ outline = 0.012, _Haze = 0.4 }

local function box(size, at, color)
  return shapes.box{ size = size }:move(at[1], at[2], at[3]):color(color)
end

--- The deck round the pool's hole, in tiles, and the tiled walls of the pool down to its floor.
local function deck()
  local x0, x1, z0, z1 = POOL.x[1], POOL.x[2], POOL.z[1], POOL.z[2]
  local parts = {
    box({ 0.6, 0.04, 6.4 }, { x1 + 0.3, DECK - 0.02, 4.6 }, C.sand),
    box({ 0.4, 0.04, 6.4 }, { x0 - 0.2, DECK - 0.02, 4.6 }, C.sand),
    box({ x1 - x0, 0.04, z0 - 1.4 }, { 0, DECK - 0.02, (z0 + 1.4) / 2 }, C.sand),
    box({ x1 - x0, 0.04, 7.9 - z1 }, { 0, DECK - 0.02, (z1 + 7.9) / 2 }, C.sand),
    -- The coping stones round the water.
    box({ x1 - x0 + 0.06, 0.02, 0.03 }, { 0, DECK + 0.002, z0 - 0.015 }, C.paper),
    box({ 0.03, 0.02, z1 - z0 }, { x1 + 0.015, DECK + 0.002, (z0 + z1) / 2 }, C.paper),
    box({ 0.03, 0.02, z1 - z0 }, { x0 - 0.015, DECK + 0.002, (z0 + z1) / 2 }, C.paper),
    -- Lane ropes of floats across the water.
  }
  for i = 1, 4 do
    local x = x0 + (x1 - x0) * i / 5
    local floats = {}
    for k = 0, 28 do
      floats[#floats + 1] = shapes.sphere{ radius = 0.012, segments = 4, rings = 2 }
          :move(x, WATER + 0.004, z0 + 0.05 + k * (z1 - z0 - 0.1) / 28):color(k % 4 < 2 and C.coral or C.paper)
    end
    parts[#parts + 1] = shapes.merge(floats):outline(0)
  end
  -- The tiles: a grid of lines drawn on the deck.
  for k = 0, 12 do
    parts[#parts + 1] = shapes.quad{ size = { 0.004, 6.4 } }:flat():move(x1 + 0.05 * k, DECK + 0.0006, 4.6):color(C.mist):unshaded()
  end
  return shapes.merge(parts)
end

--- The ledge at the foot of the tower, and the tower behind it with its ladders and two higher platforms.
local function tower()
  local parts = {
    box({ 1.2, 0.04, LEDGE.z[2] - LEDGE.z[1] }, { 0, LEDGE.top - 0.02, (LEDGE.z[1] + LEDGE.z[2]) / 2 }, C.paper),
    box({ 1.2, LEDGE.top - 0.04 - WATER + 0.1, 0.3 }, { 0, (LEDGE.top - 0.04 + WATER - 0.1) / 2, LEDGE.wall + 0.15 }, C.teal),
    box({ 1.22, 0.012, 0.012 }, { 0, LEDGE.top - 0.04, LEDGE.z[1] + 0.006 }, C.saffron),
    -- The tower's legs and its upper decks.
    box({ 0.06, 2.2, 0.06 }, { -0.5, 1.44, 6.75 }, C.coral), box({ 0.06, 2.2, 0.06 }, { 0.5, 1.44, 6.75 }, C.coral),
    box({ 0.06, 2.2, 0.06 }, { -0.5, 1.44, 7.25 }, C.coral), box({ 0.06, 2.2, 0.06 }, { 0.5, 1.44, 7.25 }, C.coral),
    box({ 1.1, 0.05, 0.6 }, { 0, 1.2, 7.0 }, C.paper), box({ 1.1, 0.05, 0.6 }, { 0, 2.5, 7.0 }, C.paper),
    box({ 1.1, 0.03, 0.03 }, { 0, 1.32, 6.7 }, C.saffron), box({ 1.1, 0.03, 0.03 }, { 0, 2.62, 6.7 }, C.saffron),
    box({ 0.3, 0.5, 0.3 }, { 0, 0.6, 6.7 }, C.teal),
  }
  for k = 0, 16 do
    parts[#parts + 1] = box({ 0.14, 0.012, 0.012 }, { 0.62, 0.42 + k * 0.13, 7.3 }, C.mist)
  end
  parts[#parts + 1] = box({ 0.012, 2.2, 0.012 }, { 0.55, 1.46, 7.3 }, C.mist)
  parts[#parts + 1] = box({ 0.012, 2.2, 0.012 }, { 0.69, 1.46, 7.3 }, C.mist)
  -- A flag on top of the tower.
  parts[#parts + 1] = venue.flag{ height = 0.5, color = C.coral, width = 0.3 }:move(0, 2.52, 7.2)
  return shapes.merge(parts)
end

--- The springboard: a stand on the ledge, and eight joints from the fulcrum to the tip; "player01" is on the tip.
local function board()
  local length = (BOARD.base - BOARD.tip) / BOARD.joints
  local node = { name = "player01", position = { 0, 0.008, -length } }
  for i = BOARD.joints, 1, -1 do
    local plank = shapes.box{ size = { 0.12, 0.012, length + 0.002 }, round = 0.003 }:move(0, 0, -length / 2)
        :color(i == BOARD.joints and C.saffron or C.paper):outline(0)
    node = plank:node{ name = "board_" .. i, shadow = false, position = { 0, 0, i == 1 and 0 or -length }, children = { node } }
  end
  local stand = shapes.merge{
    box({ 0.16, BOARD.height - LEDGE.top, 0.04 }, { 0, (BOARD.height + LEDGE.top) / 2 - BOARD.height, 0 }, C.ink),
    box({ 0.14, 0.03, 0.03 }, { 0, -0.012, 0.1 }, C.slate),
  }
  return { name = "DivingBoard", tag = "Aqudvn_divingboard", position = { 0, BOARD.height, BOARD.base },
    children = { stand:node{ name = "Stand" }, { name = "root", children = { node } } } }
end

--- Bunting across the top of the course: the ceiling that the diver bounces off. The strings hang over the diver's
--- own line and beyond it, none between it and the flight's view, which comes in close from +x.
local function ceiling()
  local parts = {}
  for k = 0, 2 do
    local x = -1.2 * k
    parts[#parts + 1] = venue.bunting{ from = { x, CEILING + 0.05, 2.3 }, to = { x, CEILING + 0.05, 7.0 }, size = 0.12, sag = 0.12 }
  end
  parts[#parts + 1] = box({ 0.05, CEILING + 0.1, 0.05 }, { -2.5, CEILING / 2, 2.3 }, C.slate)
  parts[#parts + 1] = box({ 0.05, CEILING + 0.1, 0.05 }, { 0.1, CEILING / 2, 2.3 }, C.slate)
  return shapes.merge(parts)
end

--- The pool: its surface, and under it the tiled floor and walls, which only the refraction picture draws (layer
--- "Underwater"): the surface hides them from the world's camera.
local function water()
  local width, length = POOL.x[2] - POOL.x[1], POOL.z[2] - POOL.z[1]
  local depth = 0.25
  local surface = shapes.quad{ size = { width, length } }:flat():color(C.white)
  local parts = {
    shapes.quad{ size = { width, length } }:flat():move(0, -depth, 0):color "#8FDDF2",
    box({ width, depth + 0.05, 0.01 }, { 0, -depth / 2, -length / 2 }, "#B6EAF7"),
    box({ width, depth + 0.05, 0.01 }, { 0, -depth / 2, length / 2 }, "#B6EAF7"),
    box({ 0.01, depth + 0.05, length }, { -width / 2, -depth / 2, 0 }, "#B6EAF7"),
    box({ 0.01, depth + 0.05, length }, { width / 2, -depth / 2, 0 }, "#B6EAF7"),
  }
  -- Dark lane lines along the floor with their crossbars near the ends, and the band of tiles under the coping.
  for i = 1, 4 do
    local x = -width / 2 + width * i / 5
    parts[#parts + 1] = shapes.quad{ size = { 0.03, length - 0.3 } }:flat():move(x, -depth + 0.002, 0):color "#1F6FA8"
    for _, z in ipairs { -length / 2 + 0.2, length / 2 - 0.2 } do
      parts[#parts + 1] = shapes.quad{ size = { 0.16, 0.03 } }:flat():move(x, -depth + 0.002, z):color "#1F6FA8"
    end
  end
  for k = 0, 23 do
    local color = k % 2 == 0 and "#1F6FA8" or C.paper
    local z = -length / 2 + (k + 0.5) * length / 24
    parts[#parts + 1] = box({ 0.004, 0.02, length / 24 }, { -width / 2 + 0.006, -0.02, z }, color)
    parts[#parts + 1] = box({ 0.004, 0.02, length / 24 }, { width / 2 - 0.006, -0.02, z }, color)
  end
  local floor = shapes.merge(parts):unshaded():outline(0)
  return { name = "Pool", position = { 0, WATER, (POOL.z[1] + POOL.z[2]) / 2 }, children = {
    floor:node{ name = "Floor", layer = "Underwater", shadow = false },
    surface:node{ name = "MainWater", tag = "MainWater", material = "Materials/AqudvnPool", shadow = false,
      children = { surface:node{ name = "Low", material = "Materials/AqudvnPoolLow", shadow = false } } },
  } }
end

--- The harbour behind the west stand: a strip of sea with boats, and the town on the far side.
local function harbour()
  local boats, roll = {}, town.dice(31)
  for i = 1, 6 do
    local hull = shapes.box{ size = { 0.5, 0.12, 0.16 }, round = 0.04 }:color(roll{ C.coral, C.paper, C.teal, C.saffron })
    local sail = shapes.polygon{ { 0, 0 }, { 0.3, 0 }, { 0, 0.45 } }:two_sided():rotate(0, 90, 0):move(0, 0.06, 0):color(C.paper)
    boats[i] = (hull + sail):move(-5 - roll(0, 3), -0.05, 1 + i * 1.4)
  end
  return shapes.merge(boats)
end

--- The ground round the pool as venue.arena lays it out, in larger cells: the whole course is seen at once, so
--- cutting it finer only adds draws. North is +z and east +x; only the west side has a stand.
local function arena(o)
  local x, z, seed = o.size[1], o.size[2], o.seed
  local near, far = {}, {}
  for i, side in ipairs { "north", "east", "south", "west" } do
    local length, away = i % 2 == 1 and x or z, (i % 2 == 1 and z or x) / 2
    local function place(shape, distance, along) return shape:move(along or 0, 0, away + distance):rotate(0, (i - 1) * 90, 0) end
    near[#near + 1] = {
      place(venue.boards { length = length, words = o.words }, 0),
      side == "west" and place(venue.stand { length = length, rows = o.rows, seed = seed + i }, 0.06),
      place(venue.patch { size = { length + 12, 6 }, layer = -4 - i, color = "#F3DFB2" }, 3.05),
    }
    far[#far + 1] = {
      place(town.street { length = length + 5, seed = seed + i }, 3.2),
      i == 4 and place(town.lighthouse { height = 3.1 }, 5, length * 0.12),
    }
  end
  local radius = math.max(x, z) / 2 + 30
  local sea = shapes.disc { radius = 900, inner = math.max(x, z) / 2 + 9, segments = 24 }:flat():move(0, -0.12, 0)
  local shore = shapes.disc { radius = math.max(x, z) * 0.71 + 10, inner = math.min(x, z) / 2, segments = 32 }
      :flat():move(0, -0.05, 0):color "#8CCB7A"
  return { name = o.name, position = o.position, children = {
    shapes.merge(near):scenery { name = "Ground", cell = 5 },
    shapes.merge(far):look { material = "Materials/AqudvnTown", shadow = false }:scenery { name = "Town", cell = 6 },
    shapes.merge { town.horizon { radius = radius, seed = seed, sea = { 75, 135 } }, shore:look { shadow = false },
      sea:look { material = "Materials/Sea", shadow = false } }:scenery { name = "Horizon", cell = 2000 },
    venue.sky(),
  } }
end

local arena = arena { name = "HarbourPool", size = { 3.2, 6.6 }, position = { 0, DECK, 4.6 }, rows = 3, seed = 12,
  words = { "KELVARO", "HARBOUR" } }
local course = shapes.merge{ deck(), tower(), ceiling(), harbour() }:move(0, -DECK, -4.6)
table.insert(arena.children, 1, course:scenery{ name = "Course", cell = false })
table.insert(arena.children, { name = "Water", position = { 0, -DECK, -4.6 }, children = { water(), board() } })
-- The sea of the harbour, which the refraction pass leaves alone.
table.insert(arena.children, shapes.quad{ size = { 14, 30 } }:flat():move(-9, -0.12, 0):node{ name = "SubWater", tag = "SubWater",
  material = "Materials/Sea", shadow = false })
assets["Scenes/StadiumQZE_aqudvn01"] = { type = "Template", root = arena }

venue.add_stadium_root(assets, { sport = "Aqudvn",
  boss = { position = { 0.9, DECK, 6.8 }, rotation = { 0, 240, 0 } },
  { name = "AqudvnStart01", position = { 0, BOARD.height + 0.014, BOARD.tip + 0.02 }, rotation = { 0, 180, 0 } } })

return assets
