-- The crane game's stage: a toy arcade in the harbour town with the claw machine in the middle, and the crane that
-- the stage root loads into it. Measures in _machine.lua.
local M = require "quest_crane_game._machine"
local materials = require "lib.materials"
local shapes = require "lib.shapes"
local town = require "lib.town"
local venue = require "lib.venue"
local C = require("lib.theme").color

local assets = {}
local DATA = "QuestCraneGame::DataModels::"
local H, TOP = M.HALF, M.TOP
local GLASS = "Materials/QuestCraneGameGlass"
assets[GLASS] = materials.unlit { blend = "Alpha", two_sided = true, color = "#CFEFFF30", queue = 3100 }
-- the crane's parts at the lowest quality: no outline
local PLAIN = "Materials/QuestCraneGamePlain"
assets[PLAIN] = materials.toon { outline = 0 }

-- The room ------------------------------------------------------------------------------------------------------------

local ROOM = { x = 2.6, back = -1.3, front = 2.6, height = 1.9 }

--- Boards, a skirting, a wall of stripes with shelves of toys, windows on the harbour and bunting all round.
local function room()
  local parts = {}
  local width, depth = ROOM.x * 2, ROOM.front - ROOM.back
  local middle = (ROOM.front + ROOM.back) / 2
  -- an arcade's floor of tiles in two colours, a teal border round a plum and cream chequer
  local TILE = 0.26
  for i = -10, 9 do
    for j = math.floor(ROOM.back / TILE), math.ceil(ROOM.front / TILE) - 1 do
      local x, z = (i + 0.5) * TILE, (j + 0.5) * TILE
      local edge = math.abs(x) > ROOM.x - 0.4 or z < ROOM.back + 0.3
      local paint = edge and "#2FA89A" or ((i + j) % 2 == 0 and "#FFEBC8" or "#9A78D0")
      parts[#parts + 1] = shapes.quad { size = { TILE, TILE } }:flat():move(x, M.BASE, z):color(paint)
    end
  end
  local function wall(length, turn, at)
    local list = {}
    for i = 0, math.floor(length / 0.25) do
      list[#list + 1] = shapes.quad { size = { 0.25, ROOM.height } }:move(-length / 2 + i * 0.25 + 0.125, M.BASE + ROOM.height / 2, 0)
          :color(i % 2 == 0 and "#FFE9B0" or "#FFD9A0")
    end
    list[#list + 1] = shapes.box { size = { length, 0.08, 0.02 } }:move(0, M.BASE + 0.04, -0.01):color(C.plum)
    list[#list + 1] = shapes.box { size = { length, 0.04, 0.03 } }:move(0, M.BASE + 1.2, -0.015):color(C.teal)
    return shapes.merge(list):rotate(0, turn, 0):move(at[1], 0, at[2])
  end
  parts[#parts + 1] = wall(width, 180, { 0, ROOM.back })
  parts[#parts + 1] = wall(depth, -90, { -ROOM.x, middle })
  parts[#parts + 1] = wall(depth, 90, { ROOM.x, middle })
  parts[#parts + 1] = wall(width, 0, { 0, ROOM.front })
  -- windows on the harbour in the back wall and the sides
  local function window(turn, at)
    local pane = shapes.merge {
      shapes.box { size = { 0.62, 0.46, 0.02 } }:color(C.brass),
      shapes.quad { size = { 0.56, 0.22 } }:move(0, 0.09, -0.012):color(C.sky):unshaded(),
      shapes.quad { size = { 0.56, 0.18 } }:move(0, -0.11, -0.012):color("#3E8FD0"):unshaded(),
      shapes.box { size = { 0.02, 0.44, 0.03 } }:color(C.paper),
      town.house { width = 0.06, height = 0.09 }:rotate(0, 180, 0):move(-0.16, -0.03, -0.014),
      town.house { width = 0.05, height = 0.12, wall = "#FFC2B8" }:rotate(0, 180, 0):move(0.18, -0.03, -0.014),
    }
    return pane:rotate(0, turn, 0):move(at[1], M.BASE + 0.95, at[2])
  end
  parts[#parts + 1] = window(0, { -0.85, ROOM.back + 0.02 })
  parts[#parts + 1] = window(0, { 0.85, ROOM.back + 0.02 })
  parts[#parts + 1] = window(-90, { -ROOM.x + 0.02, 0.2 })
  parts[#parts + 1] = window(90, { ROOM.x - 0.02, 0.2 })
  -- shelves with tin toys
  local dice = town.dice(11)
  local function shelf(turn, at)
    local list = { shapes.box { size = { 0.7, 0.025, 0.12 } }:color("#A8703F") }
    for i = 0, 4 do
      local toy = dice { "ball", "box", "cone" }
      local x, paint = -0.28 + i * 0.14, dice { C.coral, C.teal, C.saffron, C.plum, C.sky }
      if toy == "ball" then
        list[#list + 1] = shapes.sphere { radius = 0.035, segments = 10, rings = 6 }:move(x, 0.048, 0):color(paint)
      elseif toy == "box" then
        list[#list + 1] = shapes.box { size = { 0.06, 0.07, 0.06 }, round = 0.008 }:move(x, 0.048, 0):color(paint)
      else
        list[#list + 1] = shapes.cone { radius = 0.035, height = 0.09, segments = 10 }:move(x, 0.0575, 0):color(paint)
      end
    end
    return shapes.merge(list):rotate(0, turn, 0):move(at[1], M.BASE + at[2], at[3])
  end
  parts[#parts + 1] = shelf(0, { 0, 0.62, ROOM.back + 0.07 })
  parts[#parts + 1] = shelf(0, { 0, 1.4, ROOM.back + 0.07 })
  parts[#parts + 1] = shelf(90, { -ROOM.x + 0.07, 0.62, -0.7 })
  parts[#parts + 1] = shelf(-90, { ROOM.x - 0.07, 0.62, -0.7 })
  -- two more machines at the back, and a counter of prizes
  local function cabinet(color, x)
    return shapes.merge {
      shapes.box { size = { 0.42, 0.5, 0.38 }, round = 0.02 }:move(0, 0.25, 0):color(color),
      shapes.box { size = { 0.4, 0.5, 0.36 } }:move(0, 0.75, 0):color("#BFE7F5"),
      shapes.box { size = { 0.44, 0.14, 0.4 }, round = 0.02 }:move(0, 1.07, 0):color(C.saffron),
      shapes.sphere { radius = 0.03, segments = 8, rings = 5 }:move(-0.1, 0.75, 0.0):color(C.coral),
      shapes.sphere { radius = 0.03, segments = 8, rings = 5 }:move(0.08, 0.72, 0.05):color(C.teal),
      shapes.quad { size = { 0.36, 0.08 } }:move(0, 1.07, 0.201):color(C.paper):unshaded(),
    }:move(x, M.BASE, ROOM.back + 0.35)
  end
  parts[#parts + 1] = cabinet(C.plum, -1.1)
  parts[#parts + 1] = cabinet(C.teal, 1.1)
  parts[#parts + 1] = cabinet(C.coral, -1.75)
  parts[#parts + 1] = cabinet(C.sky, 1.75)
  -- posters of prizes between the windows, with a star each
  local function poster(paint, x, y)
    return shapes.merge {
      shapes.box { size = { 0.34, 0.46, 0.01 } }:color(C.paper),
      shapes.quad { size = { 0.3, 0.42 } }:move(0, 0, 0.006):color(paint):unshaded(),
      shapes.sphere { radius = 0.08, segments = 10, rings = 6 }:scale(1, 1, 0.3):move(0, 0.03, 0.01):color(C.saffron):unshaded(),
      shapes.quad { size = { 0.24, 0.06 } }:move(0, -0.15, 0.012):color(C.paper):unshaded(),
    }:move(x, M.BASE + y, ROOM.back + 0.02)
  end
  parts[#parts + 1] = poster(C.coral, -1.75, 1.3)
  parts[#parts + 1] = poster(C.teal, 0, 1.05)
  parts[#parts + 1] = poster(C.plum, 1.75, 1.3)
  return shapes.merge(parts)
end

local function bunting()
  local strings = {}
  local y = M.BASE + ROOM.height - 0.15
  for _, line in ipairs {
    { { -ROOM.x, y, ROOM.back + 0.05 }, { ROOM.x, y, ROOM.back + 0.05 } },
    { { -ROOM.x + 0.05, y, ROOM.back }, { -ROOM.x + 0.05, y, 1.0 } },
    { { ROOM.x - 0.05, y, 1.0 }, { ROOM.x - 0.05, y, ROOM.back } },
    { { -ROOM.x, y + 0.05, -0.4 }, { ROOM.x, y + 0.05, 0.4 } },
  } do
    strings[#strings + 1] = venue.bunting { from = line[1], to = line[2], size = 0.09 }
  end
  return shapes.merge(strings)
end

-- The machine ---------------------------------------------------------------------------------------------------------

--- The cabinet: a painted base with the outlet's door, the glass box's posts and its top with the sign.
local function cabinet()
  local base_height = -M.BASE
  local parts = {
    shapes.box { size = { 2 * H + 0.1, base_height - 0.03, 2 * H + 0.1 }, round = 0.015 }:move(0, (M.BASE - 0.03) / 2, 0):color(C.coral),
    shapes.box { size = { 2 * H + 0.12, 0.012, 2 * H + 0.12 }, round = 0.004 }:move(0, -0.026, 0):color(C.brass),
    -- the outlet's door in the front, under the hole
    shapes.box { size = { 0.16, 0.16, 0.02 }, round = 0.01 }:move(0.225, -0.17, H + 0.05):color(C.ink),
    shapes.box { size = { 0.13, 0.12, 0.022 }, round = 0.008 }:move(0.225, -0.17, H + 0.052):color("#4A5078"),
    -- a coin slot and stars on the front
    shapes.box { size = { 0.05, 0.08, 0.02 }, round = 0.005 }:move(-0.15, -0.17, H + 0.05):color(C.brass),
    shapes.box { size = { 0.008, 0.05, 0.024 } }:move(-0.15, -0.16, H + 0.052):color(C.ink),
    shapes.box { size = { 2 * H + 0.12, 0.12, 2 * H + 0.12 }, round = 0.02 }:move(0, TOP + 0.06, 0):color(C.saffron),
    shapes.box { size = { 2 * H - 0.06, 0.09, 0.02 }, round = 0.01 }:move(0, TOP + 0.06, H + 0.061):color(C.plum),
  }
  for _, x in ipairs { -1, 1 } do
    for _, z in ipairs { -1, 1 } do
      parts[#parts + 1] = shapes.box { size = { 0.03, TOP, 0.03 } }:move(x * (H + 0.02), TOP / 2, z * (H + 0.02)):color(C.brass)
    end
  end
  -- the marquee: a cream sign in a row of bulbs along its top and its foot, and a star at each end
  parts[#parts + 1] = shapes.quad { size = { 2 * H - 0.16, 0.05 } }:move(0, TOP + 0.06, H + 0.072):color(C.paper):unshaded()
  for i = -6, 6 do
    for _, y in ipairs { TOP + 0.105, TOP + 0.015 } do
      parts[#parts + 1] = shapes.sphere { radius = 0.011, segments = 8, rings = 5 }:move(i * 0.05, y, H + 0.078)
          :color((i + (y > TOP + 0.06 and 1 or 0)) % 2 == 0 and C.paper or C.saffron):unshaded()
    end
  end
  for _, x in ipairs { -1, 1 } do
    parts[#parts + 1] = shapes.sphere { radius = 0.03, segments = 10, rings = 6 }:scale(1, 1, 0.4)
        :move(x * (H - 0.04), TOP + 0.06, H + 0.08):color(C.coral):unshaded()
  end
  -- the lamp under the top that lights the field, and a saffron band round the base under the field, with bulbs
  parts[#parts + 1] = shapes.box { size = { 2 * H - 0.04, 0.012, 0.05 } }:move(0, TOP - 0.006, -H + 0.04):color("#FFF6D8"):unshaded()
  parts[#parts + 1] = shapes.box { size = { 2 * H + 0.11, 0.035, 2 * H + 0.11 } }:move(0, -0.065, 0):color(C.saffron)
  for i = -5, 5 do
    parts[#parts + 1] = shapes.sphere { radius = 0.009, segments = 6, rings = 3 }:move(i * 0.055, -0.065, H + 0.058)
        :color(i % 2 == 0 and C.paper or C.coral):unshaded()
  end
  -- the sides, which the view turns to: the sign's plum band and the bulbs go round, and a prize medallion on the base
  for _, side in ipairs { -1, 1 } do
    parts[#parts + 1] = shapes.box { size = { 0.02, 0.09, 2 * H - 0.06 }, round = 0.01 }:move(side * (H + 0.061), TOP + 0.06, 0)
        :color(C.plum)
    for i = -5, 5 do
      parts[#parts + 1] = shapes.sphere { radius = 0.009, segments = 6, rings = 3 }:move(side * (H + 0.058), -0.065, i * 0.055)
          :color(i % 2 == 0 and C.paper or C.coral):unshaded()
    end
    for i = -4, 4 do
      parts[#parts + 1] = shapes.sphere { radius = 0.011, segments = 6, rings = 3 }:move(side * (H + 0.078), TOP + 0.06, i * 0.06)
          :color(i % 2 == 0 and C.paper or C.saffron):unshaded()
    end
    local across = { side * (H + 0.05), -0.19, -side * 0.14 }
    parts[#parts + 1] = shapes.cylinder { radius = 0.085, from = across, to = { across[1] + side * 0.012, across[2], across[3] },
      segments = 14 }:color(C.paper)
    parts[#parts + 1] = shapes.cylinder { radius = 0.065, from = across, to = { across[1] + side * 0.016, across[2], across[3] },
      segments = 14 }:color(C.saffron)
    parts[#parts + 1] = shapes.sphere { radius = 0.035, segments = 10, rings = 5 }:scale(0.3, 1, 1)
        :move(across[1] + side * 0.016, across[2], across[3]):color(C.coral)
  end
  -- the chute's floor under the hole
  parts[#parts + 1] = shapes.box { size = { 0.15, 0.005, 0.15 } }:move(0.225, -0.25, 0.225):color(C.ink)
  return shapes.merge(parts)
end

--- The floor of the prize field round the outlet, padded blue velvet under a heap of toy balls, which are painted on
--- and hold nothing up: where the player aims. The balls lie one deep over the field, sunk a little in the velvet,
--- and are heaped two deep against the back and the sides, with a few blocks, rings and tops among them. None is
--- mint, red or white, the prizes' own colours, so that the prizes stand out from them.
local function field()
  local hole, floor_color = M.HOLE, "#3B6FD9"
  local parts = {
    shapes.box { size = { hole[1] + H, 0.02, 2 * H } }:move((hole[1] - H) / 2, -0.01, 0):color(floor_color),
    shapes.box { size = { H - hole[1], 0.02, hole[1] + H } }:move((hole[1] + H) / 2, -0.01, (hole[1] - H) / 2)
        :color(floor_color),
  }
  local dice = town.dice(7)
  local BALLS = { "#FFC94D", "#FFA3C7", "#8CC8FF", "#B996EA", "#FFE27A", "#F7A96E", "#C8E86A", "#E58AE0" }
  local function clear_of_hole(x, z, r) return not (x > hole[1] - r and z > hole[1] - r) end
  local function inside(value, r) return math.max(-H + r, math.min(H - r, value)) end
  local function ball(x, y, z, r)
    parts[#parts + 1] = shapes.sphere { radius = r, segments = 8, rings = 3, bottom = -30 }:move(x, y, z):color(dice(BALLS))
  end
  -- one deep over the whole field, every other row a half step aside and each ball pushed a little off its place, so
  -- that no row or column reads as a grid, along the glass at the front least of all; against the back wall the
  -- second layer lies on the velvet itself
  for j = 1, 11 do
    for i = 0, 11 do
      local r = dice { 0.018, 0.021, 0.024 }
      local x = inside(-H + 0.0125 + (j % 2) * 0.025 + i * 0.05 + dice(-0.016, 0.016), r)
      local z = inside(-H + 0.025 + j * 0.05 + dice(-0.016, 0.016), r)
      if clear_of_hole(x, z, r) then ball(x, r * dice(0.05, 0.3), z, r) end
    end
  end
  -- a second layer in the hollows of the first, against the back wall and the sides
  local rim = {}
  for i = 0, 10 do
    for j = 0, 10 do
      local x, z = -H + 0.05 + i * 0.05, -H + 0.05 + j * 0.05
      local wall = math.min(z + H, x + H, H - x)
      if wall < 0.11 and clear_of_hole(x, z, 0.05) then rim[#rim + 1] = { x, z } end
    end
  end
  for index, at in ipairs(rim) do
    local x, z = at[1] + dice(-0.006, 0.006), at[2] + dice(-0.006, 0.006)
    if index % 5 == 0 then
      -- a toy among the balls: a block, a ring or a spinning top
      local paint, kind = dice { C.saffron, C.plum, C.sky, "#FF8FB8" }, dice { "block", "ring", "top" }
      local toy
      if kind == "block" then
        toy = shapes.box { size = 0.04, round = 0.006 }:color(paint):rotate(dice(-25, 25), dice(0, 90), dice(-20, 20))
            :move(0, 0.042, 0)
      elseif kind == "ring" then
        toy = shapes.torus { radius = 0.021, tube = 0.008, segments = 12, sides = 6 }:color(paint)
            :rotate(dice(50, 75), dice(-40, 40), 0):move(0, 0.045, 0)
      else
        toy = shapes.merge {
          shapes.cone { radius = 0.024, height = 0.024, segments = 10 }:rotate(180, 0, 0):move(0, 0.04, 0):color(paint),
          shapes.cylinder { radius = 0.024, height = 0.01, segments = 10 }:move(0, 0.057, 0):color(paint),
          shapes.cylinder { radius = 0.004, height = 0.02, segments = 6 }:move(0, 0.07, 0):color(C.brass),
        }:rotate(dice(-15, 15), 0, dice(-15, 15))
      end
      parts[#parts + 1] = toy:move(x, 0, z)
    else
      ball(x, dice(0.016, 0.022), z, dice { 0.019, 0.022 })
    end
  end
  return shapes.merge(parts)
end

--- The low glass round the outlet and the glass walls, drawn see-through.
local function glass()
  local g = M.GUARD
  return shapes.merge {
    shapes.quad { size = { 2 * H, TOP } }:move(0, TOP / 2, H),
    shapes.quad { size = { 2 * H, TOP } }:rotate(0, 90, 0):move(H, TOP / 2, 0),
    shapes.quad { size = { 2 * H, TOP } }:rotate(0, 90, 0):move(-H, TOP / 2, 0),
    shapes.quad { size = { H - M.HOLE[1], g } }:move((M.HOLE[1] + H) / 2, g / 2, M.HOLE[1]),
    shapes.quad { size = { H - M.HOLE[1], g } }:rotate(0, 90, 0):move(M.HOLE[1], g / 2, (M.HOLE[1] + H) / 2),
  }
end

local function box_collider(name, size, at, extra)
  local node = { name = name, position = at, components = { { type = "BoxCollider", m_Size = size } } }
  for key, value in pairs(extra or {}) do node[key] = value end
  return node
end

--- The solid parts of the machine: the floor on the layer "Object", the glass, the guard and the chute.
local function colliders()
  local hole, g = M.HOLE, M.GUARD
  return {
    box_collider("FloorLeft", { hole[1] + H, 0.1, 2 * H }, { (hole[1] - H) / 2, -0.05, 0 }, { layer = "Object" }),
    box_collider("FloorBack", { H - hole[1], 0.1, hole[1] + H }, { (hole[1] + H) / 2, -0.05, (hole[1] - H) / 2 },
      { layer = "Object" }),
    box_collider("WallFront", { 2 * H + 0.2, 1.2, 0.1 }, { 0, 0.5, H + 0.05 }),
    box_collider("WallBack", { 2 * H + 0.2, 1.2, 0.1 }, { 0, 0.5, -H - 0.05 }),
    box_collider("WallLeft", { 0.1, 1.2, 2 * H + 0.2 }, { -H - 0.05, 0.5, 0 }),
    box_collider("WallRight", { 0.1, 1.2, 2 * H + 0.2 }, { H + 0.05, 0.5, 0 }),
    box_collider("Lid", { 2 * H + 0.2, 0.1, 2 * H + 0.2 }, { 0, TOP + 0.05, 0 }),
    box_collider("GuardFront", { H - hole[1], g, 0.006 }, { (hole[1] + H) / 2, g / 2, hole[1] }),
    box_collider("GuardSide", { 0.006, g, H - hole[1] }, { hole[1], g / 2, (hole[1] + H) / 2 }),
    box_collider("ChuteFloor", { 0.2, 0.04, 0.2 }, { 0.225, -0.27, 0.225 }),
    box_collider("ChuteInner", { 0.02, 0.26, 0.16 }, { hole[1] - 0.01, -0.13, 0.225 }),
    box_collider("ChuteBack", { 0.16, 0.26, 0.02 }, { 0.225, -0.13, hole[1] - 0.01 }),
    -- a prize dropped at home passes the fall sound's trigger and then the outlet's, within the arms' opening and
    -- the half second after it
    box_collider("Outlet", { 0.15, 0.2, 0.15 }, { 0.225, -0.05, 0.225 }, { components = {
      { type = "BoxCollider", m_Size = { 0.15, 0.2, 0.15 }, m_IsTrigger = true } } }),
    box_collider("FallSound", { 0.15, 0.1, 0.15 }, { 0.225, 0.1, 0.225 }, { components = {
      { type = "BoxCollider", m_Size = { 0.15, 0.1, 0.15 }, m_IsTrigger = true } } }),
  }
end

local CRANE = "Prefabs/Objects/o_quest_cranegame_crane"
local scene = { name = "QuestCraneGame01", components = {
  { type = "QuestCraneGame::Stage::StageRoot", m_PrizeCollider = "Machine/Outlet", m_SoundCollider = "Machine/FallSound",
    m_TemplateNames = { CRANE, CRANE, CRANE },
    -- the view stands back and low enough that the prize field and the claw keep clear of the hosts' bubbles at the
    -- foot of the screen, from the front, either side and between, and the carriage of the top cards
    m_CameraData = { type = DATA .. "CameraData", m_TargetPosition = { 0, 0.14, 0 }, m_TargetEuler = { -20, 0, 0 },
      m_TargetDistance = 2.0, m_Fov = 56, m_NearClip = 0.09, m_FarClip = 30 } },
}, children = {
  room():scenery { name = "Room", cell = false },
  bunting():scenery { name = "Bunting", cell = false },
  cabinet():node { name = "Cabinet" },
  -- the heap casts no shadow, which would draw its many balls a second time
  field():node { name = "Field", shadow = false },
  glass():node { name = "Glass", material = GLASS, shadow = false },
  { name = "Machine", children = colliders() },
  venue.sky { sun = { 55, 150, 0 } },
} }
assets["Scenes/QuestCraneGame01"] = { type = "Template", root = scene }

-- The crane -------------------------------------------------------------------------------------------------------------

local PIVOT_Y, PIVOT_X, FINGER = -0.33, 0.05, 0.13

local GRIP = { type = "PhysicsMaterial", staticFriction = 1, dynamicFriction = 0.9, frictionCombine = "Maximum" }

--- A finger on its pivot: `side` -1 or 1 along `axis` ("x" or "z"), its foot turned inwards.
local function finger(name, side, axis)
  local shape = shapes.merge {
    shapes.box { size = { 0.01, FINGER, 0.045 }, round = 0.003 }:move(0, -FINGER / 2, 0):color(C.brass),
    shapes.box { size = { 0.028, 0.01, 0.045 }, round = 0.003 }:move(-side * 0.011, -FINGER + 0.004, 0):color(C.brass),
    shapes.cylinder { radius = 0.008, from = { 0, 0, -0.026 }, to = { 0, 0, 0.026 }, segments = 8 }:color(C.ink),
  }
  local turn = axis == "z" and -90 or 0
  local position = axis == "z" and { 0, PIVOT_Y, side * PIVOT_X } or { side * PIVOT_X, PIVOT_Y, 0 }
  return { name = name, position = position,
    components = { { type = "Rigidbody", m_IsKinematic = true, m_UseGravity = false } },
    children = { { name = "Turn", rotation = { 0, turn, 0 }, children = {
      shape:node { name = "Finger", components = {
        { type = "BoxCollider", m_Size = { 0.012, FINGER, 0.045 }, m_Center = { 0, -FINGER / 2, 0 }, m_Material = GRIP },
        { type = "BoxCollider", m_Size = { 0.028, 0.012, 0.045 }, m_Center = { -side * 0.011, -FINGER + 0.004, 0 }, m_Material = GRIP },
      } },
    } } } }
end

local carriage = shapes.merge {
  shapes.box { size = { 0.12, 0.05, 0.12 }, round = 0.01 }:move(0, 0.02, 0):color(C.teal),
  shapes.box { size = { 0.14, 0.015, 0.14 }, round = 0.005 }:move(0, 0.05, 0):color(C.ink),
}
local rod = shapes.cylinder { radius = 0.007, from = { 0, 0.6, 0 }, to = { 0, PIVOT_Y + 0.04, 0 }, segments = 6 }:color(C.ink)
local head = shapes.merge {
  shapes.cylinder { radius = 0.03, from = { 0, PIVOT_Y + 0.045, 0 }, to = { 0, PIVOT_Y + 0.005, 0 }, segments = 12 }:color(C.saffron),
  shapes.sphere { radius = 0.022, segments = 10, rings = 6 }:move(0, PIVOT_Y, 0):color(C.coral),
  shapes.box { size = { 2 * PIVOT_X + 0.02, 0.012, 0.02 }, round = 0.004 }:move(0, PIVOT_Y + 0.01, 0):color(C.ink),
  shapes.box { size = { 0.02, 0.012, 2 * PIVOT_X + 0.02 }, round = 0.004 }:move(0, PIVOT_Y + 0.01, 0):color(C.ink),
}
-- the rails the carriage runs on, under the machine's top
local rails = shapes.merge {
  shapes.box { size = { 2 * H, 0.012, 0.02 } }:move(0, 0.03, 0):color(C.ink),
  shapes.box { size = { 0.02, 0.012, 2 * H } }:move(0, 0.03, 0):color(C.ink),
}

local CRANE_DATA = { type = DATA .. "CraneData", m_Height = M.HEIGHT,
  m_ArmRangeSetting = { m_Min = -20, m_Max = 28 }, m_ArmPower = 8, m_ArmSpeed = 75,
  m_BarRangeSetting = { m_Min = -0.38, m_Max = 0 }, m_BarSpeed = 0.32,
  m_MovementRangeSetting = { m_Min = M.FAR, m_Max = M.HOME }, m_MovementSpeed = 0.12 }

assets[CRANE] = { type = "Template", root = { name = "o_quest_cranegame_crane",
  components = {
    { type = "QuestCraneGame::Stage::CraneTranslationController", m_Transform = "Carriage" },
    { type = "QuestCraneGame::Stage::CraneController", m_CraneArmController = { "ArmLeft", "ArmRight", "ArmBack", "ArmForward" },
      m_CraneBarController = "Bar", m_CraneTranslationController = ".", m_CraneData = CRANE_DATA },
  },
  children = {
    { name = "Carriage", position = { M.HOME[1], M.HEIGHT, M.HOME[2] }, children = {
      carriage:node { name = "Body", components = { { type = "QuestCraneGame::Stage::CraneMaterialChanger", m_Materials = { PLAIN } } } },
      -- where the carriage may go, for the editing tools only
      { name = "TravelArea", components = { { type = "QuestCraneGame::Stage::CraneGameObjectDestroyer" } } },
      { name = "Bar", components = { { type = "QuestCraneGame::Stage::CraneBarController", m_SphereCollider = "Rod/Hub",
        m_Transforms = { "Rod", "Claw" } } },
        children = { rod:node { name = "Rod", shadow = false, children = {
          { name = "Hub", position = { 0, PIVOT_Y, 0 }, components = {
            { type = "Rigidbody", m_IsKinematic = true, m_UseGravity = false },
            { type = "SphereCollider", m_Radius = 0.022, m_IsTrigger = true } } },
        } } } },
      head:node { name = "Claw", components = { { type = "QuestCraneGame::Stage::CraneMaterialChanger", m_Materials = { PLAIN } } }, children = {
        -- the palm between the fingers: what they squeeze cannot slip up through the claw
        { name = "Palm", position = { 0, PIVOT_Y + 0.012, 0 }, components = {
          { type = "Rigidbody", m_IsKinematic = true, m_UseGravity = false },
          { type = "BoxCollider", m_Size = { 2 * PIVOT_X - 0.014, 0.02, 2 * PIVOT_X - 0.014 }, m_Material = GRIP } } }, finger("PivotLeft", -1, "x"), finger("PivotRight", 1, "x"),
        finger("PivotBack", -1, "z"), finger("PivotForward", 1, "z") } },
    } },
    { name = "ArmLeft", components = { { type = "QuestCraneGame::Stage::CraneArmController", m_Direction = "Left",
      m_Transform = "Carriage/Claw/PivotLeft" } } },
    { name = "ArmRight", components = { { type = "QuestCraneGame::Stage::CraneArmController", m_Direction = "Right",
      m_Transform = "Carriage/Claw/PivotRight" } } },
    { name = "ArmBack", components = { { type = "QuestCraneGame::Stage::CraneArmController", m_Direction = "Back",
      m_Transform = "Carriage/Claw/PivotBack" } } },
    { name = "ArmForward", components = { { type = "QuestCraneGame::Stage::CraneArmController", m_Direction = "Forward",
      m_Transform = "Carriage/Claw/PivotForward" } } },
    rails:node { name = "RailsX", position = { 0, M.HEIGHT, 0 }, shadow = false },
  } } }

return assets
